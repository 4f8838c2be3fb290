#pragma once
// Shared by the scene-flow tests: recording stand-ins for the services the lobby and the main game talk
// to, a game-state service on a memory store, and a fixture that registers them. The stand-ins write what
// they are asked into one journal, so a test can check the order of a scene's start steps.
#include <memory>
#include <string>
#include <vector>

#include "data/Services/DataCoin.h"
#include "data/Services/DataGame.h"
#include "data/Services/DataUser.h"
#include "data/Services/IDataMap.h"
#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/IInitializable.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "gameplay/SceneFlow/IMapCharacter.h"
#include "monetisation/Pacing/IMonetService.h"
#include "support/FakeDataMap.h"
#include "support/FakePopups.h"
#include "support/FakeSound.h"
#include "support/WorldFixture.h"

namespace sceneflow_test {

inline constexpr float kDt = 1.0f / 64.0f;

using Journal = std::vector<std::string>;

// Uncovers like the real service: StopTransition returns its delay plus 0.5 s and the screen counts as
// uncovered once that time has passed.
class FakeTransition : public ITransitionService {
public:
    explicit FakeTransition(Journal& journal) : journal_(journal) {}

    float StartTransition(TypeLoading kind, engine::Action, engine::Action, float startDelay) override {
        journal_.push_back("StartTransition " + std::to_string(static_cast<int>(kind)));
        uncoveredAt = -1;
        return 0.5f + startDelay;
    }
    float StopTransition(TypeLoading, engine::Action, engine::Action, float startDelay) override {
        journal_.push_back("StopTransition " + Seconds(startDelay));
        stopDelays.push_back(startDelay);
        uncoveredAt = engine::Time::Now() + startDelay + 0.5;
        return startDelay + 0.5f;
    }
    bool IsLoadingDone() override { return uncoveredAt >= 0 && engine::Time::Now() + 1e-6 >= uncoveredAt; }

    static std::string Seconds(float s) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", s);
        return text;
    }

    std::vector<float> stopDelays;
    double uncoveredAt = -1;  // -1: covered

private:
    Journal& journal_;
};

class FakeMonetService : public IMonetService {
public:
    void StartService() override {}
    void OnShowReward() override {}
    void OnShowInter(TypeAdsInter) override {}
    bool CheckCanShowInterTrigger() override { return false; }
    bool CheckCanShowInterAuto() override { return false; }
    void AddBreakLineCatchFish() override {}
    void CatchFishDone() override { ++catches; }
    int GetNumberCatchFishDone() override { return catches; }

    int catches = 0;
};

class FakeSceneService : public ISceneService {
public:
    struct Request {
        TypeScene scene;
        TypeLoading loading;
        bool additive;
        double time;
    };
    explicit FakeSceneService(Journal& journal) : journal_(journal) {}

    engine::Task<std::shared_ptr<engine::SceneLoadOperation>> LoadSceneAsync(TypeScene typeScene,
                                                                             TypeLoading typeLoading,
                                                                             bool additive) override {
        journal_.push_back(std::string("LoadScene ") + SceneNameOf(typeScene) + " " +
                           std::to_string(static_cast<int>(typeLoading)));
        requests.push_back({typeScene, typeLoading, additive, engine::Time::Now()});
        co_return nullptr;
    }
    engine::Task<std::shared_ptr<engine::SceneLoadOperation>> ReloadSceneAsync() override {
        co_return nullptr;
    }
    engine::Task<> UnloadSceneAsync(TypeScene) override { co_return; }

    std::vector<Request> requests;

private:
    Journal& journal_;
};

// A scene object's initialisable, or a map's fishing controller: writes "<name>.Initialize".
class RecordingInitializable : public engine::Component, public IInitializable {
public:
    void Initialize() override { journal->push_back(GetName() + ".Initialize"); }
    Journal* journal = nullptr;
};

// A character on a map: writes "<name>.Initialize" and "<name>.InitDataMap <spawn> <joystick>".
class RecordingCharacter : public engine::Component, public IInitializable, public IMapCharacter {
public:
    void Initialize() override { journal->push_back(GetName() + ".Initialize"); }
    void InitDataMap(engine::Transform* posSqawn, engine::Joystick* joystick) override;
    Journal* journal = nullptr;
};

class SceneFlowFixture : public testing_support::WorldFixture {
protected:
    SceneFlowFixture();
    ~SceneFlowFixture() override;

    void RegisterAll();

    Journal journal;
    engine::MemoryStore store;
    engine::ManualWallClock clock;
    DataGame dataGame;
    DataCoin dataCoin;
    DataUser dataUser;
    FakeTransition transition{journal};
    testing_support::FakePopups popups{journal};
    testing_support::FakeSound sound{journal};
    FakeMonetService monet;
    FakeSceneService scenes{journal};
    testing_support::FakeDataMap maps{journal};
};

}  // namespace sceneflow_test
