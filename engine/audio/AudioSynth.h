#pragma once
// Renders sound descriptions (JSON) to clips. A description is an object:
//   "name"     text, required: the clip's name
//   "channels" 1 or 2 (default 1)
//   "length"   seconds (default: where the last layer ends, its release included)
//   "wrap"     true: what sounds past "length" is folded onto the start, for seamless loops
//   "gain"     factor on the mix (default 1); a mix that would clip is scaled down to fit
//   "peak"     the loudest the clip may be, of full scale (default and at most 0.98): a louder mix is
//              scaled down to it, leaving room for the clips it sounds with
//   "layers"   non-empty list, each mixed in at its "start" (seconds) with "volume" and "pan" (-1..1):
//     {"type":"tone",  "wave", "freq", "freqEnd" (exponential sweep), "duration", "vibrato":{"rate","depth"}}
//     {"type":"noise", "duration", "lowpass", "lowpassEnd", "highpass", "seed"}
//     {"type":"notes", "wave", "bpm", "notes":["C4:1", "E4+G4:0.5", "R:1"], "gate" (0..1), "repeat"}
//   Tone and noise layers may sound "repeat" times, "interval" seconds apart.
//   Waves: sine, square, triangle, saw. Every layer takes an "envelope": {"attack","decay","sustain",
//   "release"} (seconds, sustain a level 0..1); a note's envelope applies to each note, its gate is
//   "gate" times the note's length.
// Output is deterministic: noise comes from a seeded generator.
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSynth {
public:
    static constexpr float kMaxLengthSeconds = 60.0f;

    // Throws std::runtime_error naming the first fault of a broken description.
    static AudioClip Render(const nlohmann::json& description);
    // The clip Render would make, checked the same way, silent: its length with no samples rendered.
    static AudioClip Measure(const nlohmann::json& description);
    // "A4" is 440 Hz; accepts sharps and flats ("C#3", "Eb5") over octaves 0 to 8. Throws on a bad name.
    static float NoteFrequency(std::string_view note);
};

}  // namespace engine
