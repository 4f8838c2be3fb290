#pragma once
// Shared by the reward, rate-us, break and no-internet popup tests: the real coin, user, fish, rod and game
// services over a memory store, the game's own content and terms, a manual wall clock, a sound service
// that records its effects, and the ad facade's record of requests.
#include <memory>
#include <string>
#include <vector>

#include "data/Services/DataCoin.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataGame.h"
#include "data/Services/DataRod.h"
#include "data/Services/DataUser.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/store/MemoryStore.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Text.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "monetisation/Ads/AdsManager.h"
#include "support/WorldFixture.h"

namespace rewardtest {

inline constexpr float kDt = 1.0f / 64.0f;

class RecordingSound : public ISoundService {
public:
    std::vector<AudioKey> sfx;
    void PlayMusic(AudioKey, bool, engine::Action) override {}
    void StopMusic() override {}
    void SetMusicMute(bool) override {}
    void SetMusicVolume(float) override {}
    bool IsMusicMuted() const override { return false; }
    void PlaySFX(AudioKey key, bool, float) override { sfx.push_back(key); }
    void StopSFX(AudioKey) override {}
    void SetSfxMute(bool) override {}
    void SetSfxVolume(float) override {}
    bool IsSfxMuted() const override { return false; }
};

class RewardFixture : public testing_support::WorldFixture {
protected:
    RewardFixture() {
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::KeyValueStore::SetCurrent(&store);
        engine::WallClock::SetCurrent(&clock);
        engine::Application::ResetForTests();
        engine::Localization::Reset();
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        engine::Localization::SetCurrentLanguage("English");

        ServiceLocator::Register<IDataCoin>(dataCoin);
        ServiceLocator::Register<IDataUser>(dataUser);
        ServiceLocator::Register<IDataFish>(dataFish);
        ServiceLocator::Register<IDataRod>(dataRod);
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<ISoundService>(sound);
        engine::Task<bool> fish = dataFish->LoadDatabaseIfNeeded();
        engine::Task<bool> rods = dataRod->LoadDatabaseIfNeeded();
        for (int i = 0; i < 10 && !(fish.IsDone() && rods.IsDone()); ++i) StepFrames(1);
        EXPECT_TRUE(fish.IsDone() && fish.Result());
        EXPECT_TRUE(rods.IsDone() && rods.Result());
    }
    ~RewardFixture() override {
        world_.reset();
        EventBus::ClearAll();
        ServiceLocator::ClearAll();
        engine::Localization::Reset();
        engine::Application::ResetForTests();
        engine::WallClock::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    // Builds a popup from its template and opens it as the popup service does; the next frame starts it.
    template <typename T>
    T* Open(T*& popup) {
        if (!popup) {
            popup = T::CreateTemplate()->template Instantiate<T>();
            popup->Init(nullptr, [this] { ++closeCalls; });
        }
        popup->Show(true);
        StepFrames(1);
        return popup;
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }
    bool HasErrors() const { return log_->Contains(engine::LogLevel::Error, ""); }

    engine::MemoryStore store;
    engine::ManualWallClock clock;
    std::shared_ptr<DataCoin> dataCoin = std::make_shared<DataCoin>();
    std::shared_ptr<DataUser> dataUser = std::make_shared<DataUser>();
    std::shared_ptr<DataFish> dataFish = std::make_shared<DataFish>();
    std::shared_ptr<DataRod> dataRod = std::make_shared<DataRod>();
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    int closeCalls = 0;  // the close callback handed to every popup opened here
};

}  // namespace rewardtest
