/*
 * Runs SoundService in a test world against a recording audio backend, an in-memory settings store
 * and clip files written to a temporary folder. Build writes the content, loads the database and
 * adds the service; a test then calls the service and steps frames, since a clip that is not
 * cached loads on a later frame while a cached one plays within the call. Results are read from
 * the recorded calls, the audio sources, the store and the log. The service uses the store and the
 * audio system, so it has to be torn down before them.
 */
#include "framework/Sound/SoundService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "data/Services/DataService.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Str.h"
#include "engine/store/MemoryStore.h"
#include "framework/Services/ServiceLocator.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

using engine::AudioCall;
using Kind = engine::AudioCall::Kind;

namespace {

// 1/64 has an exact binary form, so adding up frames brings no rounding error and a clip of 0.5 s
// is exactly 32 frames.
constexpr float kDt = 1.0f / 64.0f;

// Clips of exact lengths (no attack, no release), so a test can count the frames to their end.
const std::map<std::string, double> kClipSeconds = {
    {"Bgm_Lobby", 1.0},    {"Bgm_Main", 1.0},    {"Bgm_Fail", 0.5},
    {"Bgm_Complete", 0.5}, {"Sfx_Button", 0.25}, {"Sfx_TungCanCau", 0.25},
    {"Sfx_DayCau", 0.5},   {"Sfx_Sell", 0.25},   {"Sfx_00_skill_01", 0.25},
};
// In the database, but its file is missing: every load of it fails.
constexpr const char* kBrokenKey = "Sfx_Char_Break_Line";

// `object` and `service` are plain pointers into the world. They hold only until the object is
// destroyed, and a test that goes on after that has to build a new service first.
class SoundServiceTest : public testing_support::WorldFixture {
protected:
    // The store is made current before any Build, because the service reads its settings when it
    // wakes. The folders are made here because std::ofstream does not create them.
    SoundServiceTest() {
        ServiceLocator::ClearAll();
        engine::KeyValueStore::SetCurrent(&store);
        std::filesystem::create_directories(root / "audio");
        std::filesystem::create_directories(root / "data");
    }
    ~SoundServiceTest() override {
        world_.reset();  // the service goes before the store and the audio system it uses
        // The current store is a pointer to a member of this fixture, so it is cleared before that
        // member goes.
        engine::KeyValueStore::SetCurrent(nullptr);
        ServiceLocator::ClearAll();
        engine::Assets::Reset();
    }

    // Writes the test content and builds the service as a scene would: fields set before it wakes.
    void Build(bool withBrokenClip = true) {
        // The order matters: clips, database and manifest are written first, then the content root
        // is set, then the database is loaded through its address. A second call in one test
        // writes the same files again and makes a new service.
        nlohmann::json manifest = nlohmann::json::object();
        nlohmann::json music = nlohmann::json::array(), sfx = nlohmann::json::array();
        // The database entry holds an address and the manifest maps that address to a file, so a
        // key reaches its clip in two steps. The prefix decides the list: "Bgm_Main" goes to
        // music, "Sfx_Sell" to sfx.
        auto add = [&](const std::string& key, const std::string& file) {
            const std::string address = "Assets/Audio/" + key;
            manifest[address] = file;
            (engine::Str::StartsWith(key, "Bgm_") ? music : sfx).push_back({{"key", key}, {"clip", address}});
        };
        for (const auto& [key, seconds] : kClipSeconds) {
            // nlohmann reads a braced list of pairs that start with a string as an object. The
            // extra braces around the layer make "layers" an array holding one object.
            Write("audio/" + key + ".json",
                  nlohmann::json{{"name", key},
                                 {"layers",
                                  {{{"type", "tone"},
                                    {"freq", 440},
                                    {"duration", seconds},
                                    {"envelope", {{"attack", 0}, {"release", 0}}}}}}}
                      .dump());
            add(key, "audio/" + key + ".json");
        }
        if (withBrokenClip) add(kBrokenKey, "audio/gone.json");
        manifest[AudioDatabase::kAddress] = "data/audio_database.json";
        Write("data/audio_database.json", nlohmann::json{{"music", music}, {"sfx", sfx}}.dump());
        Write("addresses.json", manifest.dump());
        engine::Assets::SetContentRoot(root);

        auto db = engine::Assets::LoadAssetNow<AudioDatabase>(AudioDatabase::kAddress);
        ASSERT_NE(db, nullptr);
        // The scope lasts until Build returns, so the service wakes after its database is set, and
        // the caller gets it already awake.
        engine::World::ConstructionScope scope(world());
        object = engine::GameObject::Create("SoundService");
        service = object->AddComponent<SoundService>();
        service->audioDatabase = db;
    }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(root / file) << text; }
    engine::NullAudioBackend& Recorder() { return *audio->Recorder(); }
    engine::AudioSource* Music() { return service->musicSource.Get(); }
    engine::AudioSource* Pool(int i) { return service->SfxPool()[static_cast<size_t>(i)].Get(); }
    int AudioSourceCount() { return static_cast<int>(object->GetComponents<engine::AudioSource>().size()); }
    // Steps past the preload: the clips are cached, so plays happen within the call.
    void Preload() { StepSeconds(1.5, kDt); }

    engine::MemoryStore store;
    std::unique_ptr<engine::AudioSystem> audio = engine::AudioSystem::Create(true);
    testing_support::TempDir temp;
    // Initialised from `temp`, which therefore has to be declared before it.
    const std::filesystem::path root = temp.Path();
    engine::GameObject* object = nullptr;
    SoundService* service = nullptr;
};

TEST_F(SoundServiceTest, AFreshInstallWakesWithSoundOnAndWritesNothing) {
    Build();
    EXPECT_EQ(ServiceLocator::TryGet<ISoundService>(), service);
    EXPECT_EQ(object->GetScene(), world().Scenes().KeptScene());
    EXPECT_FALSE(service->IsMusicMuted());
    EXPECT_FALSE(service->IsSfxMuted());
    EXPECT_EQ(service->MusicVolume(), 1.0f);
    EXPECT_EQ(service->SfxVolume(), 1.0f);
    ASSERT_EQ(service->SfxPool().size(), 10u);
    // Ten sources for effects and one for music.
    EXPECT_EQ(AudioSourceCount(), 11);
    ASSERT_NE(Music(), nullptr);
    EXPECT_TRUE(Music()->Loop());
    EXPECT_FALSE(Music()->PlayOnAwake());
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(Pool(i)->Loop());
        EXPECT_FALSE(Pool(i)->PlayOnAwake());
        EXPECT_NE(Pool(i), Music());
    }
    Preload();
    // The preload has run by now, so neither reading the defaults nor loading clips saves
    // anything. The store stays empty until a setter is called.
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_EQ(store.FlushCount(), 0);
}

TEST_F(SoundServiceTest, StoredSettingsApplyAtWakeAndOnlyOneMeansMuted) {
    struct Case {
        int stored;
        bool muted;
    };
    // Settings are read at wake, so each case stores its values first and then builds a service of
    // its own. The values 2 and -1 show that a nonzero number is not enough to mute.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.stored);
        store.SetInt(SoundService::MUSIC_MUTE_KEY, c.stored);
        store.SetInt(SoundService::SFX_MUTE_KEY, c.stored);
        store.SetFloat(SoundService::MUSIC_VOL_KEY, 0.25f);
        store.SetFloat(SoundService::SFX_VOL_KEY, 0.75f);
        Build();
        EXPECT_EQ(service->IsMusicMuted(), c.muted);
        EXPECT_EQ(service->IsSfxMuted(), c.muted);
        EXPECT_EQ(Music()->Mute(), c.muted);
        EXPECT_EQ(Music()->Volume(), 0.25f);
        EXPECT_EQ(service->SfxVolume(), 0.75f);
        engine::Destroy(object);
        // One frame lets the destruction finish before the next case builds its service.
        StepFrames(1, kDt);
    }
}

// Stored settings are read by the data services' rule: an exact number in another slot reads as that
// number; anything else is logged once, reads as the default, and is kept under "_BACKUP" when the next
// save replaces it.
TEST_F(SoundServiceTest, StoredSettingsOfOtherKindsReadAsTheirNumberOrAreLoggedAndKept) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The fields after `unreadable` are the expected results. They default to what a fresh install
    // gives, so a row names only what differs.
    struct Case {
        const char* key;
        engine::StoreValue stored;
        bool unreadable;
        bool musicMuted = false, sfxMuted = false;
        float musicVolume = 1, sfxVolume = 1;
    };
    // A number in text is accepted for a volume ("0.5") but not for a mute ("1"). A whole float
    // works as a mute, while 0.5 does not. Stored volumes outside the range, such as 1e30 and
    // -0.25, are not clamped but count as unreadable and give the default of 1.
    const Case cases[] = {
        {SoundService::MUSIC_VOL_KEY, 0, false, false, false, 0.0f},
        {SoundService::SFX_VOL_KEY, 1, false},
        {SoundService::MUSIC_VOL_KEY, std::string("0.5"), false, false, false, 0.5f},
        {SoundService::SFX_MUTE_KEY, 1.0f, false, false, true},
        {SoundService::MUSIC_MUTE_KEY, 1.0f, false, true},
        {SoundService::MUSIC_MUTE_KEY, 2, false},  // only 1 is muted
        {SoundService::MUSIC_VOL_KEY, 1e30f, true},
        {SoundService::SFX_VOL_KEY, -0.25f, true},
        {SoundService::MUSIC_VOL_KEY, nan, true},  // NULL in the file
        {SoundService::SFX_VOL_KEY, std::string("loud"), true},
        {SoundService::SFX_MUTE_KEY, 0.5f, true},
        {SoundService::MUSIC_MUTE_KEY, std::string("1"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " holding " + DataService::Describe(c.stored));
        // Each case saves all four keys and may add a backup, so clearing the store keeps one case
        // out of the next.
        store.DeleteAll();
        log().Clear();
        // The setter follows the type the value holds, not the type the service expects under that
        // key. This is how a float gets under a mute key or a string under a volume key.
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>)
                    store.SetInt(c.key, v);
                else if constexpr (std::is_same_v<T, float>)
                    store.SetFloat(c.key, v);
                else
                    store.SetString(c.key, v);
            },
            c.stored);
        Build();
        EXPECT_EQ(service->IsMusicMuted(), c.musicMuted);
        EXPECT_EQ(service->IsSfxMuted(), c.sfxMuted);
        EXPECT_EQ(service->MusicVolume(), c.musicVolume);
        EXPECT_EQ(Music()->Volume(), c.musicVolume);
        EXPECT_EQ(service->SfxVolume(), c.sfxVolume);
        EXPECT_EQ(log().Count("Unreadable value under \"" + std::string(c.key) + "\""), c.unreadable ? 1 : 0);

        // The mute does not change, yet the setter still saves. That save overwrites the
        // unreadable value and so brings about the backup checked below.
        service->SetSfxMute(service->IsSfxMuted());  // saves all four
        const std::string backup = std::string(c.key) + "_BACKUP";
        EXPECT_EQ(store.HasKey(backup), c.unreadable);
        if (c.unreadable) {
            const engine::StoreValue* kept = store.Find(backup);
            ASSERT_NE(kept, nullptr);
            // NaN is not equal to itself, so the two values are compared through their
            // descriptions.
            EXPECT_EQ(DataService::Describe(*kept), DataService::Describe(c.stored));
        }
        // The fallback of -1 is no valid volume or mute, so a key that was not saved fails these
        // checks.
        EXPECT_EQ(store.GetFloat(SoundService::MUSIC_VOL_KEY, -1.0f), c.musicVolume);
        EXPECT_EQ(store.GetFloat(SoundService::SFX_VOL_KEY, -1.0f), c.sfxVolume);
        EXPECT_EQ(store.GetInt(SoundService::SFX_MUTE_KEY, -1), c.sfxMuted ? 1 : 0);
        engine::Destroy(object);
        StepFrames(1, kDt);
    }
}

TEST_F(SoundServiceTest, AVolumeOfNaNIsSilenceNotPassedThrough) {
    Build();
    // NaN fails every ordered comparison, so a clamp made of comparisons alone could let it
    // through. A setter turns it into 0, whereas a stored NaN reads as the default of 1.
    service->SetMusicVolume(std::numeric_limits<float>::quiet_NaN());
    service->SetSfxVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(service->MusicVolume(), 0.0f);
    EXPECT_EQ(service->SfxVolume(), 0.0f);
    EXPECT_EQ(store.GetFloat(SoundService::MUSIC_VOL_KEY, -1.0f), 0.0f);
}

TEST_F(SoundServiceTest, EachSettingWritesAllFourKeysAndFlushes) {
    Build();
    service->SetMusicMute(true);
    EXPECT_TRUE(Music()->Mute());
    EXPECT_EQ(store.Size(), 4u);
    EXPECT_EQ(store.GetInt(SoundService::MUSIC_MUTE_KEY, -1), 1);
    EXPECT_EQ(store.GetInt(SoundService::SFX_MUTE_KEY, -1), 0);
    EXPECT_EQ(store.GetFloat(SoundService::MUSIC_VOL_KEY, -1), 1.0f);
    EXPECT_EQ(store.GetFloat(SoundService::SFX_VOL_KEY, -1), 1.0f);
    EXPECT_EQ(store.FlushCount(), 1);

    service->SetSfxMute(true);
    // Volumes are clamped to 0 to 1, so 1.5 becomes 1 and -0.5 becomes 0. The music volume was 1
    // already, but the call still saves: one flush before and three here make the four below.
    service->SetMusicVolume(1.5f);
    service->SetSfxVolume(-0.5f);
    EXPECT_EQ(store.FlushCount(), 4);
    EXPECT_EQ(store.GetInt(SoundService::SFX_MUTE_KEY, -1), 1);
    EXPECT_EQ(store.GetFloat(SoundService::MUSIC_VOL_KEY, -1), 1.0f);
    EXPECT_EQ(store.GetFloat(SoundService::SFX_VOL_KEY, -1), 0.0f);
    EXPECT_EQ(Music()->Volume(), 1.0f);
    service->SetMusicVolume(0.5f);
    EXPECT_EQ(Music()->Volume(), 0.5f);
}

TEST_F(SoundServiceTest, MusicLoadsOnFirstUseThenLoopsAtTheMusicVolume) {
    Build();
    service->SetMusicVolume(0.5f);
    service->PlayMusic(AudioKey::Bgm_Lobby);
    EXPECT_TRUE(Recorder().Calls().empty());  // the clip loads on a later frame
    StepFrames(1, kDt);
    const AudioCall* play = Recorder().Last(Kind::Play, "Bgm_Lobby");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->loop);
    EXPECT_EQ(play->volume, 0.5f);
    // Three seconds is three times the length of the clip, so only a looping source can still be
    // playing.
    StepSeconds(3, kDt);
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_NE(service->Loader().Cached(AudioKey::Bgm_Lobby), nullptr);
}

TEST_F(SoundServiceTest, TheCurrentTrackIsNotRestartedEvenAfterItWasPlayedOnceAndEnded) {
    Build();
    service->PlayMusic(AudioKey::Bgm_Main);
    StepFrames(8, kDt);
    service->PlayMusic(AudioKey::Bgm_Main);
    StepFrames(1, kDt);
    EXPECT_EQ(Recorder().CountOf(Kind::Play, "Bgm_Main"), 1);
    // Nine frames have run and the first one started the track, which leaves eight of playback. A
    // restart by the second request would have left about one.
    EXPECT_FLOAT_EQ(Music()->PlaybackTime(), 8 * kDt);

    int done = 0;
    service->PlayMusic(AudioKey::Bgm_Fail, false, [&] { ++done; });
    StepSeconds(1, kDt);
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_EQ(done, 1);
    // The request for the current track is ignored as a whole, so its action is neither run nor
    // kept, and `done` stays at 1.
    service->PlayMusic(AudioKey::Bgm_Fail, false, [&] { ++done; });
    StepSeconds(1, kDt);
    EXPECT_EQ(Recorder().CountOf(Kind::Play, "Bgm_Fail"), 1);
    EXPECT_FALSE(Music()->IsPlaying());  // silence: the ended track stays the current one
    EXPECT_EQ(done, 1);
}

TEST_F(SoundServiceTest, ATrackPlayedOnceRunsItsActionAtItsEndOnTheScaledClock) {
    Build();
    int done = 0;
    service->PlayMusic(AudioKey::Bgm_Complete, false, [&] { ++done; });
    StepFrames(1, kDt);
    ASSERT_NE(Recorder().Last(Kind::Play, "Bgm_Complete"), nullptr);
    EXPECT_FALSE(Recorder().Last(Kind::Play, "Bgm_Complete")->loop);
    engine::Time::SetTimeScale(0);
    // Two seconds of real time pass the end of the 0.5 s clip while the game clock stands still.
    StepSeconds(2, kDt);
    EXPECT_FALSE(Music()->IsPlaying());  // the sound ends on real time
    EXPECT_EQ(done, 0);                  // the wait does not
    engine::Time::SetTimeScale(1);
    // The wait is 0.5 s, or 32 frames of 1/64 s. The frame that started the track and the paused
    // frames add nothing, so 31 frames are too few and the next one runs the action.
    StepFrames(31, kDt);
    EXPECT_EQ(done, 0);
    StepFrames(1, kDt);
    EXPECT_EQ(done, 1);
    StepSeconds(2, kDt);
    EXPECT_EQ(done, 1);
}

TEST_F(SoundServiceTest, ANewTrackBeforeTheEndDropsTheCompletionAction) {
    Build();
    int done = 0;
    service->PlayMusic(AudioKey::Bgm_Complete, false, [&] { ++done; });
    // Ten of the 32 frames, so the wait for the end is still under way when the next track is
    // requested.
    StepFrames(10, kDt);
    service->PlayMusic(AudioKey::Bgm_Lobby);
    StepSeconds(2, kDt);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Recorder().CountOf(Kind::Stop, "Bgm_Complete"), 1);
    EXPECT_TRUE(Music()->IsPlaying());
}

TEST_F(SoundServiceTest, MutedMusicDropsRequestsAndUnmutingStartsNothing) {
    Build();
    service->SetMusicMute(true);
    service->PlayMusic(AudioKey::Bgm_Lobby);
    StepFrames(4, kDt);
    service->SetMusicMute(false);
    StepFrames(4, kDt);
    EXPECT_TRUE(Recorder().Played().empty());
    EXPECT_EQ(Music()->Clip(), nullptr);
    // The dropped request did not become the current track. If it had, this one would be ignored
    // as a repeat.
    service->PlayMusic(AudioKey::Bgm_Lobby);
    StepFrames(1, kDt);
    EXPECT_EQ(Recorder().Played(), std::vector<std::string>{"Bgm_Lobby"});
}

TEST_F(SoundServiceTest, StopMusicStopsAndForgetsTheTrack) {
    Build();
    service->PlayMusic(AudioKey::Bgm_Lobby);
    StepFrames(2, kDt);
    service->StopMusic();
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_EQ(Music()->Clip(), nullptr);
    // The same key is accepted again because StopMusic cleared the current track; without that the
    // call would count as a repeat and stay silent.
    service->PlayMusic(AudioKey::Bgm_Lobby);
    EXPECT_EQ(Recorder().CountOf(Kind::Play, "Bgm_Lobby"), 2);  // cached now: plays within the call
}

TEST_F(SoundServiceTest, AnEffectPlaysAtTheEffectsVolumeTimesItsOwn) {
    // Stored before Build, because a wake is when the service picks its settings up.
    store.SetFloat(SoundService::SFX_VOL_KEY, 0.8f);
    Build();
    service->PlaySFX(AudioKey::Sfx_DayCau, true, 0.5f);
    StepFrames(1, kDt);
    const AudioCall* play = Recorder().Last(Kind::Play, "Sfx_DayCau");
    ASSERT_NE(play, nullptr);
    // The effects volume of 0.8 times the 0.5 of the call.
    EXPECT_FLOAT_EQ(play->volume, 0.4f);
    EXPECT_TRUE(play->loop);
    EXPECT_EQ(Pool(0)->Clip()->GetName(), "Sfx_DayCau");
}

TEST_F(SoundServiceTest, TheEleventhEffectTakesTheFirstSourceBackAndCutsIt) {
    Build();
    Preload();
    service->PlaySFX(AudioKey::Sfx_DayCau, true);
    // Together with the reel these fill all ten sources. No frame is stepped, so even the 0.25 s
    // clips are still playing when the next effect comes.
    for (int i = 1; i < 10; ++i) service->PlaySFX(AudioKey::Sfx_Button);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Pool(i)->IsPlaying()) << i;
    // With each source busy the turn comes back to source 0, whose looping reel is stopped to make
    // room. The request after it moves on to source 1.
    service->PlaySFX(AudioKey::Sfx_Sell);
    EXPECT_EQ(Pool(0)->Clip()->GetName(), "Sfx_Sell");
    EXPECT_EQ(Recorder().CountOf(Kind::Stop, "Sfx_DayCau"), 1);
    service->PlaySFX(AudioKey::Sfx_Sell);
    EXPECT_EQ(Pool(1)->Clip()->GetName(), "Sfx_Sell");
    EXPECT_EQ(AudioSourceCount(), 11);
}

TEST_F(SoundServiceTest, StopSfxStopsWhateverTheKeysLastSourcePlaysByThen) {
    Build();
    Preload();
    service->PlaySFX(AudioKey::Sfx_DayCau, true);
    for (int i = 1; i < 10; ++i) service->PlaySFX(AudioKey::Sfx_Button);
    service->PlaySFX(AudioKey::Sfx_Sell);  // takes source 0 from the reel
    // The service remembers a source for each key, not what that source plays now. Source 0 is
    // still the one noted for the reel, so Sfx_Sell is what stops.
    service->StopSFX(AudioKey::Sfx_DayCau);
    EXPECT_FALSE(Pool(0)->IsPlaying());
    EXPECT_EQ(Recorder().CountOf(Kind::Stop, "Sfx_Sell"), 1);
    service->StopSFX(AudioKey::Sfx_Buy);  // never played: nothing
    EXPECT_TRUE(Pool(1)->IsPlaying());
}

TEST_F(SoundServiceTest, AStopWhileTheClipLoadsCancelsThePendingPlay) {
    Build();
    service->PlaySFX(AudioKey::Sfx_DayCau, true);  // not cached yet
    // The play has no source yet, so there is nothing to silence; the stop has to reach the
    // waiting request itself.
    service->StopSFX(AudioKey::Sfx_DayCau);
    StepSeconds(1, kDt);
    EXPECT_EQ(Recorder().CountOf(Kind::Play, "Sfx_DayCau"), 0);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Pool(i)->IsPlaying());

    // Only the plays requested before the stop are cancelled.
    service->PlaySFX(AudioKey::Sfx_DayCau, true);
    // The clip is cached by now, so it plays within the call. It gets source 0, which shows that
    // the cancelled request used up no source.
    EXPECT_TRUE(Pool(0)->IsPlaying());
    service->StopSFX(AudioKey::Sfx_DayCau);
    EXPECT_FALSE(Pool(0)->IsPlaying());
}

TEST_F(SoundServiceTest, ASecondInitializeAddsNoSecondSetOfSources) {
    Build();
    // The service was already initialised when it woke, so both calls here are repeats.
    service->Initialize();
    service->Initialize();
    EXPECT_EQ(AudioSourceCount(), 11);
    EXPECT_EQ(service->SfxPool().size(), 10u);
    Preload();
    service->PlaySFX(AudioKey::Sfx_Button);
    EXPECT_EQ(Pool(0)->Clip()->GetName(), "Sfx_Button");
}

TEST_F(SoundServiceTest, AMusicSourceSetAtDesignTimeIsKept) {
    Build();
    // The first service was needed only for the content that Build writes; it makes way for one
    // with a source of its own.
    engine::Destroy(object);
    StepFrames(1, kDt);
    {
        engine::World::ConstructionScope scope(world());
        object = engine::GameObject::Create("SoundService");
        auto* given = object->AddComponent<engine::AudioSource>();
        service = object->AddComponent<SoundService>();
        service->musicSource = given;
        service->sfxPoolSize = 3;
    }
    // The given source plus the three of the smaller pool; no second music source is added.
    EXPECT_EQ(AudioSourceCount(), 4);
    EXPECT_TRUE(Music()->Loop());
    // The given source was added to the object first, so it is the front one. Its loop flag was
    // set by the service, not by the test.
    EXPECT_EQ(Music(), object->GetComponents<engine::AudioSource>().front());
}

TEST_F(SoundServiceTest, ThePreloadWarnsOnceForEachKeyWithoutAClipAndLoadsTheRest) {
    // Without the broken clip, as a failed load would end the preload before the last key.
    Build(false);
    // 63 frames are just under a second, and nothing has been loaded by then. The next second is
    // enough for all the clips.
    StepFrames(63, kDt);
    EXPECT_EQ(service->Loader().CachedCount(), 0u);
    StepSeconds(1, kDt);
    EXPECT_EQ(service->Loader().CachedCount(), kClipSeconds.size());
    int warnings = 0;
    // The values include None, which has no clip and is warned about too. With 34 keys and 9 clips
    // that makes 25 warnings.
    for (AudioKey key : EnumValues<AudioKey>::Values) {
        const std::string line = "[AudioLoader] Missing audio key: " + AudioKeyName(key);
        const bool hasClip = kClipSeconds.contains(AudioKeyName(key));
        EXPECT_EQ(log().Count(line), hasClip ? 0 : 1) << line;
        warnings += !hasClip;
    }
    EXPECT_EQ(log().Count("[AudioLoader] Missing audio key:"), warnings);
    EXPECT_TRUE(Recorder().Calls().empty());  // loading plays nothing
}

TEST_F(SoundServiceTest, AFailedLoadEndsThePreloadAndIsTriedAgainOnRequest) {
    Build(true);
    StepSeconds(2, kDt);
    // Keys after the broken one (13) are left for their first request.
    EXPECT_EQ(service->Loader().Cached(AudioKey::Sfx_00_skill_01), nullptr);
    // The preload goes through the keys in order of value. Sfx_Sell (11) comes before the broken
    // key (13) and is cached; 14 has no clip and would have been warned about if its turn had
    // come.
    EXPECT_NE(service->Loader().Cached(AudioKey::Sfx_Sell), nullptr);
    EXPECT_EQ(log().Count("Missing audio key: Sfx_Char_Nga_Xuong_Nuoc"), 0);
    EXPECT_EQ(log().Count("Assets/Audio/Sfx_Char_Break_Line"), 1);

    // A failed load is not remembered as final, so this request tries the file again and logs a
    // second failure.
    service->PlaySFX(AudioKey::Sfx_Char_Break_Line);
    StepFrames(2, kDt);
    EXPECT_EQ(log().Count("Assets/Audio/Sfx_Char_Break_Line"), 2);
    EXPECT_EQ(service->Loader().Cached(AudioKey::Sfx_Char_Break_Line), nullptr);
    EXPECT_FALSE(Pool(0)->IsPlaying());
    service->PlaySFX(AudioKey::Sfx_00_skill_01);
    StepFrames(1, kDt);
    // The failed request took no source, so this effect still gets the first one.
    EXPECT_EQ(Pool(0)->Clip()->GetName(), "Sfx_00_skill_01");
}

TEST_F(SoundServiceTest, AKeyWithoutAClipWarnsAndPlaysNothing) {
    Build();
    service->PlaySFX(AudioKey::Sfx_Buy);
    service->PlayMusic(AudioKey::None);
    // Two frames end well before the preload begins, so each warning counted below comes from a
    // request and not from the preload.
    StepFrames(2, kDt);
    EXPECT_EQ(log().Count("[AudioLoader] Missing audio key: Sfx_Buy"), 1);
    EXPECT_EQ(log().Count("[AudioLoader] Missing audio key: None"), 1);
    EXPECT_TRUE(Recorder().Calls().empty());
}

TEST_F(SoundServiceTest, MutedEffectsDropRequestsButLetPlayingOnesGoOn) {
    Build();
    Preload();
    service->PlaySFX(AudioKey::Sfx_DayCau, true);
    service->SetSfxMute(true);
    service->PlaySFX(AudioKey::Sfx_Button);
    StepFrames(2, kDt);
    EXPECT_TRUE(Pool(0)->IsPlaying());
    EXPECT_EQ(Recorder().CountOf(Kind::Play, "Sfx_Button"), 0);
    service->SetSfxMute(false);
    service->PlaySFX(AudioKey::Sfx_Button);
    // The effect dropped while muted used up no source: this one gets source 1, right after the
    // reel.
    EXPECT_EQ(Pool(1)->Clip()->GetName(), "Sfx_Button");
}

TEST_F(SoundServiceTest, WithoutADatabaseNothingPlaysAndNothingIsWarned) {
    Build();
    // Taken away before the first frame, so the preload finds no database either. The two seconds
    // below reach past the time it would start.
    service->SetDatabase(nullptr);
    service->PlayMusic(AudioKey::Bgm_Lobby);
    service->PlaySFX(AudioKey::Sfx_Button);
    StepSeconds(2, kDt);
    EXPECT_TRUE(Recorder().Calls().empty());
    EXPECT_EQ(service->Loader().CachedCount(), 0u);
    EXPECT_FALSE(log().Contains("Missing audio key"));
}

// Requests sounds from its Update, then destroys the service in the same frame, as a scene change would.
class LastRequests : public engine::Component {
public:
    SoundService* service = nullptr;

protected:
    void Update() override {
        // Null until the test assigns it after adding the component, and null again once the
        // requests have been made.
        if (!service) return;
        service->PlaySFX(AudioKey::Sfx_DayCau, true);
        // Running this action at all fails the test. Neither clip is cached, so both loads are
        // still pending when the service is destroyed.
        service->PlayMusic(AudioKey::Bgm_Fail, false,
                           [] { ADD_FAILURE() << "the action outlived the service"; });
        engine::Destroy(service->GetGameObject());
        // Cleared so that the next Update does not call into the destroyed service.
        service = nullptr;
    }
};

TEST_F(SoundServiceTest, DestroyedWhileItsClipsLoadItLeavesNoWorkBehind) {
    Build();
    engine::GameObject::Create("Caller")->AddComponent<LastRequests>()->service = service;
    StepSeconds(2, kDt);
    EXPECT_TRUE(Recorder().Played().empty());
    // The service takes itself out of the locator when it is destroyed.
    EXPECT_EQ(ServiceLocator::TryGet<ISoundService>(), nullptr);
}

TEST_F(SoundServiceTest, ACompletionActionDoesNotOutliveTheService) {
    Build();
    service->PlayMusic(AudioKey::Bgm_Fail, false, [] { ADD_FAILURE() << "the action outlived the service"; });
    // This frame starts the track, so here the wait for its end is cut off, not the load as in the
    // test above.
    StepFrames(1, kDt);
    ASSERT_TRUE(Music()->IsPlaying());
    engine::Destroy(object);
    // Well past the 0.5 s of the clip, when the action would have run.
    StepSeconds(2, kDt);
}

}  // namespace
