#pragma once
// The silent backend: plays nothing. When recording (tests, headless runs) it keeps every call with the
// name of the clip it concerns, so a test can assert on what was played, stopped and at what volume.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioCall {
    enum class Kind { Play, Stop, Volume, Pause, Resume };
    Kind kind;
    std::string clip;
    VoiceId voice;
    float volume;  // Play and Volume
    bool loop;     // Play
};

class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(bool record = true) : record_(record) {}

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;

    const std::vector<AudioCall>& Calls() const { return calls_; }
    // The clip names of the Play calls, in order.
    std::vector<std::string> Played() const;
    int CountOf(AudioCall::Kind kind, std::string_view clip) const;
    // The last call of that kind for that clip, or null.
    const AudioCall* Last(AudioCall::Kind kind, std::string_view clip) const;
    void Clear() { calls_.clear(); }

private:
    void Record(AudioCall::Kind kind, VoiceId voice, float volume = 0, bool loop = false);

    bool record_;
    std::unordered_map<VoiceId, std::string> voices_;  // voice to clip name, for the records
    std::vector<AudioCall> calls_;
};

}  // namespace engine
