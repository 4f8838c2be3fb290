#pragma once
// The seam between AudioSource and a mixer. A voice is one playing clip; its id is unique in the process
// and never reused, so a stale id (a voice that ended, or one of another backend) is ignored.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using VoiceId = uint64_t;  // 0: no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip from its beginning; 0 when nothing could be started.
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // 0 to 1.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;

protected:
    static VoiceId NextVoiceId();
};

}  // namespace engine
