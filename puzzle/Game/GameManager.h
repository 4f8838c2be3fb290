#pragma once
// The puzzle's game controller: starts a game, tests after every board change whether a piece of the
// current trio still fits, declares the loss kLoseDelay seconds after the test fails, and starts a new
// game on a replay. It must start after every other puzzle component: the first board change is raised
// inside its Start, and its loss test must hear each change after the tray manager has dealt.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "puzzle/Game/GameState.h"

class GridController;
class TrayManager;
class PoolManager;
class WorldDragController;
class UIManager;
struct EventChangedGrid;
struct EventReplay;

class GameManager : public engine::Component {
public:
    static constexpr float kLoseDelay = 0.7f;
    static constexpr int kFrameRate = 60;

    // Design time.
    engine::Ref<GridController> grid;
    engine::Ref<TrayManager> trayManager;
    engine::Ref<::PoolManager> poolManager;
    engine::Ref<WorldDragController> worldDragController;
    engine::Ref<UIManager> uIManager;

    // State.
    GameState gameState = GameState::None;  // nothing reads it

    ::PoolManager* PoolManager() const;

    void Init();
    void OnGridChange(const EventChangedGrid& grid);
    void OnReplay(const EventReplay& eventReplay);
    engine::Task<> WaitLose();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::CancelToken waitLose;  // the pending loss, cancelled by a new game
    bool listening = false;
};
