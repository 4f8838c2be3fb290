/*
 * Turns a JSON sound description into 16-bit PCM: Synthesise reads the general fields, each layer
 * adds its samples to a shared float Mix, and the sum is fitted to its length, scaled and rounded.
 * Render and Measure take the same path; for Measure the mix is dry, and layers record how far
 * they reach instead of computing samples. Layers are parsed as they are rendered, so a fault in a
 * later one surfaces after earlier ones were mixed. Faults found here leave through Fail, and
 * Synthesise puts the clip's name in front of them.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Str.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Both the default and the upper bound of "peak", so the scaled mix stays inside the 16-bit range.
constexpr float kPeakLimit = 0.98f;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

// An absent key returns the fallback without a range check, so callers may pass one outside
// min..max. A present value must be a finite number within both bounds, which are inclusive.
double Number(const json& object, const char* key, double fallback, double min, double max) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(std::string("'") + key + "' is not a number");
    double value = it->get<double>();
    if (!std::isfinite(value) || value < min || value > max)
        Fail(Str::Format("'{0}' is {1}, outside {2}..{3}", key, value, min, max));
    return value;
}

double RequiredNumber(const json& object, const char* key, double min, double max) {
    if (!object.contains(key)) Fail(std::string("missing '") + key + "'");
    // The fallback of 0 is never used, as the key is known to be present.
    return Number(object, key, 0, min, max);
}

enum class Wave { Sine, Square, Triangle, Saw };

Wave ParseWave(const json& layer) {
    auto it = layer.find("wave");
    if (it == layer.end()) return Wave::Sine;
    if (!it->is_string()) Fail("'wave' is not a text");
    const std::string name = it->get<std::string>();
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    Fail("unknown wave '" + name + "'");
}

// phase in [0, 1)
float Oscillate(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Wave::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle:
            // Rises from -1 at phase 0 to 1 at phase 0.5 and falls back: phase 0.25 gives 1 - 4 *
            // 0.25 = 0.
            return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
        case Wave::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
    }
    return 0;
}

// A linear attack, decay and sustain while the note is held, then a linear release. The defaults
// give a 5 ms rise and a 10 ms fall, which soften the clicks of an abrupt start or end.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double sustain = 1;
    double release = 0.01;

    // Level at `t` seconds after the note began, for a note held `gate` seconds.
    double Level(double t, double gate) const {
        if (t < gate) return Held(t);
        if (release <= 0) return 0;
        double fade = 1.0 - (t - gate) / release;
        // Fades from the level reached at the gate, not from the sustain level, so a note let go
        // during its attack does not jump. With attack 0.1, gate 0.05 and release 0.1, the level
        // at t = 0.1 is 0.5 * 0.5 = 0.25.
        return fade > 0 ? Held(gate) * fade : 0;
    }

private:
    double Held(double t) const {
        // Strict comparisons skip a stage of zero length, so neither division can be by 0. With
        // attack 0.1, decay 0.2 and sustain 0.5, t = 0.2 gives 1 - 0.5 * 0.1 / 0.2 = 0.75.
        if (t < attack) return t / attack;
        if (t < attack + decay) return 1.0 - (1.0 - sustain) * (t - attack) / decay;
        return sustain;
    }
};

Envelope ParseEnvelope(const json& layer) {
    Envelope e;
    auto it = layer.find("envelope");
    if (it == layer.end()) return e;
    if (!it->is_object()) Fail("'envelope' is not an object");
    e.attack = Number(*it, "attack", e.attack, 0, 10);
    e.decay = Number(*it, "decay", e.decay, 0, 10);
    e.sustain = Number(*it, "sustain", e.sustain, 0, 1);
    e.release = Number(*it, "release", e.release, 0, 10);
    return e;
}

// The mix buffer: interleaved float frames that grow as layers write past the end. A dry mix keeps only
// its length: layers call Reach instead of rendering.
class Mix {
public:
    Mix(int channels, bool dry) : channels_(channels), dry_(dry) {}

    bool Dry() const { return dry_; }
    // A dry mix as long as `frames` frames at least.
    void Reach(int64_t frames) { dryFrames_ = std::max(dryFrames_, frames); }

    // Grows the buffer to hold the whole frame, even when the value is 0. The real length
    // therefore matches what a dry mix records through Reach, silent tails included.
    void Add(int64_t frame, float value, double pan) {
        if (frame < 0) return;
        if (static_cast<int64_t>(frames_.size()) <= frame * channels_ + channels_ - 1)
            frames_.resize(static_cast<size_t>((frame + 1) * channels_), 0.0f);
        if (channels_ == 1) {
            frames_[static_cast<size_t>(frame)] += value;
            return;
        }
        // Constant power, with unit gain per side in the centre.
        const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
        // Pan 0 gives an angle of pi/4, where cos * sqrt2 is 1 on both sides. Pan -1 gives angle
        // 0: the left side gets about 1.414 and the right side 0.
        frames_[static_cast<size_t>(frame * 2)] +=
            static_cast<float>(value * std::cos(angle) * std::numbers::sqrt2);
        frames_[static_cast<size_t>(frame * 2 + 1)] +=
            static_cast<float>(value * std::sin(angle) * std::numbers::sqrt2);
    }
    int64_t FrameCount() const {
        return dry_ ? dryFrames_ : static_cast<int64_t>(frames_.size()) / channels_;
    }
    std::vector<float>& Samples() { return frames_; }

private:
    int channels_;
    bool dry_;
    int64_t dryFrames_ = 0;
    std::vector<float> frames_;
};

struct Placement {
    int64_t startFrame;
    double volume;
    double pan;
};

Placement ParsePlacement(const json& layer) {
    Placement p;
    // The start is rounded to a whole frame once here; layers then add their own frame offsets to
    // it.
    p.startFrame = std::llround(Number(layer, "start", 0, 0, AudioSynth::kMaxLengthSeconds) * kRate);
    p.volume = Number(layer, "volume", 1, 0, 4);
    p.pan = Number(layer, "pan", 0, -1, 1);
    return p;
}

int64_t Frames(double seconds) {
    return std::llround(seconds * kRate);
}

// A tone or noise layer sounds "repeat" times, "interval" seconds apart (by default one after another).
std::vector<int64_t> RepeatOffsets(const json& layer, double length) {
    // A fractional count is cut down, so 2.9 sounds twice.
    const int repeat = static_cast<int>(Number(layer, "repeat", 1, 1, 256));
    // The default is the layer's full length and is not range-checked, so a long layer that sounds
    // once passes even when its release takes it beyond the limit.
    const double interval = Number(layer, "interval", length, 0.001, AudioSynth::kMaxLengthSeconds);
    if ((repeat - 1) * interval > AudioSynth::kMaxLengthSeconds)
        Fail("the repeats run past the longest clip");
    std::vector<int64_t> offsets;
    // Each offset is rounded from its own time, so rounding errors do not add up: an interval of
    // 0.5 gives 0, 22050, 44100.
    for (int r = 0; r < repeat; ++r) offsets.push_back(Frames(r * interval));
    return offsets;
}

// One held voice: a wave at a frequency that may sweep, with vibrato, under an envelope.
struct Voice {
    Wave wave;
    double freq;
    double freqEnd;
    double vibratoRate = 0;
    double vibratoDepth = 0;  // semitones
};

// Adds one note to the mix. The gate is the held time and the release sounds after it, so the
// voice takes gate + release seconds. Phase is accumulated frame by frame rather than computed as
// f * t, which keeps the wave continuous while sweep and vibrato change the frequency.
void RenderVoice(Mix& mix, const Voice& voice, const Envelope& env, double gate, int64_t startFrame,
                 double volume, double pan) {
    const int64_t frames = Frames(gate + env.release);
    if (mix.Dry()) {
        if (frames > 0) mix.Reach(startFrame + frames);
        return;
    }
    const double ratio = voice.freqEnd / voice.freq;
    double phase = 0;
    for (int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double f = voice.freq;
        // Exponential sweep, even in pitch: from 400 to 100 Hz the ratio is 0.25, and halfway
        // through the gate f is 400 * 0.25^0.5 = 200. The clamp holds the end frequency during the
        // release, and the gate test avoids dividing by 0.
        if (ratio != 1.0 && gate > 0) f *= std::pow(ratio, std::min(t / gate, 1.0));
        // Depth is in semitones, twelve to a doubling: a depth of 12 swings between half and twice
        // the frequency.
        if (voice.vibratoDepth > 0)
            f *= std::pow(2.0, voice.vibratoDepth / 12.0 * std::sin(kTwoPi * voice.vibratoRate * t));
        const double level = env.Level(t, gate);
        mix.Add(startFrame + i, static_cast<float>(Oscillate(voice.wave, phase) * level * volume), pan);
        phase += f / kRate;
        // Keeps the phase in [0, 1), as Oscillate requires.
        phase -= std::floor(phase);
    }
}

void RenderTone(Mix& mix, const json& layer) {
    const Placement at = ParsePlacement(layer);
    const Envelope env = ParseEnvelope(layer);
    Voice voice{ParseWave(layer), RequiredNumber(layer, "freq", 1, 20000), 0};
    // Defaults to the start frequency, which makes the ratio in RenderVoice exactly 1 and skips
    // the sweep.
    voice.freqEnd = Number(layer, "freqEnd", voice.freq, 1, 20000);
    if (auto it = layer.find("vibrato"); it != layer.end()) {
        if (!it->is_object()) Fail("'vibrato' is not an object");
        voice.vibratoRate = Number(*it, "rate", 5, 0, 100);
        voice.vibratoDepth = Number(*it, "depth", 0.2, 0, 12);
    }
    const double duration = RequiredNumber(layer, "duration", 0, AudioSynth::kMaxLengthSeconds);
    // The spacing includes the release, so by default one repeat ends before the next begins. A
    // shorter "interval" makes them overlap and add up.
    for (int64_t offset : RepeatOffsets(layer, duration + env.release))
        RenderVoice(mix, voice, env, duration, at.startFrame + offset, at.volume, at.pan);
}

// Shapes seeded white noise with an optional low-pass, an optional high-pass and the envelope, in
// that order. A filter runs only when its key is present; the fallback cutoffs just keep the
// arithmetic valid.
void RenderNoise(Mix& mix, const json& layer) {
    const Placement at = ParsePlacement(layer);
    const Envelope env = ParseEnvelope(layer);
    const double duration = RequiredNumber(layer, "duration", 0, AudioSynth::kMaxLengthSeconds);
    const bool lowpass = layer.contains("lowpass");
    const double lowFrom = Number(layer, "lowpass", 20000, 10, 20000);
    const double lowTo = Number(layer, "lowpassEnd", lowFrom, 10, 20000);
    const bool highpass = layer.contains("highpass");
    const double highCut = Number(layer, "highpass", 10, 10, 20000);
    // Created once for the layer, so repeats draw on from the same sequence and differ from each
    // other, while the same seed gives the same layer on each load.
    Random random(static_cast<uint64_t>(Number(layer, "seed", 1, 0, 1e9)));
    const double highAlpha = 1.0 - std::exp(-kTwoPi * highCut / kRate);

    const int64_t frames = Frames(duration + env.release);
    for (int64_t offset : RepeatOffsets(layer, duration + env.release)) {
        if (mix.Dry()) {
            if (frames > 0) mix.Reach(at.startFrame + offset + frames);
            continue;
        }
        // Filter state starts from 0 for each repeat, so no repeat carries the tail of the one
        // before.
        double low = 0, low2 = 0, highBase = 0;
        for (int64_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            double x = random.Range(-1.0f, 1.0f);
            if (lowpass) {
                // The cutoff sweeps exponentially over the duration and then holds: from 8000 to
                // 2000 Hz it is 4000 at the halfway point. A zero duration goes straight to the
                // end cutoff.
                const double cut =
                    lowFrom * std::pow(lowTo / lowFrom, duration > 0 ? std::min(t / duration, 1.0) : 1.0);
                // Two one-pole stages: 12 dB per octave, soft enough for splashes and wind.
                const double alpha = 1.0 - std::exp(-kTwoPi * cut / kRate);
                low += alpha * (x - low);
                low2 += alpha * (low - low2);
                x = low2;
            }
            if (highpass) {
                // A one-pole low-pass follows the slow part of the signal, and subtracting it
                // leaves what lies above the cutoff.
                highBase += highAlpha * (x - highBase);
                x -= highBase;
            }
            mix.Add(at.startFrame + offset + i, static_cast<float>(x * env.Level(t, duration) * at.volume),
                    at.pan);
        }
    }
}

struct Note {
    std::vector<double> freqs;  // empty for a rest
    double beats;
};

// Splits a token at its first colon into pitches and a length in beats: "E4+G4:0.5" becomes two
// frequencies held together for half a beat, and "R:1" a rest with no frequencies.
Note ParseNote(const json& token) {
    if (!token.is_string()) Fail("a note is not a text");
    const std::string text = token.get<std::string>();
    const size_t colon = text.find(':');
    if (colon == std::string::npos) Fail("note '" + text + "' has no ':beats'");
    Note note;
    try {
        size_t used = 0;
        note.beats = std::stod(text.substr(colon + 1), &used);
        // stod stops at the first character it cannot use, so "1x" would pass as 1 without this
        // check. The throw lands in the catch below and gets the same message as any other bad
        // length.
        if (used != text.size() - colon - 1) throw std::invalid_argument("trailing text");
    } catch (const std::exception&) {
        Fail("note '" + text + "' has a bad length");
    }
    // Written as a negated range so that NaN, which fails each comparison, is rejected too.
    if (!(note.beats > 0 && note.beats <= 64)) Fail("note '" + text + "' has a bad length");
    const std::string pitch = text.substr(0, colon);
    if (pitch == "R") return note;
    for (const std::string& name : Str::Split(pitch, '+'))
        note.freqs.push_back(AudioSynth::NoteFrequency(name));
    return note;
}

// Plays the notes one after another on a running clock, the whole list "repeat" times. At 120 bpm
// a beat is 0.5 s, so a note of 0.5 beats takes 0.25 s and, with the default gate, is held for
// 0.225 s. Its release may run into the next note, and the two are summed.
void RenderNotes(Mix& mix, const json& layer) {
    const Placement at = ParsePlacement(layer);
    const Envelope env = ParseEnvelope(layer);
    const Wave wave = ParseWave(layer);
    const double beat = 60.0 / RequiredNumber(layer, "bpm", 20, 1200);
    const double gateFraction = Number(layer, "gate", 0.9, 0.01, 1);
    const int repeat = static_cast<int>(Number(layer, "repeat", 1, 1, 64));
    auto list = layer.find("notes");
    if (list == layer.end() || !list->is_array() || list->empty()) Fail("'notes' is not a non-empty list");
    std::vector<Note> notes;
    for (const json& token : *list) notes.push_back(ParseNote(token));

    double t = 0;
    for (int r = 0; r < repeat; ++r) {
        for (const Note& note : notes) {
            const double length = note.beats * beat;
            // Checked before rendering, so a long list fails early. Neither the layer's start nor
            // the last release is counted; Synthesise checks the final length.
            if (t + length > AudioSynth::kMaxLengthSeconds) Fail("the notes run past the longest clip");
            for (double f : note.freqs)
                RenderVoice(mix, Voice{wave, f, f}, env, length * gateFraction, at.startFrame + Frames(t),
                            at.volume, at.pan);
            // Rests only move the clock, so a rest at the end adds no length to the clip.
            t += length;
        }
    }
}

}  // namespace

// Reads a letter in either case, an optional accidental and exactly one octave digit. The semitone
// counts from C, so A4 is 12 * 5 + 9 = 69, the reference for 440 Hz, and C4 is 60. An accidental
// may cross the octave: Cb4 gives 59, the same as B3.
float AudioSynth::NoteFrequency(std::string_view note) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const std::string text = Str::Trim(note);
    size_t i = 0;
    if (text.empty()) Fail("empty note name");
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
    if (letter < 'A' || letter > 'G') Fail("bad note name '" + text + "'");
    int semitone = kSemitone[letter - 'A'];
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) semitone += text[i++] == '#' ? 1 : -1;
    // The length test comes first, so a name without an octave fails before text[i] is read as a
    // digit.
    if (i + 1 != text.size() || text[i] < '0' || text[i] > '8') Fail("bad note name '" + text + "'");
    const int octave = text[i] - '0';
    const int midi = 12 * (octave + 1) + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

namespace {
AudioClip Synthesise(const json& description, bool dry) {
    if (!description.is_object()) Fail("a sound description is not an object");
    auto name = description.find("name");
    if (name == description.end() || !name->is_string() || name->get<std::string>().empty())
        Fail("missing 'name'");
    const std::string clipName = name->get<std::string>();
    // From here on the name is known, and the catch below can add it to each runtime_error,
    // including those from layers and note names.
    try {
        const int channels = static_cast<int>(Number(description, "channels", 1, 1, 2));
        // Compares with the uncut value, so 1.5 is refused instead of becoming 1.
        if (channels != Number(description, "channels", 1, 1, 2)) Fail("'channels' must be 1 or 2");
        const double gain = Number(description, "gain", 1, 0, 16);
        auto layers = description.find("layers");
        if (layers == description.end() || !layers->is_array() || layers->empty())
            Fail("'layers' is not a non-empty list");

        Mix mix(channels, dry);
        for (const json& layer : *layers) {
            if (!layer.is_object()) Fail("a layer is not an object");
            auto type = layer.find("type");
            const std::string kind = type != layer.end() && type->is_string() ? type->get<std::string>() : "";
            if (kind == "tone")
                RenderTone(mix, layer);
            else if (kind == "noise")
                RenderNoise(mix, layer);
            else if (kind == "notes")
                RenderNotes(mix, layer);
            else
                Fail("unknown layer type '" + kind + "'");
        }

        int64_t frames = mix.FrameCount();
        // A given length replaces the mixed one: the buffer is cut or padded with silence to fit.
        // In a dry mix only the frame count changes, as there are no samples to fold or resize.
        if (description.contains("length")) {
            frames = Frames(Number(description, "length", 0, 0, AudioSynth::kMaxLengthSeconds));
            std::vector<float>& s = mix.Samples();
            const size_t keep = static_cast<size_t>(frames * channels);
            auto wrap = description.find("wrap");
            if (wrap != description.end() && !wrap->is_boolean()) Fail("'wrap' is not true or false");
            if (wrap != description.end() && wrap->get<bool>() && keep > 0) {
                // Folds before the cut below, while the tail still exists. The count of kept
                // samples is a multiple of the channels, so each side stays on its side: with 3
                // stereo frames kept, index 7 lands on 1, both right.
                for (size_t i = keep; i < s.size(); ++i) s[i % keep] += s[i];
            }
            if (!dry) s.resize(keep, 0.0f);
        }
        if (frames <= 0) Fail("the clip is empty");
        // Needed when no length is given, since a start, a duration and repeats that are each in
        // range can still add up to more than the limit.
        if (frames > Frames(AudioSynth::kMaxLengthSeconds)) Fail("the clip is longer than the longest clip");
        // Read before the dry return, so that Measure refuses a bad peak just as Render does.
        const auto limit = static_cast<float>(Number(description, "peak", kPeakLimit, 0.01, kPeakLimit));
        if (dry) return AudioClip::Silent(clipName, channels, frames);

        std::vector<float>& s = mix.Samples();
        float peak = 0;
        for (float& v : s) {
            v *= static_cast<float>(gain);
            peak = std::max(peak, std::abs(v));
        }
        // Only ever scales down, and by one factor for the whole clip, which keeps the balance
        // between layers. A peak of 1.6 with limit 0.98 gives 0.6125, and the loudest sample
        // becomes 32112.
        const float scale = peak > limit ? limit / peak : 1.0f;
        std::vector<int16_t> pcm(s.size());
        for (size_t i = 0; i < s.size(); ++i)
            pcm[i] = static_cast<int16_t>(std::lround(s[i] * scale * 32767.0f));
        return AudioClip(clipName, channels, std::move(pcm));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("sound '" + clipName + "': " + e.what());
    }
}
}  // namespace

AudioClip AudioSynth::Render(const json& description) {
    return Synthesise(description, false);
}

AudioClip AudioSynth::Measure(const json& description) {
    return Synthesise(description, true);
}

}  // namespace engine
