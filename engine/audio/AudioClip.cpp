#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/audio/AudioSynth.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("AudioClip: channels must be 1 or 2");
    if (samples_.size() % static_cast<size_t>(channels_) != 0)
        throw std::invalid_argument("AudioClip: sample count is not a whole number of frames");
}

void FromJson(const nlohmann::json& json, AudioClip& clip) {
    clip = AudioSynth::Render(json);
}

}  // namespace engine
