#pragma once
// A sound in memory: interleaved signed 16-bit PCM at 44.1 kHz, mono or stereo, with a name.
// Clips are made by synthesis from a JSON description (see AudioSynth); as a data asset, a clip loads
// through Assets::LoadAssetAsync<AudioClip>(address), and a broken description fails that load.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/AssetParsesOnWorker.h"

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    // `samples` is interleaved: frame i of channel c is samples[i * channels + c].
    AudioClip(std::string name, int channels, std::vector<int16_t> samples);

    const std::string& GetName() const { return name_; }
    int Frequency() const { return kSampleRate; }
    int Channels() const { return channels_; }
    // Frames (samples per channel).
    int64_t SampleCount() const {
        return channels_ > 0 ? static_cast<int64_t>(samples_.size()) / channels_ : 0;
    }
    // Seconds.
    float Length() const { return static_cast<float>(SampleCount()) / static_cast<float>(kSampleRate); }
    const std::vector<int16_t>& Samples() const { return samples_; }

private:
    std::string name_;
    int channels_ = 1;
    std::vector<int16_t> samples_;
};

// Asset hook: synthesises the clip from its description; throws std::runtime_error when it is broken.
void FromJson(const nlohmann::json& json, AudioClip& clip);

// Synthesis is a pure function of the description: clips are rendered on the loading worker.
template <>
struct AssetParsesOnWorker<AudioClip> : std::true_type {};

}  // namespace engine
