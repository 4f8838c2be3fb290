// The shipped audio: every key but None has a clip that renders, and the clips suit their use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "framework/Sound/AudioDatabase.h"
#include "framework/Sound/AudioKey.h"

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

}  // namespace
