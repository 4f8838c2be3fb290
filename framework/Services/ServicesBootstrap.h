#pragma once
// The start-up sequence of the "Loading" scene: fills the service registry in a fixed order, waits for
// each content database, initialises the listed scene services, waits for the first loader to bring
// the lobby in, then sets the language. For the rest of the run it does the daily resets of two
// pacing counters and the stamina tick, every frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/time/DateTime.h"

class LoadingInitialGame;
class DataGame;
class DataUser;

class ServicesBootstrap : public engine::Component {
public:
    // Design-time fields.
    std::vector<engine::Ref<engine::GameObject>>
        objInitializables;  // their IInitializable components run in step 11
    engine::Ref<LoadingInitialGame> loadingInitialGame;

    // Developer hooks.
    void TestAddCoin(int64_t coinAdd);
    void TestAddXp(int xpAdd);
    bool CanShowRewardAdsSellFish();
    void SetShowRewardAdsSellFish();
    void ResetShowRewardAdsSellFish();
    engine::DateTime GetTimeToResetShowRewardAdsSellFish();

    bool StartUpFinished() const { return startUpFinished_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> StartUp();

    std::shared_ptr<DataGame> dataGame;  // set in step 10
    std::shared_ptr<DataUser> dataUser;  // set in step 8
    float timeCountRegenStamina = 0;
    bool startUpFinished_ = false;
};
