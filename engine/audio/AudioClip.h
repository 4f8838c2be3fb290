#pragma once
// A sound in memory: interleaved signed 16-bit PCM at 44.1 kHz, mono or stereo, with a name.
// Clips are made by synthesis from a JSON description (see AudioSynth); as a data asset, a clip loads
// through Assets::LoadAssetAsync<AudioClip>(address), and a broken description fails that load. With
// synthesis off (a run that plays no sound) a loaded clip is silent: its length without its samples.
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
    // A clip of `frames` frames that holds no samples.
    static AudioClip Silent(std::string name, int channels, int64_t frames);

    // Whether loads synthesise samples (default) or make silent clips of the same length.
    static void SetSynthesis(bool on);
    static bool Synthesis();

    const std::string& GetName() const { return name_; }
    int Frequency() const { return kSampleRate; }
    int Channels() const { return channels_; }
    // Frames (samples per channel).
    int64_t SampleCount() const { return frames_; }
    // Seconds.
    float Length() const { return static_cast<float>(SampleCount()) / static_cast<float>(kSampleRate); }
    // Empty for a silent clip.
    const std::vector<int16_t>& Samples() const { return samples_; }

private:
    std::string name_;
    int channels_ = 1;
    std::vector<int16_t> samples_;
    int64_t frames_ = 0;
};

// Asset hook: synthesises the clip from its description; throws std::runtime_error when it is broken.
void FromJson(const nlohmann::json& json, AudioClip& clip);

// Synthesis is a pure function of the description: clips are rendered on the loading worker.
template <>
struct AssetParsesOnWorker<AudioClip> : std::true_type {};

}  // namespace engine
