// The shipped audio: every key but None has a clip that renders, and the clips suit their use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "framework/Sound/AudioDatabase.h"
#include "framework/Sound/AudioKey.h"
#include "framework/Sound/SoundService.h"

namespace {

class SoundContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Assets::Reset();
        auto log = std::make_shared<engine::CaptureSink>();
        engine::Log::AddSink(log);
        database = engine::Assets::LoadAssetNow<AudioDatabase>(AudioDatabase::kAddress);
        if (database) {
            for (AudioKey key : EnumValues<AudioKey>::Values) {
                if (auto address = database->TryGet(key))
                    clips[key] = engine::Assets::LoadAssetNow<engine::AudioClip>(*address);
            }
        }
        engine::Log::RemoveSink(log);
        errors.clear();
        for (const engine::LogLine& line : log->Lines())
            if (line.level == engine::LogLevel::Error) errors += line.text + "\n";
    }
    static void TearDownTestSuite() {
        clips.clear();
        database.reset();
        engine::Assets::Reset();
    }

    static float Peak(const engine::AudioClip& clip) {
        int peak = 0;
        for (int16_t s : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak / 32767.0f;
    }

    static inline std::shared_ptr<AudioDatabase> database;
    static inline std::map<AudioKey, std::shared_ptr<engine::AudioClip>> clips;
    static inline std::string errors;
};

TEST_F(SoundContentTest, EveryKeyButNoneHasAClipThatRenders) {
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(database->TryGet(AudioKey::None).has_value());
    for (AudioKey key : EnumValues<AudioKey>::Values) {
        if (key == AudioKey::None) continue;
        SCOPED_TRACE(AudioKeyName(key));
        ASSERT_TRUE(clips.contains(key));
        ASSERT_NE(clips[key], nullptr);
        EXPECT_EQ(clips[key]->GetName(), AudioKeyName(key));
        EXPECT_GT(Peak(*clips[key]), 0.1f);
        EXPECT_LE(Peak(*clips[key]), 0.99f);
    }
    for (const auto& entry : database->music) {
        ASSERT_TRUE(entry.has_value());
        EXPECT_TRUE(engine::Str::StartsWith(AudioKeyName(entry->key), "Bgm_")) << AudioKeyName(entry->key);
    }
}

TEST_F(SoundContentTest, MusicIsStereoWithShortLoopsAndShorterJingles) {
    for (AudioKey key : {AudioKey::Bgm_Lobby, AudioKey::Bgm_Main, AudioKey::Bgm_Fishing}) {
        ASSERT_NE(clips[key], nullptr) << AudioKeyName(key);
        EXPECT_EQ(clips[key]->Channels(), 2) << AudioKeyName(key);
        EXPECT_GE(clips[key]->Length(), 8.0f) << AudioKeyName(key);
        EXPECT_LE(clips[key]->Length(), 16.0f) << AudioKeyName(key);
    }
    for (AudioKey key : {AudioKey::Bgm_Fail, AudioKey::Bgm_Complete, AudioKey::Bgm_XeVutDi}) {
        ASSERT_NE(clips[key], nullptr) << AudioKeyName(key);
        EXPECT_EQ(clips[key]->Channels(), 2) << AudioKeyName(key);
        EXPECT_GE(clips[key]->Length(), 1.5f) << AudioKeyName(key);
        EXPECT_LE(clips[key]->Length(), 5.0f) << AudioKeyName(key);
    }
}

TEST_F(SoundContentTest, EffectsAreShortMonoAndNoTwoSoundTheSame) {
    std::map<std::vector<int16_t>, AudioKey> seen;
    for (const auto& [key, clip] : clips) {
        ASSERT_NE(clip, nullptr) << AudioKeyName(key);
        if (engine::Str::StartsWith(AudioKeyName(key), "Sfx_")) {
            EXPECT_EQ(clip->Channels(), 1) << AudioKeyName(key);
            EXPECT_LE(clip->Length(), 2.0f) << AudioKeyName(key);
        }
        auto [it, added] = seen.emplace(clip->Samples(), key);
        EXPECT_TRUE(added) << AudioKeyName(key) << " sounds like " << AudioKeyName(it->second);
    }
    // The reel loops during the whole fight: it must join without a gap.
    const auto& reel = clips[AudioKey::Sfx_DayCau];
    ASSERT_NE(reel, nullptr);
    EXPECT_FLOAT_EQ(reel->Length(), 1.0f);
}

// The mix of a long fishing run as the mixer plays it: the fishing music looped, and round after round the
// cast's click and whoosh, the bobber's splash, the reel looped through the fight, two skills, the line's
// snap or the catch's sale and the popup's click, each at the volume the sound service gives it. Channels
// are summed as SDL_mixer sums them (each sample times its channel volume over 128, mono played on both
// sides) and clipped to 16 bits; no sample may reach full scale, and the loudest stays a little below it.
TEST_F(SoundContentTest, ALongFishingRunsEffectsOverTheMusicKeepHeadroom) {
    struct Voice {
        AudioKey key;
        double start;      // seconds
        double stop = -1;  // seconds; a loop plays until then, a one-shot to its end
        float volume = 1;  // as passed to PlaySFX
    };
    const std::vector<AudioKey> skills{
        AudioKey::Sfx_00_skill_01, AudioKey::Sfx_00_skill_02_01, AudioKey::Sfx_00_skill_02_02,
        AudioKey::Sfx_00_skill_03, AudioKey::Sfx_01_skill_01,    AudioKey::Sfx_01_skill_02,
        AudioKey::Sfx_01_skill_03, AudioKey::Sfx_02_skill_01,    AudioKey::Sfx_02_skill_02,
        AudioKey::Sfx_02_skill_03, AudioKey::Sfx_03_skill_01,    AudioKey::Sfx_03_skill_02,
        AudioKey::Sfx_03_skill_03, AudioKey::Sfx_04_skill_01,    AudioKey::Sfx_04_skill_02,
        AudioKey::Sfx_04_skill_03, AudioKey::Sfx_05_skill_01,    AudioKey::Sfx_05_skill_02,
        AudioKey::Sfx_05_skill_03};
    constexpr int kRounds = 16;
    constexpr double kRound = 14.07;  // out of step with the 12.8 s music loop
    const double length = kRounds * kRound;
    std::vector<Voice> voices{{AudioKey::Bgm_Fishing, 0, length}};
    for (int r = 0; r < kRounds; ++r) {
        const double t = r * kRound;
        voices.push_back({AudioKey::Sfx_Button, t});
        voices.push_back({AudioKey::Sfx_TungCanCau, t + 0.15});
        voices.push_back({AudioKey::Sfx_PhaoCauTramNuoc, t + 1.1});
        voices.push_back({AudioKey::Sfx_DayCau, t + 4.3, t + 11.9});
        voices.push_back({skills[(2 * r) % skills.size()], t + 5.0 + 0.1 * r});
        voices.push_back({skills[(2 * r + 1) % skills.size()], t + 7.5 + 0.05 * r});
        voices.push_back({r % 2 ? AudioKey::Sfx_Char_Break_Line : AudioKey::Sfx_Sell, t + 11.9});
        voices.push_back({AudioKey::Sfx_Char_Nga_Xuong_Nuoc, t + 12.4 + 0.03 * r});
        voices.push_back({AudioKey::Sfx_Button, t + 13.2});
    }

    constexpr int kRate = engine::AudioClip::kSampleRate;
    const auto frames = static_cast<size_t>(length * kRate);
    std::vector<int32_t> sum(frames * 2, 0);
    for (const Voice& voice : voices) {
        const std::shared_ptr<engine::AudioClip>& clip = clips[voice.key];
        ASSERT_NE(clip, nullptr) << AudioKeyName(voice.key);
        const bool music = voice.key == AudioKey::Bgm_Fishing;
        const float volume =
            music ? SoundService::MusicMixVolume(1.0f) : SoundService::SfxMixVolume(1.0f, voice.volume);
        const int channelVolume = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 128));
        const std::vector<int16_t>& pcm = clip->Samples();
        const int channels = clip->Channels();
        const auto clipFrames = static_cast<size_t>(clip->SampleCount());
        const auto first = static_cast<size_t>(voice.start * kRate);
        const size_t last = voice.stop >= 0 ? static_cast<size_t>(voice.stop * kRate) : first + clipFrames;
        for (size_t f = first; f < std::min(last, frames); ++f) {
            const size_t at = (f - first) % clipFrames;
            for (int c = 0; c < 2; ++c) {
                const int16_t sample =
                    pcm[at * static_cast<size_t>(channels) + static_cast<size_t>(channels == 2 ? c : 0)];
                sum[f * 2 + static_cast<size_t>(c)] += sample * channelVolume / 128;
            }
        }
    }
    int fullScale = 0;
    int loudest = 0;
    for (int32_t v : sum) {
        const int clipped = std::clamp(v, -32768, 32767);
        fullScale += clipped >= 32767 || clipped <= -32767;
        loudest = std::max(loudest, std::abs(clipped));
    }
    EXPECT_EQ(fullScale, 0) << "samples at full scale";
    EXPECT_LT(loudest / 32767.0f, 0.9f) << "the loudest sample, of full scale";
}

}  // namespace
