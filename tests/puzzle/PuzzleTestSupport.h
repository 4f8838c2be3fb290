#pragma once
// Shared by the puzzle tests: shapes drawn as text, boards filled by pattern, a recorder of the puzzle's
// events in the order they were raised, and a fixture holding the whole puzzle scene with pointer input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/PuzzleEvents.h"
#include "framework/Helpers/GameHelper.h"
#include "puzzle/Block/BlockModel.h"
#include "puzzle/Block/BlockSpawner.h"
#include "puzzle/Block/ShapeData.h"
#include "puzzle/Game/GameManager.h"
#include "puzzle/Grid/DataClear.h"
#include "puzzle/Grid/DataGrid.h"
#include "puzzle/Grid/GridController.h"
#include "puzzle/Grid/GridRenderer.h"
#include "puzzle/Grid/PlacementPreviewController.h"
#include "puzzle/Tray/Tray.h"
#include "puzzle/Tray/TrayManager.h"
#include "puzzle/Tray/WorldDragController.h"
#include "scenes/SceneBuilders.h"
#include "support/WorldFixture.h"

namespace puzzle_tests {

// Rows from the top row down, '#' for a block: Shape({"#.", "##"}) is an L of three cells.
inline std::shared_ptr<ShapeData> Shape(const std::vector<std::string>& rows) {
    auto data = std::make_shared<ShapeData>();
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    data->BlockShape = BlockShape(w, h);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x)
            data->BlockShape._shape[static_cast<size_t>(x + row * w)] = rows[row][x] == '#';
    return data;
}

// Rows from the top (y = 7) down, '#' for an occupied cell (colour Gray), '.' for an empty one.
inline void Fill(DataGrid& grid, const std::vector<std::string>& rows) {
    for (int row = 0; row < grid.Height; ++row)
        for (int x = 0; x < grid.Width; ++x) {
            const int y = grid.Height - 1 - row;
            if (rows[row][x] == '#')
                grid.Cells[x][y] = BlockCell{BlockColor::Gray};
            else
                grid.Cells[x][y].reset();
        }
}

inline int Occupied(const DataGrid& grid) {
    int n = 0;
    for (const auto& column : grid.Cells)
        for (const auto& cell : column) n += cell ? 1 : 0;
    return n;
}

// Records the puzzle's events by name, in raise order, with the last of each kept.
class EventLog {
public:
    EventLog() {
        EventBus::AddListener<EventTrayShapePlaced>(Bind<EventTrayShapePlaced>("placed"));
        EventBus::AddListener<EventClear>(
            engine::Delegate<void(const EventClear&)>([this](const EventClear& e) {
                names.push_back("clear");
                lastClear = e.dataClear;
            }));
        EventBus::AddListener<EventChangedGrid>(Bind<EventChangedGrid>("grid"));
        EventBus::AddListener<StartDragEvent>(Bind<StartDragEvent>("start"));
        EventBus::AddListener<ContinueDragEvent>(Bind<ContinueDragEvent>("continue"));
        EventBus::AddListener<EndDragEvent>(Bind<EndDragEvent>("end"));
        EventBus::AddListener<EventEndGame>(
            engine::Delegate<void(const EventEndGame&)>([this](const EventEndGame& e) {
                names.push_back("endgame");
                lastEndGame = e.data;
            }));
        EventBus::AddListener<EventReplay>(Bind<EventReplay>("replay"));
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : names) n += s == name ? 1 : 0;
        return n;
    }
    std::vector<std::string> names;
    std::shared_ptr<DataClear> lastClear;
    std::shared_ptr<DataEndGame> lastEndGame;

private:
    template <typename T>
    engine::Delegate<void(const T&)> Bind(std::string name) {
        return engine::Delegate<void(const T&)>([this, name](const T&) { names.push_back(name); });
    }
};

// The puzzle scene, started: the first trio is dealt and input is on. Steps at 1/64 s.
class PuzzleSceneFixture : public testing_support::WorldFixture {
protected:
    // The scene built for an output of width x height pixels (the reference 9:16 by default).
    explicit PuzzleSceneFixture(int width = 1080, int height = 1920) {
        engine::Screen::SetOutputSize(width, height);
        EventBus::ClearAll();
        engine::Input::Install(world());
        world().Scenes().RegisterScene("Puzzle", BuildPuzzleScene);
        world().Scenes().LoadScene("Puzzle");
        StepFrames(2);
        game = engine::GameObject::Find("GameManager")->GetComponent<GameManager>();
        grid = game->grid.Get();
        trayManager = game->trayManager.Get();
        drag = game->worldDragController.Get();
        renderer = grid->gridRenderer.Get();
        preview = grid->placementPreviewController.Get();
        for (auto& ref : trayManager->trays) trays.push_back(ref.Get());
        camera = engine::Camera::Main();
    }
    ~PuzzleSceneFixture() override {
        engine::Input::Reset();
        EventBus::ClearAll();
        world_.reset();
        engine::Screen::ResetToReference();
    }

    // Puts these models in the trays (null: an empty tray), as a deal would.
    void Deal(std::vector<std::shared_ptr<BlockModel>> models) {
        for (size_t i = 0; i < trays.size(); ++i) {
            trays[i]->Reload(nullptr, nullptr);
            trays[i]->Reload(i < models.size() ? models[i] : nullptr, grid->dataGrid.get());
        }
        trayManager->currentTrio = models;
        StepFrames(20);  // the growth is over
    }
    static std::shared_ptr<BlockModel> Model(std::shared_ptr<ShapeData> shape,
                                             BlockColor color = BlockColor::Red) {
        return std::make_shared<BlockModel>(std::move(shape), color, 0);
    }

    engine::Vector2 ToScreen(engine::Vector3 world) const {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector3 TrayPosition(int i) const { return trays[i]->GetTransform()->Position(); }
    // The world point at which a piece picked at its tray's centre lands with its cell (0, 0) on (x, y).
    engine::Vector3 DropPointFor(int trayIndex, int x, int y) const {
        engine::Vector3 cell = grid->placementPreviewController->previewRoot->TransformPoint(
            GameHelper::GridToLocal(x, y, GameHelper::DefaultCellSize, 8, 8));
        // The piece is drawn at the board's scale while dragged.
        engine::Vector2 off = trays[trayIndex]->GetOffSetTray() * trays[trayIndex]->scaleBoard;
        return {cell.x - off.x, cell.y - off.y, 0};
    }

    void PointerDown(engine::Vector3 world) {
        engine::Vector2 s = ToScreen(world);
        engine::Input::InjectPointerDown(s.x, s.y);
        StepFrames(1);
    }
    void PointerMove(engine::Vector3 world) {
        engine::Vector2 s = ToScreen(world);
        engine::Input::InjectPointerMove(s.x, s.y);
        StepFrames(1);
    }
    void PointerUp(engine::Vector3 world) {
        engine::Vector2 s = ToScreen(world);
        engine::Input::InjectPointerUp(s.x, s.y);
        StepFrames(1);
    }
    // Picks the piece of tray i at its centre and drops it with its cell (0, 0) on (x, y).
    void DragTo(int trayIndex, int x, int y) {
        PointerDown(TrayPosition(trayIndex));
        PointerMove(DropPointFor(trayIndex, x, y));
        PointerUp(DropPointFor(trayIndex, x, y));
    }

    GameManager* game = nullptr;
    GridController* grid = nullptr;
    TrayManager* trayManager = nullptr;
    WorldDragController* drag = nullptr;
    GridRenderer* renderer = nullptr;
    PlacementPreviewController* preview = nullptr;
    std::vector<Tray*> trays;
    engine::Camera* camera = nullptr;
};

}  // namespace puzzle_tests
