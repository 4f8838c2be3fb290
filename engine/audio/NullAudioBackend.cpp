/*
 * Hands out voice ids without making a sound and, when recording, logs calls under the name of the
 * clip they concern. Play stores the voice's clip name in voices_, Record looks it up for this and
 * later calls, and the queries scan calls_. A call on a voice that is unknown or already stopped
 * leaves no record.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    if (!clip) return 0;
    const VoiceId voice = NextVoiceId();
    if (!record_) return voice;
    // Must come before Record, which drops calls whose voice has no name here.
    voices_[voice] = clip->GetName();
    Record(AudioCall::Kind::Play, voice, volume, loop);
    return voice;
}

void NullAudioBackend::Stop(VoiceId voice) {
    Record(AudioCall::Kind::Stop, voice);
    // Erased after recording, because Record still needs the name.
    voices_.erase(voice);
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    Record(AudioCall::Kind::Volume, voice, volume);
}
void NullAudioBackend::Pause(VoiceId voice) {
    Record(AudioCall::Kind::Pause, voice);
}
void NullAudioBackend::Resume(VoiceId voice) {
    Record(AudioCall::Kind::Resume, voice);
}

void NullAudioBackend::Record(AudioCall::Kind kind, VoiceId voice, float volume, bool loop) {
    auto it = voices_.find(voice);
    if (!record_ || it == voices_.end()) return;
    calls_.push_back({kind, it->second, voice, volume, loop});
}

std::vector<std::string> NullAudioBackend::Played() const {
    std::vector<std::string> names;
    for (const AudioCall& call : calls_)
        if (call.kind == AudioCall::Kind::Play) names.push_back(call.clip);
    return names;
}

int NullAudioBackend::CountOf(AudioCall::Kind kind, std::string_view clip) const {
    int n = 0;
    for (const AudioCall& call : calls_) n += call.kind == kind && call.clip == clip;
    return n;
}

const AudioCall* NullAudioBackend::Last(AudioCall::Kind kind, std::string_view clip) const {
    // The result points into calls_, so a later recorded call or Clear can invalidate it.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->kind == kind && it->clip == clip) return &*it;
    return nullptr;
}

}  // namespace engine
