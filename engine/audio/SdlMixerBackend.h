#pragma once
// Plays clips through SDL_mixer. Each clip is converted once to the device's format and kept as a chunk
// for the life of the backend. When no device opens (Mix_OpenAudio fails, as on ALSA without a sound
// card), IsOpen() is false, a warning is logged, and every call does nothing.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool IsOpen() const { return open_; }
    // Why the device did not open; empty when it did.
    const std::string& OpenError() const { return openError_; }

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;

    // For tests against the dummy driver: whether the mixer still plays the voice.
    bool IsVoicePlaying(VoiceId voice) const;
    size_t ChunkCount() const { return chunks_.size(); }

private:
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;  // tells a live clip from a new one at the same address
        std::vector<uint8_t> pcm;             // owned here: the chunk only points at it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    static void FreeChunk(Chunk& chunk);
    // The channel the voice still owns, or -1.
    int ChannelOf(VoiceId voice) const;

    bool open_ = false;
    bool startedAudio_ = false;  // this backend initialised SDL's audio subsystem
    std::string openError_;
    int frequency_ = 0;
    uint16_t format_ = 0;
    int channels_ = 0;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::vector<VoiceId> channelVoice_;  // per mixer channel: the voice last started there
};

}  // namespace engine
