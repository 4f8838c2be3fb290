/*
 * Runs the whole game without a window and plays it through injected input, service requests and
 * stepped frames. The constructor installs the globals, then makes the world and display and
 * registers the scenes, but loads none: Boot does that and brings the game to the lobby, from
 * where the other methods go on. Input and tasks take effect only as the world ticks, so methods
 * that wait for a result step it themselves, while those that only inject input leave that to the
 * caller.
 */
#include "support/GameSession.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <system_error>

#include "data/Services/DataGame.h"
#include "data/Services/IDataGame.h"
#include "engine/assets/Assets.h"
#include "engine/assets/NextFrameQueue.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/World/PlayerController.h"
#include "scenes/GameScenes.h"
#include "ui/Reward/RewardUi.h"

namespace testing_support {

namespace {
// Reference-frame points (1080 x 1920, y up) of the buttons a player presses.
constexpr float kPlayX = 540, kPlayY = 840;        // the lobby's Play button
constexpr float kFishingX = 860, kFishingY = 400;  // the main game's fishing button

constexpr float kStickX = 300, kStickY = 420;  // the joystick's centre
constexpr float kStickReach = 160;             // from the centre to its rim

// The first component of class T in the loaded scenes (the kept one too), active or not.
template <typename T>
T* FindComponent() {
    std::vector<engine::Scene*> scenes = engine::World::Current().Scenes().LoadedScenes();
    // The kept scene is searched last, so a match in an ordinary loaded scene wins.
    if (engine::Scene* kept = engine::World::Current().Scenes().KeptScene()) scenes.push_back(kept);
    for (engine::Scene* scene : scenes)
        for (engine::GameObject* root : scene->Roots())
            for (T* component : root->GetComponentsInChildren<T>(true)) return component;
    return nullptr;
}

// Looked up afresh on each call, because a scene change can replace the player; null where there
// is none.
PlayerController* Player() {
    return FindComponent<PlayerController>();
}

FishingController* Controller() {
    engine::GameObject* object = engine::GameObject::Find("FishingController");
    return object ? object->GetComponent<FishingController>() : nullptr;
}
}  // namespace

// Only the addresses of `store` and `clock` are handed on, so both must outlive the game's use of
// them, up to TearDownGameGlobals.
void SetUpGameGlobals(engine::KeyValueStore& store, engine::WallClock& clock) {
    ServiceLocator::ClearAll();
    EventBus::ClearAll();
    engine::KeyValueStore::SetCurrent(&store);
    engine::WallClock::SetCurrent(&clock);
    DataGame::IsRemoveAds = false;
}

// Belongs between the end of the world and the end of the store and clock: earlier, objects being
// destroyed would find the services gone; later, the globals would point at dead objects.
void TearDownGameGlobals() {
    ServiceLocator::ClearAll();
    EventBus::ClearAll();
    engine::Templates::Clear();
    engine::WallClock::SetCurrent(nullptr);
    engine::KeyValueStore::SetCurrent(nullptr);
    DataGame::IsRemoveAds = false;
}

GameSession::GameSession(const GameSessionOptions& options) {
    // The sink is attached first so that it catches start-up messages too; Boot looks for one of
    // them.
    log_ = std::make_shared<engine::CaptureSink>();
    engine::Log::AddSink(log_);
    engine::Random::Global().Seed(1234);
    if (options.sqliteStore) {
        std::random_device random;
        // Two random numbers in the folder name keep sessions running side by side from sharing a
        // save file.
        tempDir_ = std::filesystem::temp_directory_path() /
                   ("fishing-session-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(tempDir_);
        store_ = engine::SqliteStore::Open((tempDir_ / "save.db").string());
    }
    // Covers both cases: no SQLite store was asked for, or opening it gave null. The session then
    // plays on with a memory store.
    if (!store_) store_ = std::make_unique<engine::MemoryStore>();
    SetUpGameGlobals(*store_, clock_);
    engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
    engine::NextFrameQueue::SetWaitForWorkers(options.waitForLoads);
    world_ = std::make_unique<engine::World>();
    display_ = engine::Display::Create(*world_, {.headless = true,
                                                 .width = options.width,
                                                 .height = options.height,
                                                 .windowPixelOrder = options.windowPixelOrder});
    RegisterGameScenes(world_->Scenes());
}

GameSession::~GameSession() {
    // The order matters: the display goes before the world it draws, the world before the globals
    // its objects read, and the store before the folder that holds its file.
    display_.reset();
    world_.reset();
    TearDownGameGlobals();
    store_.reset();
    // Language, input and the loading mode are shared by the whole process; left as they are, they
    // would leak into the next test.
    engine::Localization::SetCurrentLanguage("English");
    engine::Input::Reset();
    engine::NextFrameQueue::SetWaitForWorkers(true);
    engine::Log::RemoveSink(log_);
    if (!tempDir_.empty()) {
        // With an error code, remove_all reports a failed delete instead of throwing, which would
        // end the program inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

void GameSession::StepSeconds(double seconds, float dt) {
    double done = 0;
    // The small tolerance keeps rounding in the sum from adding a frame: 0.5 s at 1/60 s is 30
    // ticks. `dt` must be above zero or the loop never ends.
    while (done + 1e-9 < seconds) {
        world_->Tick(dt);
        done += dt;
    }
}

bool GameSession::StepUntil(const std::function<bool()>& done, double seconds, float dt) {
    double passed = 0;
    while (passed + 1e-9 < seconds) {
        world_->Tick(dt);
        passed += dt;
        // Tested after the tick, so one frame runs even if the condition held beforehand, and with
        // `seconds` at 0 the answer is false without asking.
        if (done()) return true;
    }
    return false;
}

std::string GameSession::ActiveScene() {
    engine::Scene* scene = world_->Scenes().GetActiveScene();
    return scene ? scene->Name() : "";
}

bool GameSession::Boot(float dt) {
    world_->Scenes().LoadScene("Loading");
    // The loader goes 5 s after letting the lobby in; then the curtains are open.
    bool in = StepUntil([this] { return ActiveScene() == "Lobby"; }, 20, dt);
    StepSeconds(6.5, dt);
    // Reaching the lobby is not enough: the log must also show that the services were registered,
    // since later methods fetch them from the registry.
    return in && log_->Contains(engine::LogLevel::Info, "ServicesBootstrap: All services registered.");
}

void GameSession::Tap(float x, float y) {
    engine::Input::InjectPointerDown(x, y);
    Step();
    engine::Input::InjectPointerUp(x, y);
    Step();
}

void GameSession::PressPlay() {
    engine::Input::InjectTap(kPlayX, kPlayY);
}

bool GameSession::OpenMapPopup() {
    PressPlay();
    StepSeconds(1.0);
    return PopupShown();
}

engine::Task<> GameSession::RequestPopup(TypePopup type) {
    auto* popups = ServiceLocator::TryGet<IPopupSerive>();
    if (!popups) throw std::runtime_error("no popup service");
    engine::Task<> show = popups->ShowAsync(type);
    co_await show;
}

bool GameSession::OpenPopup(TypePopup type) {
    engine::Task<> show = RequestPopup(type);
    // `show` is captured by reference and outlives the wait. A finished task alone does not prove
    // that a popup is up, so PopupShown is asked as well, a second later.
    bool shown = StepUntil([&show] { return show.IsDone(); }, 5);
    StepSeconds(1.0);
    return shown && PopupShown();
}

bool GameSession::PopupShown() {
    auto* popups = ServiceLocator::TryGet<IPopupSerive>();
    return popups && popups->HasPopupShow();
}

void GameSession::CloseAllPopups() {
    if (auto* popups = ServiceLocator::TryGet<IPopupSerive>()) popups->CloseAll();
}

bool GameSession::EnterMainGame(int mapId) {
    auto* scenes = ServiceLocator::TryGet<ISceneService>();
    auto* game = ServiceLocator::TryGet<IDataGame>();
    if (!scenes || !game) return false;
    // The map is chosen before the load is requested, so that it is in place when the main game's
    // objects start.
    game->SetCurrentMap(mapId);
    engine::Forget(scenes->LoadSceneAsync(TypeScene::MainGame, TypeLoading::LobbyToInGame));
    bool in = StepUntil([this] { return ActiveScene() == "MainGame"; }, 10);
    auto* transition = ServiceLocator::TryGet<ITransitionService>();
    // Waited for only after the scene wait, which has its own 10 s limit. With no transition
    // service the condition never holds, so this runs its full 10 s and the method returns false.
    bool open = StepUntil([transition] { return transition && transition->IsLoadingDone(); }, 10);
    StepSeconds(1.0);
    return in && open && Controller() != nullptr;
}

bool GameSession::WalkToFishingZone() {
    PlayerController* player = Player();
    if (!player) return false;
    if (player->IsInFishingZone()) return true;
    engine::Input::InjectPointerDown(kStickX, kStickY);
    Step();
    // Map 0's pier lies left of the spawn point, level with it: the stick goes left, and lets go as soon as
    // the avatar is on the deck.
    const float toX = kStickX - kStickReach * 0.875f, toY = kStickY;
    // The drag takes two steps. The target is 160 * 0.875 = 140 left of the centre, inside the
    // rim, so x goes from 300 to 230 and then to 160 while y stays at 420.
    engine::Input::InjectPointerMove((kStickX + toX) * 0.5f, (kStickY + toY) * 0.5f);
    Step();
    engine::Input::InjectPointerMove(toX, toY);
    bool in = StepUntil([] { return Player() && Player()->IsInFishingZone(); }, 10);
    // Released after a timeout too, or the stick would stay held during whatever the test does
    // next.
    engine::Input::InjectPointerUp(toX, toY);
    StepSeconds(0.5);
    return in;
}

void GameSession::TapFishingButton() {
    Tap(kFishingX, kFishingY);
}

// Steps no frame: the button stays down until ReleaseFishingButton, and the caller decides how
// many frames lie between.
void GameSession::PressFishingButton() {
    engine::Input::InjectPointerDown(kFishingX, kFishingY);
}

void GameSession::ReleaseFishingButton() {
    engine::Input::InjectPointerUp(kFishingX, kFishingY);
}

bool GameSession::FishOnLine() {
    FishingController* controller = Controller();
    // The bite state can be set while the fish is still loading, so both are required; Fishing
    // does not look at the load and can be true earlier.
    return controller && controller->stateFishing == StateFishing::FishBite && controller->loadFishDone;
}

bool GameSession::Fishing() {
    FishingController* controller = Controller();
    return controller && (controller->stateFishing == StateFishing::Wait ||
                          controller->stateFishing == StateFishing::FishBite);
}

bool GameSession::CloseCatchPopup() {
    RewardUi* popup = FindComponent<RewardUi>();
    engine::Button* close = popup ? popup->closeBtn.Get() : nullptr;
    // FindComponent also returns inactive objects, so finding the popup does not mean it is open.
    // A null popup leaves `close` null, which ends the test before `popup` is used.
    if (!close || !popup->GetGameObject()->ActiveInHierarchy()) return false;
    close->Press();
    return true;
}

bool GameSession::Caught() {
    FishingController* controller = Controller();
    return controller && controller->stateFishing == StateFishing::GetFish;
}

engine::PixelBuffer GameSession::Frame() {
    engine::PixelBuffer pixels;
    display_->ReadPixels(pixels);
    return pixels;
}

}  // namespace testing_support
