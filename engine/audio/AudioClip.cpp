/*
 * Checks and stores PCM, and turns a JSON description into a clip by rendering or only measuring
 * it, as one process-wide switch says. The switch is read at each load, so clips already made keep
 * their form.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/audio/AudioSynth.h"

namespace engine {

namespace {
// Read on the loading worker.
std::atomic<bool> synthesis{true};
}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("AudioClip: channels must be 1 or 2");
    // Runs after the channel check, so the modulo cannot divide by 0.
    if (samples_.size() % static_cast<size_t>(channels_) != 0)
        throw std::invalid_argument("AudioClip: sample count is not a whole number of frames");
    frames_ = static_cast<int64_t>(samples_.size()) / channels_;
}

AudioClip AudioClip::Silent(std::string name, int channels, int64_t frames) {
    AudioClip clip(std::move(name), channels, {});
    // Set by hand, because the constructor derives 0 frames from the empty sample list.
    clip.frames_ = std::max<int64_t>(0, frames);
    return clip;
}

void AudioClip::SetSynthesis(bool on) {
    synthesis = on;
}

bool AudioClip::Synthesis() {
    return synthesis;
}

void FromJson(const nlohmann::json& json, AudioClip& clip) {
    clip = synthesis ? AudioSynth::Render(json) : AudioSynth::Measure(json);
}

}  // namespace engine
