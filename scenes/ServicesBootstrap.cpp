/*
 * Runs the game's start-up as one coroutine begun in Awake, then does small upkeep each frame.
 * RunStartUp wraps StartUp, so an exception thrown by a step becomes one message, which
 * FailStartUp keeps, logs and passes to the loading screen. StartUp registers the data services
 * before the scene's initializables and the first loader run. dataUser and dataGame also act as
 * switches for Update: the upkeep of each begins as soon as it is set, even while start-up still
 * waits on a later step.
 */
#include "scenes/ServicesBootstrap.h"

#include <stdexcept>
#include <string>

#include "data/Services/DataCharacter.h"
#include "data/Services/DataCoin.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataGame.h"
#include "data/Services/DataMap.h"
#include "data/Services/DataRod.h"
#include "data/Services/DataUser.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/task/Routine.h"
#include "engine/task/TaskCanceled.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/LoadScene/LoadingInitialGame.h"
#include "framework/Services/IInitializable.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Vibrate/VibrateService.h"

namespace {

// Creates a content service, waits for its database, then registers it under its interface. A database
// that cannot be loaded (its load logs why) ends start-up: nothing is registered and the error names it.
template <typename Interface, typename Service>
engine::Task<> RegisterAfterLoad(const char* address) {
    auto service = std::make_shared<Service>();
    const bool loaded = co_await service->LoadDatabaseIfNeeded();
    if (!loaded)
        throw std::runtime_error(std::string("the content database \"") + address + "\" cannot be loaded");
    // Registering comes last, so a lookup cannot reach the service while its database is still
    // loading.
    ServiceLocator::Register<Interface>(std::shared_ptr<Interface>(service));
}

}  // namespace

void ServicesBootstrap::Awake() {
    // The message is static and outlives the component, so a new run has to drop what an earlier
    // one left.
    startUpError.clear();
    engine::StartRoutine(this, [this]() { return RunStartUp(); });
}

engine::Task<> ServicesBootstrap::RunStartUp() {
    // An error of any step ends start-up there: nothing after it runs, and nothing retries.
    std::string error;
    try {
        engine::Task<> steps = StartUp();
        co_await steps;
        co_return;
    } catch (const engine::TaskCanceled&) {
        // Cancellation is not a failed start-up: it leaves this coroutine without a message in the
        // log or on the loading screen.
        throw;
    } catch (const std::exception& e) {
        error = e.what();
    }
    FailStartUp(error);
}

// Stores and logs the text first, so the failure is recorded even when there is no loader to show
// it.
void ServicesBootstrap::FailStartUp(const std::string& error) {
    startUpError = "Start-up stopped: " + error;
    engine::Log::Error("ServicesBootstrap: " + startUpError);
    if (LoadingInitialGame* loader = loadingInitialGame.Get()) loader->ShowStartUpError(startUpError);
}

engine::Task<> ServicesBootstrap::StartUp() {
    // 1-2
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetScreenNeverSleeps(true);
    // Has to come before the loader brings in the lobby: if this object went away with its scene,
    // OnDestroy would empty the registry.
    engine::DontDestroyOnLoad(GetGameObject());
    // 3
    ServiceLocator::Register<IDataCoin>(std::make_shared<DataCoin>());
    // 4-7: one database at a time, after the popup table the scene was built with
    if (!sceneContentError.empty()) throw std::runtime_error(sceneContentError);
    co_await RegisterAfterLoad<IDataCharacter, DataCharacter>(DataCharacter::ADDRESS_CHARACTER_DB);
    co_await RegisterAfterLoad<IDataRod, DataRod>(DataRod::ADDRESS_ROD_DB);
    co_await RegisterAfterLoad<IDataFish, DataFish>(DataFish::ADDRESS_FISH_DB);
    co_await RegisterAfterLoad<IDataMap, DataMap>(DataMap::ADDRESS_MAP_DB);
    // 8
    auto user = std::make_shared<DataUser>();
    dataUser = user;
    ServiceLocator::Register<IDataUser>(std::shared_ptr<IDataUser>(user));
    // 9
    ServiceLocator::Register<IVibrateService>(std::make_shared<VibrateService>());
    // 10
    auto game = std::make_shared<DataGame>();
    dataGame = game;
    ServiceLocator::Register<IDataGame>(std::shared_ptr<IDataGame>(game));
    game->CheckRemoveAds();
    // 11
    for (auto& ref : objInitializables) {
        engine::GameObject* object = ref.Get();
        if (!object) continue;
        for (IInitializable* initializable : object->GetComponents<IInitializable>())
            initializable->Initialize();
    }
    // 12
    if (!loadingInitialGame) throw std::runtime_error("ServicesBootstrap: no first loader is set");
    co_await loadingInitialGame->Initialize();
    // 13-15
    engine::Log::Info("ServicesBootstrap: All services registered.");
    objInitializables.clear();
    // A language the player chose with the developer keys meanwhile stays.
    if (!languageChosenByPlayer_)
        engine::Localization::SetCurrentLanguage(
            engine::Localization::SystemLanguage() == "Vietnamese" ? "Vietnamese" : "English");
    startUpFinished_ = true;
}

void ServicesBootstrap::Update() {
    // Developer keys of a hardware keyboard.
    if (engine::Input::GetKey("V") && engine::Localization::SetCurrentLanguageCode("vi"))
        languageChosenByPlayer_ = true;
    // When V and E come in the same frame, E is handled last and English stays. A key counts as
    // the player's choice only if the language switch succeeded.
    if (engine::Input::GetKey("E") && engine::Localization::SetCurrentLanguageCode("en"))
        languageChosenByPlayer_ = true;

    if (dataGame) {
        engine::DateTime now = engine::WallClock::Current().LocalNow();
        if (now >= dataGame->GetTimeToResetShowRewardAdsSellFish()) dataGame->ResetShowRewardAdsSellFish();
        now = engine::WallClock::Current().LocalNow();
        if (now >= dataGame->GetTimeToResetShowPopupRemoveAds()) dataGame->ResetCountShowPopupRemoveAds();
    }
    if (dataUser) {
        // The frame that makes the check adds no time of its own. With frames of 0.25 s, four
        // bring the count to 1.0, and the fifth checks and starts again from 0.
        if (timeCountRegenStamina >= 1) {
            dataUser->CheckStaminaRegen();
            timeCountRegenStamina = 0;
        } else {
            timeCountRegenStamina += engine::Time::DeltaTime();
        }
    }
}

void ServicesBootstrap::OnDestroy() {
    ServiceLocator::ClearAll();
}

void ServicesBootstrap::TestAddCoin(int64_t coinAdd) {
    ServiceLocator::Get<IDataCoin>()->AddCoin(coinAdd, false);
}

void ServicesBootstrap::TestAddXp(int xpAdd) {
    ServiceLocator::Get<IDataUser>()->AddXp(xpAdd, false);
}

// This hook and the three below need dataGame, which is set from step 10 on.
bool ServicesBootstrap::CanShowRewardAdsSellFish() {
    return dataGame->CanShowRewardAdsSellFish();
}

void ServicesBootstrap::SetShowRewardAdsSellFish() {
    dataGame->SetShowRewardAdsSellFish();
}

void ServicesBootstrap::ResetShowRewardAdsSellFish() {
    dataGame->ResetShowRewardAdsSellFish();
}

engine::DateTime ServicesBootstrap::GetTimeToResetShowRewardAdsSellFish() {
    return dataGame->GetTimeToResetShowRewardAdsSellFish();
}
