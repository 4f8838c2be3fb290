#pragma once
// Shared by the reward, rate-us, break and no-internet popup tests: the screen fixture with the real coin,
// user, fish, rod and game services and the game's own content; the ad facade keeps its record of requests.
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
#include "support/ScreenFixture.h"

namespace rewardtest {

inline constexpr float kDt = 1.0f / 64.0f;

using testing_support::FakeSound;

class RewardFixture : public testing_support::ScreenFixture {
protected:
    RewardFixture() {
        ServiceLocator::Register<IDataCoin>(dataCoin);
        ServiceLocator::Register<IDataUser>(dataUser);
        ServiceLocator::Register<IDataFish>(dataFish);
        ServiceLocator::Register<IDataRod>(dataRod);
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<ISoundService>(sound);
        engine::Task<bool> fish = dataFish->LoadDatabaseIfNeeded();
        engine::Task<bool> rods = dataRod->LoadDatabaseIfNeeded();
        AwaitLoads({&fish, &rods});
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

    engine::ManualWallClock& clock = wallClock;
    std::shared_ptr<DataCoin> dataCoin = std::make_shared<DataCoin>();
    std::shared_ptr<DataUser> dataUser = std::make_shared<DataUser>();
    std::shared_ptr<DataFish> dataFish = std::make_shared<DataFish>();
    std::shared_ptr<DataRod> dataRod = std::make_shared<DataRod>();
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    int closeCalls = 0;  // the close callback handed to every popup opened here
};

}  // namespace rewardtest
