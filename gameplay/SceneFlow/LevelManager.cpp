/*
 * Runs the start of the main game as one routine: it fetches the services, initialises the listed
 * objects, builds the map and uncovers the screen. InitMap reports failure by throwing; StartLevel
 * logs the exception and takes the way back to the lobby instead. The service pointers fetched at
 * the top are shared by the later steps, and the optional ones may stay null.
 */
#include "gameplay/SceneFlow/LevelManager.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/task/TaskCanceled.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/IInitializable.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "gameplay/SceneFlow/RemoveAdsOffer.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Pacing/IMonetService.h"

namespace {

// The registry's entry, or null with the error logged: the main game goes on without it.
template <typename T>
T* OptionalService(const char* what) {
    T* service = ServiceLocator::TryGet<T>();
    if (!service) engine::Log::Error(std::string("LevelManager: no ") + what + " is registered");
    return service;
}

}  // namespace

void LevelManager::Start() {
    engine::StartRoutine(this, [this] { return StartLevel(); });
}

engine::Task<> LevelManager::StartLevel() {
    // Carries the outcome out of the try block, because C++ does not allow co_await inside a catch
    // handler and ReturnToLobby has to be awaited.
    bool started = false;
    try {
        dataGame = ServiceLocator::Get<IDataGame>();
        dataMap = ServiceLocator::Get<IDataMap>();
        transitionService = ServiceLocator::Get<ITransitionService>();
        soundService = OptionalService<ISoundService>("sound service");
        popupSerive = OptionalService<IPopupSerive>("popup service");
        if (popupSerive) popupSerive->RegisterCamera(engine::Camera::Main());
        monetService = OptionalService<IMonetService>("ad-pacing service");

        // Comes before InitMap, so the listed objects are initialised by the time the map is
        // wired. Empty entries are skipped.
        for (const engine::Ref<engine::GameObject>& ref : inits) {
            engine::GameObject* object = ref.Get();
            if (!object) continue;
            for (IInitializable* initializable : object->GetComponents<IInitializable>())
                initializable->Initialize();
        }
        co_await InitMap();
        started = true;
    } catch (const engine::TaskCanceled&) {
        // A cancelled routine is not a failed start; handled as one, it would log an error and
        // load the lobby.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LevelManager: the main game cannot start: ") + e.what() +
                           "; returning to the lobby");
    }
    if (!started) {
        co_await ReturnToLobby();
        co_return;
    }

    float startDelay = kLaterEntryDelay;
    // Reached only with the map up, so an entry that failed does not use up the longer first
    // delay.
    if (!dataGame->IsInitialLoadGamePlay()) {
        dataGame->SetIsInitialLoadGamePlay(true);
        startDelay = kFirstEntryDelay;
    }
    const float uncovering =
        transitionService->StopTransition(TypeLoading::LobbyToInGame, nullptr, nullptr, startDelay);
    if (soundService) soundService->PlayMusic(AudioKey::Bgm_Main, true);
    AdsManager::Instance()->ShowBanner();
    // The offer needs the screen uncovered, which it is only once the uncovering has finished.
    co_await engine::Delay(uncovering);
    CheckShowPopupRemoveAds();
}

engine::Task<> LevelManager::InitMap() {
    // InitMap is public and can be called before StartLevel has fetched the services. As it is a
    // coroutine, the exception reaches the caller at its co_await.
    if (!dataGame || !dataMap)
        throw std::logic_error("LevelManager: InitMap before the services were fetched");
    const int currentMap = dataGame->GetCurrentMap();
    engine::AsyncOperation<engine::Ref<engine::GameObject>> load = dataMap->LoadMap(currentMap);
    co_await load;
    const std::string what = "map " + std::to_string(currentMap);
    engine::GameObject* map = load.Result().Get();
    // The object is tested as well as the success flag, since the Ref can be empty. The message
    // reads "map 3 failed to load", followed by the loader's reason if it gave one.
    if (!load.Succeeded() || !map) {
        const std::string reason = load.Error().empty() ? "" : ": " + load.Error();
        throw std::runtime_error(what + " failed to load" + reason);
    }
    MapManager* manager = map->GetComponent<MapManager>();
    if (!manager) {
        // The map already stands in the scene at this point, so it is removed before the start is
        // given up.
        engine::Destroy(map);
        throw std::runtime_error(what + " (" + map->GetName() + ") has no MapManager at its root");
    }
    // Stored before Init, so GetMapManager already answers for code that runs during the wiring.
    mapManager = manager;
    manager->Init();
}

// Can run with the fetches half done: if a data service was missing, StartLevel never got to the
// transition service, so it is looked up here.
engine::Task<> LevelManager::ReturnToLobby() {
    // The map-title panel is faded out first: the lobby's curtains would close over it and, on opening,
    // leave it standing.
    if (!transitionService) transitionService = ServiceLocator::TryGet<ITransitionService>();
    const float uncovering =
        transitionService ? transitionService->StopTransition(TypeLoading::LobbyToInGame, nullptr, nullptr, 0)
                          : 0.0f;
    co_await engine::Delay(uncovering);
    ISceneService* sceneService = ServiceLocator::TryGet<ISceneService>();
    if (!sceneService) {
        engine::Log::Error("LevelManager: no scene service to return to the lobby with");
        co_return;
    }
    // Not tied to this routine: the lobby's load destroys this scene.
    engine::Forget(engine::WithToken(engine::CancelToken::None(), [sceneService] {
        // The lambda captures the service and not this, because the manager is destroyed along
        // with its scene while the load goes on.
        return sceneService->LoadSceneAsync(TypeScene::Lobby, TypeLoading::InGameToLobby, false);
    }));
}

void LevelManager::CheckShowPopupRemoveAds() {
    // The conditions are tested here only; ShowPopupRemoveAds opens the offer without asking.
    if (RemoveAdsOffer::CanShow(monetService, dataGame, transitionService, popupSerive)) ShowPopupRemoveAds();
}

void LevelManager::ShowPopupRemoveAds() {
    RemoveAdsOffer::Show(popupSerive);
}
