/*
 * Carries the puzzle's drag steps, board changes and end of game as separate record types. The
 * three drag records have the same fields, so their type alone tells a listener which step it is
 * hearing. Copying a record copies its pointers, not the tray or data behind them.
 */
#pragma once
// The block puzzle's event records. The tray is a component and is only valid during the raise; the grid,
// clear and end-game records are shared so that a listener may keep them.
#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "framework/EventBus/IGameEvent.h"

// Declarations are enough here, since the records only store pointers; code that creates or reads
// the pointed-to data needs the full definitions.
class IInteractTray;
struct DataGrid;
struct DataClear;
struct DataEndGame;

struct StartDragEvent : IGameEvent {
    engine::Vector2 pos;
    engine::Vector2 offSet;
    // Not owned; stays null in a default-constructed record.
    IInteractTray* iInteractTray = nullptr;
    StartDragEvent() = default;
    StartDragEvent(engine::Vector2 pos_, engine::Vector2 offSet_, IInteractTray* iInteractTray_)
        : pos(pos_), offSet(offSet_), iInteractTray(iInteractTray_) {}
};

struct ContinueDragEvent : IGameEvent {
    engine::Vector2 pos;
    engine::Vector2 offSet;
    IInteractTray* iInteractTray = nullptr;
    ContinueDragEvent() = default;
    ContinueDragEvent(engine::Vector2 pos_, engine::Vector2 offSet_, IInteractTray* iInteractTray_)
        : pos(pos_), offSet(offSet_), iInteractTray(iInteractTray_) {}
};

struct EndDragEvent : IGameEvent {
    engine::Vector2 pos;
    engine::Vector2 offSet;
    IInteractTray* iInteractTray = nullptr;
    EndDragEvent() = default;
    EndDragEvent(engine::Vector2 pos_, engine::Vector2 offSet_, IInteractTray* iInteractTray_)
        : pos(pos_), offSet(offSet_), iInteractTray(iInteractTray_) {}
};

struct EventChangedGrid : IGameEvent {
    // All copies of the record point at one DataGrid, so a change made through one listener's copy
    // shows in the others.
    std::shared_ptr<DataGrid> dataGrid;
    EventChangedGrid() = default;
    // Taken by value and moved, so a caller passing a temporary pays for no extra reference count.
    explicit EventChangedGrid(std::shared_ptr<DataGrid> dataGrid_) : dataGrid(std::move(dataGrid_)) {}
};

struct EventClear : IGameEvent {
    std::shared_ptr<DataClear> dataClear;
    EventClear() = default;
    explicit EventClear(std::shared_ptr<DataClear> dataClear_) : dataClear(std::move(dataClear_)) {}
};

struct EventTrayShapePlaced : IGameEvent {
    IInteractTray* iInteractTray = nullptr;
    EventTrayShapePlaced() = default;
    explicit EventTrayShapePlaced(IInteractTray* iInteractTray_) : iInteractTray(iInteractTray_) {}
};

struct EventEndGame : IGameEvent {
    std::shared_ptr<DataEndGame> data;
    EventEndGame() = default;
    explicit EventEndGame(std::shared_ptr<DataEndGame> data_) : data(std::move(data_)) {}
};

struct EventReplay : IGameEvent {};
