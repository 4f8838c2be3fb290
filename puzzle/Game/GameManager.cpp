/*
 * Drives a game from start to loss to replay through the event bus. Start subscribes and then runs
 * Init, whose board reset raises EventChangedGrid and so leads into the loss test. When no piece
 * fits, a delayed routine raises EventEndGame; EventReplay cancels that routine if it is still
 * waiting and runs Init again.
 */
#include "puzzle/Game/GameManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/PuzzleEvents.h"
#include "framework/Helpers/GameHelper.h"
#include "puzzle/Block/BlockModel.h"
#include "puzzle/Block/PoolManager.h"
#include "puzzle/Game/DataEndGame.h"
#include "puzzle/Game/UIManager.h"
#include "puzzle/Grid/DataGrid.h"
#include "puzzle/Grid/GridController.h"
#include "puzzle/Tray/TrayManager.h"
#include "puzzle/Tray/WorldDragController.h"

namespace {
using GridHandler = engine::Delegate<void(const EventChangedGrid&)>;
using ReplayHandler = engine::Delegate<void(const EventReplay&)>;
}  // namespace

::PoolManager* GameManager::PoolManager() const {
    return poolManager.Get();
}

void GameManager::Awake() {
    engine::Application::SetTargetFrameRate(kFrameRate);
    engine::Application::SetScreenNeverSleeps(true);
}

void GameManager::Start() {
    // Both listeners are added before Init, which raises the first board change; subscribing later
    // would miss it.
    EventBus::AddListener<EventChangedGrid>(GridHandler::Bind(this, &GameManager::OnGridChange), 0);
    EventBus::AddListener<EventReplay>(ReplayHandler::Bind(this, &GameManager::OnReplay), 0);
    listening = true;
    Init();
}

void GameManager::OnDestroy() {
    // An object destroyed before its Start ran has nothing to remove.
    if (!listening) return;
    EventBus::RemoveListener<EventChangedGrid>(GridHandler::Bind(this, &GameManager::OnGridChange));
    EventBus::RemoveListener<EventReplay>(ReplayHandler::Bind(this, &GameManager::OnReplay));
}

void GameManager::Init() {
    if (TrayManager* trays = trayManager.Get()) trays->Init();
    // The board follows the trays because its Init raises EventChangedGrid, and the handler for
    // that reads the current trio.
    if (GridController* board = grid.Get()) board->Init();
    if (WorldDragController* drag = worldDragController.Get()) drag->Init();
    if (UIManager* ui = uIManager.Get()) ui->Init();
}

void GameManager::OnGridChange(const EventChangedGrid& eventChangedGrid) {
    TrayManager* trays = trayManager.Get();
    if (trays && eventChangedGrid.dataGrid) {
        // Empty slots are skipped and one fitting piece ends the test. A trio with no pieces at
        // all falls through to the loss, so a used-up trio must be dealt again before this handler
        // runs.
        for (const auto& model : trays->currentTrio) {
            if (!model || !model->shape) continue;
            if (GameHelper::HasAnyValidPlacement(*model->shape, *eventChangedGrid.dataGrid)) return;
        }
    }
    gameState = GameState::Lose;
    // The token is kept so that OnReplay can stop the routine during its delay.
    waitLose = engine::StartRoutine(this, [this] { return WaitLose(); });
}

engine::Task<> GameManager::WaitLose() {
    co_await engine::Delay(kLoseDelay);
    engine::Log::Info("GameManager: no piece of the trio fits; the game is lost");
    EventBus::Raise(EventEndGame(std::make_shared<DataEndGame>(0, 1)));
}

void GameManager::OnReplay(const EventReplay&) {
    // A loss still pending belongs to the game being replaced.
    waitLose.Cancel();
    gameState = GameState::None;
    engine::Log::Info("GameManager: a new game");
    Init();
}
