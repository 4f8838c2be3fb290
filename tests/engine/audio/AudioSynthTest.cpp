/*
 * Checks the synthesiser that turns a JSON description into a 16-bit clip, and the loading of such
 * clips as assets. Most tests render a small description and measure the samples with the helpers
 * At, SignChanges and Peak, which look at channel 0 only. Square waves are used where a level is
 * tested, because their size shows envelope, volume and gain directly. Measure has to agree with
 * Render on length, channels and errors while producing no samples. The asset tests write
 * descriptions to a temporary content root and load them by address through Assets.
 */
#include "engine/audio/AudioSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

AudioClip Render(const char* text) {
    return AudioSynth::Render(json::parse(text));
}

// Sample value of channel 0 at `seconds`, as a fraction of full scale.
float At(const AudioClip& clip, double seconds) {
    // There is no bounds check, so the time must lie inside the clip. The frame is multiplied by
    // the channel count because samples are interleaved.
    const auto frame = static_cast<size_t>(std::llround(seconds * AudioClip::kSampleRate));
    return clip.Samples()[frame * static_cast<size_t>(clip.Channels())] / 32767.0f;
}

// Sign changes of channel 0 over [from, to) seconds: twice the frequency of a plain wave.
int SignChanges(const AudioClip& clip, double from, double to) {
    const auto channels = static_cast<size_t>(clip.Channels());
    const auto begin = static_cast<size_t>(from * AudioClip::kSampleRate);
    const auto end = static_cast<size_t>(to * AudioClip::kSampleRate);
    int changes = 0;
    int last = 0;
    for (size_t i = begin; i < end; ++i) {
        const int16_t v = clip.Samples()[i * channels];
        // Zero samples are skipped and the last real sign is kept, so +, 0, - counts as one change
        // and +, 0, + as none.
        const int sign = v > 0 ? 1 : v < 0 ? -1 : 0;
        if (sign != 0 && last != 0 && sign != last) ++changes;
        if (sign != 0) last = sign;
    }
    return changes;
}

// Largest absolute sample in the window, as a fraction of full scale. Unlike SignChanges it stops
// at the end of the clip, and a window without samples gives 0.
float Peak(const AudioClip& clip, double from, double to) {
    float peak = 0;
    const auto channels = static_cast<size_t>(clip.Channels());
    for (auto i = static_cast<size_t>(from * AudioClip::kSampleRate);
         i < static_cast<size_t>(to * AudioClip::kSampleRate) && i * channels < clip.Samples().size(); ++i)
        peak = std::max(peak, std::abs(clip.Samples()[i * channels] / 32767.0f));
    return peak;
}

TEST(AudioSynthTest, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        float hz;
    };
    // Covers sharps, flats, lower case and both ends of the range. A flat is taken from the octave
    // of its letter, so Cb4 is the B below C4, at 246.942 Hz. The tolerance is relative, 0.044 Hz
    // at A4, because a fixed one would be too loose for C0 or too tight for B8.
    for (const Case& c :
         {Case{"A4", 440.0f}, Case{"C4", 261.626f}, Case{"A#3", 233.082f}, Case{"Bb3", 233.082f},
          Case{"c5", 523.251f}, Case{"Cb4", 246.942f}, Case{"C0", 16.3516f}, Case{"B8", 7902.13f}}) {
        EXPECT_NEAR(AudioSynth::NoteFrequency(c.name), c.hz, c.hz * 1e-4f) << c.name;
    }
    // Nothing is guessed: an empty name, an unknown letter, a missing octave, trailing text and
    // octaves outside 0 to 8 are all refused.
    for (const char* bad : {"", "H4", "C9", "C#", "C4x", "4", "C-1"}) {
        EXPECT_THROW(AudioSynth::NoteFrequency(bad), std::runtime_error) << bad;
    }
}

TEST(AudioSynthTest, EveryWavePlaysAtItsFrequency) {
    for (const char* wave : {"sine", "square", "triangle", "saw"}) {
        const AudioClip clip = AudioSynth::Render(
            {{"name", "w"},
             {"layers",
              {{{"type", "tone"}, {"wave", wave}, {"freq", 441}, {"duration", 1}, {"volume", 0.5}}}}});
        // A cycle changes sign twice, so 441 Hz over one second gives 882. The margin of 2 covers
        // the crossings at the edges of the window, where there is no earlier sign to compare
        // with.
        EXPECT_NEAR(SignChanges(clip, 0.0, 1.0), 882, 2) << wave;
    }
}

TEST(AudioSynthTest, APitchSweepRisesExponentially) {
    const AudioClip clip = Render(
        R"({"name":"s","layers":[{"type":"tone","freq":200,"freqEnd":800,"duration":1,"volume":0.5}]})");
    // 200 * 4^t Hz: about 214 Hz on average over the first tenth, 748 Hz over the last.
    EXPECT_NEAR(SignChanges(clip, 0.0, 0.1), 43, 3);
    // With two changes per cycle, 214 * 0.1 * 2 is about 43 for the first window and 748 * 0.1 * 2
    // about 150 for this one.
    EXPECT_NEAR(SignChanges(clip, 0.9, 1.0), 150, 4);
}

TEST(AudioSynthTest, TheEnvelopeShapesTheLevel) {
    // A square wave is +-1 before the envelope, so each sample shows the level times the volume.
    const AudioClip clip = Render(R"({"name":"e","layers":[{"type":"tone","wave":"square","freq":100,
        "duration":0.5,"volume":0.5,"envelope":{"attack":0.1,"decay":0.1,"sustain":0.5,"release":0.2}}]})");
    // The release follows the duration instead of being cut out of it: 0.5 + 0.2 = 0.7 s.
    EXPECT_NEAR(clip.Length(), 0.7f, 1e-4f);
    struct Case {
        double t;
        float level;
    };
    // One time from each stage: halfway up the attack (0.5), halfway down the decay from 1 to 0.5
    // (0.75), in the sustain (0.5), and halfway through the release from 0.5 to 0 (0.25).
    for (const Case& c : {Case{0.05, 0.5f}, Case{0.15, 0.75f}, Case{0.3, 0.5f}, Case{0.6, 0.25f}}) {
        // The absolute value is taken because the time may fall in either half of the square's
        // cycle. At t=0.15 the expected sample is 0.5 * 0.75 = 0.375.
        EXPECT_NEAR(std::abs(At(clip, c.t)), 0.5f * c.level, 2e-3f) << "t=" << c.t;
    }
}

TEST(AudioSynthTest, TheClipLastsUntilItsLastLayerEndsUnlessALengthIsGiven) {
    const char* layer = R"({"type":"tone","freq":300,"start":0.2,"duration":0.5,"envelope":{"release":0.1}})";
    const AudioClip natural = AudioSynth::Render({{"name", "n"}, {"layers", {json::parse(layer)}}});
    // Start, duration and release add up: 0.2 + 0.5 + 0.1 = 0.8 s. The part before the start is
    // silence.
    EXPECT_EQ(natural.SampleCount(), std::llround(0.8 * AudioClip::kSampleRate));
    EXPECT_EQ(natural.Channels(), 1);
    EXPECT_EQ(At(natural, 0.1), 0.0f);

    const AudioClip cut = AudioSynth::Render(
        {{"name", "c"}, {"channels", 2}, {"length", 0.3}, {"layers", {json::parse(layer)}}});
    EXPECT_EQ(cut.Channels(), 2);
    // A given length wins over the layers' end at 0.8 s. SampleCount counts frames, so the stereo
    // clip holds twice as many values in Samples.
    EXPECT_EQ(cut.SampleCount(), std::llround(0.3 * AudioClip::kSampleRate));
    EXPECT_EQ(cut.Samples().size(), static_cast<size_t>(cut.SampleCount() * 2));
    EXPECT_FLOAT_EQ(cut.Length(), 0.3f);
}

TEST(AudioSynthTest, WrapFoldsTheTailOntoTheStartOfALoop) {
    // The tone runs from 0.9 to 1.1 s in a clip of 1 s, so 0.1 s hangs over the end. Zero attack
    // and release keep its edges sharp, so the level is either 0 or 0.5.
    const char* layers =
        R"([{"type":"tone","wave":"square","freq":100,"start":0.9,"duration":0.2,"volume":0.5,
        "envelope":{"attack":0,"release":0}}])";
    const AudioClip plain =
        AudioSynth::Render({{"name", "p"}, {"length", 1.0}, {"layers", json::parse(layers)}});
    const AudioClip looped =
        AudioSynth::Render({{"name", "l"}, {"length", 1.0}, {"wrap", true}, {"layers", json::parse(layers)}});
    EXPECT_EQ(looped.SampleCount(), plain.SampleCount());
    // Without wrap the overhang is dropped; with it, the same 0.1 s lands at the start. The
    // windows stop 0.01 s short of the tone's edges so that rounding there cannot matter.
    EXPECT_EQ(Peak(plain, 0.0, 0.09), 0.0f);
    EXPECT_NEAR(Peak(looped, 0.0, 0.09), 0.5f, 1e-3f);
    EXPECT_EQ(Peak(looped, 0.11, 0.89), 0.0f);
}

TEST(AudioSynthTest, NotesFollowTheTempoWithRestsAndRepeats) {
    // At 120 bpm a beat is 0.5 s, so one pass is A4 until 0.5 s, a rest until 1.0 s and the chord
    // until 1.25 s. The second pass shifts these by 1.25 s, which puts its rest at 1.75 to 2.25 s.
    const AudioClip clip = Render(R"({"name":"m","layers":[{"type":"notes","wave":"square","bpm":120,
        "gate":1,"repeat":2,"volume":0.5,"envelope":{"attack":0,"release":0},
        "notes":["A4:1","R:1","A4+E5:0.5"]}]})");
    EXPECT_NEAR(clip.Length(), 2 * 1.25f, 1e-4f);
    EXPECT_GT(Peak(clip, 0.0, 0.5), 0.4f);
    EXPECT_EQ(Peak(clip, 0.501, 0.999), 0.0f);
    // 440 Hz for half a second is 220 cycles, so 440 sign changes.
    EXPECT_NEAR(SignChanges(clip, 0.0, 0.5), 440, 2);
    EXPECT_GT(Peak(clip, 1.0, 1.25), 0.5f);  // the chord's two voices add up
    EXPECT_EQ(Peak(clip, 1.751, 2.249), 0.0f);
}

TEST(AudioSynthTest, NoiseIsSeededAndItsLowpassDullsIt) {
    auto noise = [](int seed, double lowpass) {
        json layer = {{"type", "noise"}, {"duration", 0.5}, {"seed", seed}, {"volume", 0.5}};
        // The key is left out for 0, so 0 stands for unfiltered noise here and is not passed on as
        // a cutoff.
        if (lowpass > 0) layer["lowpass"] = lowpass;
        return AudioSynth::Render({{"name", "n"}, {"layers", {layer}}});
    };
    // The same seed must give identical samples, so a noise sound is the same on every render.
    EXPECT_EQ(noise(7, 0).Samples(), noise(7, 0).Samples());
    EXPECT_NE(noise(7, 0).Samples(), noise(8, 0).Samples());
    // How much the signal moves from one sample to the next, against its level: high for white noise.
    auto roughness = [](const AudioClip& clip) {
        double level = 0, motion = 0;
        const auto& s = clip.Samples();
        for (size_t i = 1; i < s.size(); ++i) {
            level += double(s[i]) * s[i];
            motion += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
        }
        return std::sqrt(motion / level);
    };
    EXPECT_GT(roughness(noise(7, 0)), 1.2);
    EXPECT_LT(roughness(noise(7, 300)), 0.1);
}

TEST(AudioSynthTest, ALoudMixIsScaledDownInsteadOfWrappingAround) {
    const AudioClip clip = Render(R"({"name":"loud","gain":3,"layers":[
        {"type":"tone","wave":"square","freq":100,"duration":0.2,"envelope":{"attack":0}},
        {"type":"tone","wave":"square","freq":100,"duration":0.2,"envelope":{"attack":0}}]})");
    // The two squares are in phase and add up, and the gain of 3 takes them past full scale. With
    // no peak given, the mix is brought down to 0.98.
    EXPECT_NEAR(Peak(clip, 0.0, 0.2), 0.98f, 1e-3f);
    // One cycle at 100 Hz lasts 0.01 s, so 0.001 s is well inside the first half. An overflowing
    // 16-bit sample would show up there with the wrong sign.
    EXPECT_GT(At(clip, 0.001), 0.9f);  // the first half cycle stays positive

    // A clip given a peak is scaled down to it; one quieter than its peak keeps its level.
    const AudioClip capped = Render(R"({"name":"capped","peak":0.4,"layers":[
        {"type":"tone","wave":"square","freq":100,"duration":0.2,"envelope":{"attack":0}}]})");
    EXPECT_NEAR(Peak(capped, 0.0, 0.2), 0.4f, 1e-3f);
    const AudioClip quiet = Render(R"({"name":"quiet","peak":0.9,"layers":[
        {"type":"tone","wave":"square","freq":100,"duration":0.2,"volume":0.5,"envelope":{"attack":0}}]})");
    EXPECT_NEAR(Peak(quiet, 0.0, 0.2), 0.5f, 1e-3f);
}

TEST(AudioSynthTest, ABrokenDescriptionThrowsNamingTheFault) {
    // The fault is a piece of text that must occur in the error message, so a description refused
    // for some other reason still fails the test.
    struct Case {
        const char* description;
        const char* fault;
    };
    // Each entry has one fault, so the message can be tied to it. In the "longest clip" entry the
    // single values pass but their product does not: at 20 bpm a beat is 3 s, 64 beats are 192 s,
    // and 64 repeats make 12288 s.
    const Case cases[] = {
        {R"([1, 2])", "not an object"},
        {R"({"layers":[{"type":"tone","freq":1,"duration":1}]})", "missing 'name'"},
        {R"({"name":"x"})", "'layers'"},
        {R"({"name":"x","layers":[]})", "'layers'"},
        {R"({"name":"x","layers":[{"type":"chirp"}]})", "unknown layer type 'chirp'"},
        {R"({"name":"x","layers":[{"type":"tone","wave":"pulse","freq":1,"duration":1}]})",
         "unknown wave 'pulse'"},
        {R"({"name":"x","layers":[{"type":"tone","duration":1}]})", "missing 'freq'"},
        {R"({"name":"x","layers":[{"type":"tone","freq":-5,"duration":1}]})", "'freq'"},
        {R"({"name":"x","layers":[{"type":"tone","freq":100,"duration":"long"}]})",
         "'duration' is not a number"},
        {R"({"name":"x","channels":3,"layers":[{"type":"tone","freq":100,"duration":1}]})", "'channels'"},
        {R"({"name":"x","channels":1.5,"layers":[{"type":"tone","freq":100,"duration":1}]})", "'channels'"},
        {R"({"name":"x","layers":[{"type":"tone","freq":100,"duration":1,"envelope":3}]})", "'envelope'"},
        {R"({"name":"x","layers":[{"type":"notes","bpm":100,"notes":["X4:1"]}]})", "bad note name"},
        {R"({"name":"x","layers":[{"type":"notes","bpm":100,"notes":["C4"]}]})", "no ':beats'"},
        {R"({"name":"x","layers":[{"type":"notes","bpm":100,"notes":["C4:0"]}]})", "bad length"},
        {R"({"name":"x","layers":[{"type":"notes","bpm":100,"notes":[]}]})", "'notes'"},
        {R"({"name":"x","layers":[{"type":"notes","bpm":20,"repeat":64,"notes":["C4:64"]}]})",
         "longest clip"},
        {R"({"name":"x","length":0,"layers":[{"type":"tone","freq":100,"duration":1}]})", "empty"},
        {R"({"name":"x","peak":1.5,"layers":[{"type":"tone","freq":100,"duration":1}]})", "'peak'"},
        {R"({"name":"x","peak":0,"layers":[{"type":"tone","freq":100,"duration":1}]})", "'peak'"},
        {R"({"name":"x","length":61,"layers":[{"type":"tone","freq":100,"duration":1}]})", "'length'"},
        {R"({"name":"x","length":1,"wrap":"yes","layers":[{"type":"tone","freq":100,"duration":1}]})",
         "'wrap'"},
    };
    // Measuring checks a description as rendering does.
    for (auto make : {&AudioSynth::Render, &AudioSynth::Measure}) {
        for (const Case& c : cases) {
            try {
                make(json::parse(c.description));
                // Adds a failure without leaving the loop, so the remaining cases still run.
                ADD_FAILURE() << "no error for " << c.description;
            } catch (const std::runtime_error& e) {
                // Only runtime_error is caught. The JSON library's parse errors are not of that
                // type, so a typo in a test description escapes and fails the test instead of
                // passing as the expected fault.
                EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
            }
        }
    }
}

// A run that plays no sound measures its clips instead of rendering them: every shipped sound keeps its
// name, channels and length, without samples.
TEST(AudioSynthTest, AMeasuredClipLastsAsLongAsTheRenderedOne) {
    const std::filesystem::path folder = Assets::ContentRoot() / "audio";
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Other files may lie beside the descriptions and are passed over.
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const json description = json::parse(std::ifstream(entry.path()));
        const AudioClip rendered = AudioSynth::Render(description);
        const AudioClip measured = AudioSynth::Measure(description);
        EXPECT_EQ(measured.GetName(), rendered.GetName());
        EXPECT_EQ(measured.Channels(), rendered.Channels());
        EXPECT_EQ(measured.SampleCount(), rendered.SampleCount());
        EXPECT_GT(measured.SampleCount(), 0);
        EXPECT_TRUE(measured.Samples().empty());
        ++sounds;
    }
    // Without this an empty folder would let the loop above pass with nothing compared.
    EXPECT_GT(sounds, 20);
    // Lengths set by "length" (cut and wrapped), by repeats and by notes, in stereo.
    for (
        const char* text : {
            R"({"name":"a","length":0.5,"wrap":true,"layers":[{"type":"tone","freq":100,"duration":1}]})",
            R"({"name":"b","channels":2,"layers":[{"type":"noise","duration":0.1,"repeat":3,"interval":0.25,
                 "start":0.2,"envelope":{"release":0.05}}]})",
            R"({"name":"c","layers":[{"type":"notes","bpm":120,"gate":0.5,"repeat":2,"notes":["C4+E4:1","R:2"],
                 "envelope":{"release":0.3}}]})",
        }) {
        // Names the description in a failure, since the compared counts alone do not tell which
        // one was wrong.
        SCOPED_TRACE(text);
        EXPECT_EQ(AudioSynth::Measure(json::parse(text)).SampleCount(),
                  AudioSynth::Render(json::parse(text)).SampleCount());
    }
}

// Clips are data assets: the manifest maps an address to a description, rendered at load.
class AudioClipAssetTest : public testing_support::WorldFixture {
protected:
    // The folder is made first because an ofstream does not create directories and would fail
    // silently. The files are in place before Assets is pointed at the root. The broken
    // description parses as JSON but lacks its 'freq'.
    AudioClipAssetTest() {
        std::filesystem::create_directories(root_ / "audio");
        Write("addresses.json", R"({"Audio/ping":"audio/ping.json","Audio/broken":"audio/broken.json"})");
        Write("audio/ping.json", R"({"name":"ping","layers":[{"type":"tone","freq":880,"duration":0.1}]})");
        Write("audio/broken.json", R"({"name":"broken","layers":[{"type":"tone","duration":0.1}]})");
        Assets::SetContentRoot(root_);
    }
    // A destructor body runs before the members are destroyed, so Assets is reset while the
    // temporary folder still exists.
    ~AudioClipAssetTest() override { Assets::Reset(); }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement.
    void Write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }

    // Must stay above root_, which is initialised from it; members are initialised in the order of
    // declaration.
    testing_support::TempDir temp_;
    const std::filesystem::path root_ = temp_.Path();
};

TEST_F(AudioClipAssetTest, AClipLoadsByAddressOnALaterFrame) {
    auto load = Assets::LoadAssetAsync<AudioClip>("Audio/ping");
    EXPECT_FALSE(load.IsDone());
    StepFrames(1);
    ASSERT_TRUE(load.Succeeded());
    EXPECT_EQ(load.Result()->GetName(), "ping");
    // The tone asks for 0.1 s and gives no envelope, yet the clip is expected to be 0.01 s longer.
    EXPECT_NEAR(load.Result()->Length(), 0.11f, 1e-4f);
}

TEST_F(AudioClipAssetTest, WithSynthesisOffAClipLoadsSilentAtItsLength) {
    // The switch is static, and the load does its work during StepFrames, so it has to stay off
    // until that returns. It goes back on before the ASSERT, which could leave the test early and
    // keep synthesis off for later tests.
    AudioClip::SetSynthesis(false);
    auto load = Assets::LoadAssetAsync<AudioClip>("Audio/ping");
    StepFrames(1);
    AudioClip::SetSynthesis(true);
    ASSERT_TRUE(load.Succeeded());
    EXPECT_NEAR(load.Result()->Length(), 0.11f, 1e-4f);
    EXPECT_TRUE(load.Result()->Samples().empty());
}

TEST_F(AudioClipAssetTest, ABrokenDescriptionFailsTheLoadWithALoggedError) {
    auto load = Assets::LoadAssetAsync<AudioClip>("Audio/broken");
    StepFrames(1);
    EXPECT_TRUE(load.Failed());
    EXPECT_EQ(load.Result(), nullptr);
    // The log has to name both the address and the cause, so a bad file can be found from the log
    // alone.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Audio/broken"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "missing 'freq'"));
}

}  // namespace
