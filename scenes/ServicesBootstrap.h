#pragma once
// The start-up sequence of the "Loading" scene: fills the service registry in a fixed order, waits for
// each content database, initialises the listed scene services, waits for the first loader to bring
// the lobby in, then sets the language (unless the player chose one with the developer keys meanwhile).
// For the rest of the run it does the daily resets of two pacing counters and the stamina tick, every
// frame.
//
// It is the composition root of the services: it builds the concrete data and framework services and
// registers each under its interface, so it lives here, where every layer is in view; framework keeps only
// the registry (ServiceLocator).
//
// An error of any step (a content database or the popup table that cannot be read, a missing service) ends
// start-up at that step: it is logged, nothing after it runs, the loading screen shows it and StartUpError()
// holds it, so that a headless run can exit with it.
#include <cstdint>
#include <memory>
#include <string>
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
    // Set by the scene's builder when content it was built from cannot be read (the popup table): start-up
    // stops with it at the database steps.
    std::string sceneContentError;

    // Developer hooks.
    void TestAddCoin(int64_t coinAdd);
    void TestAddXp(int xpAdd);
    bool CanShowRewardAdsSellFish();
    void SetShowRewardAdsSellFish();
    void ResetShowRewardAdsSellFish();
    engine::DateTime GetTimeToResetShowRewardAdsSellFish();

    bool StartUpFinished() const { return startUpFinished_; }
    // Why start-up stopped in this run; empty while it runs or once it has finished.
    static const std::string& StartUpError() { return startUpError; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> RunStartUp();
    engine::Task<> StartUp();
    void FailStartUp(const std::string& error);

    std::shared_ptr<DataGame> dataGame;  // set in step 10
    std::shared_ptr<DataUser> dataUser;  // set in step 8
    float timeCountRegenStamina = 0;
    bool startUpFinished_ = false;
    bool languageChosenByPlayer_ = false;  // with V or E
    static inline std::string startUpError;
};
