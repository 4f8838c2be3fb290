/*
 * Runs start-up as one coroutine begun in Awake, while Update goes on ticking between its waits.
 * The two share dataUser and dataGame, which stay null until StartUp makes them, so Update tests
 * each one before use. Content services enter the registry one after another, and the scene
 * services and the first loader run after all of them are in place.
 */
#include "framework/Services/ServicesBootstrap.h"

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
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/LoadScene/LoadingInitialGame.h"
#include "framework/Services/IInitializable.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Vibrate/VibrateService.h"

namespace {

// Creates a content service, waits for its database, then registers it under its interface.
template <typename Interface, typename Service>
engine::Task<> RegisterAfterLoad() {
    auto service = std::make_shared<Service>();
    co_await service->LoadDatabaseIfNeeded();
    // Registered after the wait, so nobody can find the service while its database is still
    // loading; until then Get<Interface>() throws. The pointer is converted to Interface first
    // because the registry casts its void pointer straight back to that type.
    ServiceLocator::Register<Interface>(std::shared_ptr<Interface>(service));
}

}  // namespace

void ServicesBootstrap::Awake() {
    engine::StartRoutine(this, [this]() { return StartUp(); });
}

engine::Task<> ServicesBootstrap::StartUp() {
    // 1-2
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetScreenNeverSleeps(true);
    // The object has to outlive the Loading scene: this routine is still waiting when the lobby
    // comes in, and Update runs for the rest of the game.
    engine::DontDestroyOnLoad(GetGameObject());
    // 3
    ServiceLocator::Register<IDataCoin>(std::make_shared<DataCoin>());
    // 4-7: one database at a time
    co_await RegisterAfterLoad<IDataCharacter, DataCharacter>();
    co_await RegisterAfterLoad<IDataRod, DataRod>();
    co_await RegisterAfterLoad<IDataFish, DataFish>();
    co_await RegisterAfterLoad<IDataMap, DataMap>();
    // 8
    auto user = std::make_shared<DataUser>();
    // The concrete pointer is kept beside the registry entry, so Update needs no look-up each
    // frame.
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
        // A listed object that no longer exists is passed over, and the rest are still
        // initialised.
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
    engine::Localization::SetCurrentLanguage(
        engine::Localization::SystemLanguage() == "Vietnamese" ? "Vietnamese" : "English");
    // Set last, so StartUpFinished() stays false while the first loader is still working.
    startUpFinished_ = true;
}

void ServicesBootstrap::Update() {
    // Developer keys of a hardware keyboard.
    if (engine::Input::GetKey("V")) engine::Localization::SetCurrentLanguageCode("vi");
    if (engine::Input::GetKey("E")) engine::Localization::SetCurrentLanguageCode("en");

    if (dataGame) {
        engine::DateTime now = engine::WallClock::Current().LocalNow();
        if (now >= dataGame->GetTimeToResetShowRewardAdsSellFish()) dataGame->ResetShowRewardAdsSellFish();
        now = engine::WallClock::Current().LocalNow();
        if (now >= dataGame->GetTimeToResetShowPopupRemoveAds()) dataGame->ResetCountShowPopupRemoveAds();
    }
    if (dataUser) {
        // The timer is tested before the frame's time is added. With frames of 0.25 s, four frames
        // bring it to 1 and the fifth does the check and starts again from 0.
        if (timeCountRegenStamina >= 1) {
            dataUser->CheckStaminaRegen();
            timeCountRegenStamina = 0;
        } else {
            timeCountRegenStamina += engine::Time::DeltaTime();
        }
    }
}

void ServicesBootstrap::OnDestroy() {
    // Empties the whole table, including entries that other objects registered, so a later Get
    // throws.
    ServiceLocator::ClearAll();
}

void ServicesBootstrap::TestAddCoin(int64_t coinAdd) {
    ServiceLocator::Get<IDataCoin>()->AddCoin(coinAdd, false);
}

void ServicesBootstrap::TestAddXp(int xpAdd) {
    ServiceLocator::Get<IDataUser>()->AddXp(xpAdd, false);
}

bool ServicesBootstrap::CanShowRewardAdsSellFish() {
    // This hook and the three below use dataGame directly, so they need step 10 to have run.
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
