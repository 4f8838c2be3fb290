/*
 * Turns drag events into previews and board changes. Each move is mapped to an anchor cell by
 * MapAnchor, and a new anchor is tested with CanPlaceShape to decide between showing and clearing
 * the preview. A drop repeats the mapping and the test, and a fitting piece goes to PlaceShape,
 * which writes the cells, empties full lines and raises the resulting events. Preview and
 * placement both use CheckClear, so they find lines by the same rule.
 */
#include "puzzle/Grid/GridController.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/PuzzleEvents.h"
#include "framework/Helpers/GameHelper.h"
#include "puzzle/Block/BlockModel.h"
#include "puzzle/Block/ShapeData.h"
#include "puzzle/Grid/GridRenderer.h"
#include "puzzle/Grid/PlacementPreviewController.h"
#include "puzzle/Tray/IInteractTray.h"

namespace {
using StartHandler = engine::Delegate<void(const StartDragEvent&)>;
using ContinueHandler = engine::Delegate<void(const ContinueDragEvent&)>;
using EndHandler = engine::Delegate<void(const EndDragEvent&)>;
}  // namespace

void GridController::Start() {
    EventBus::AddListener<StartDragEvent>(StartHandler::Bind(this, &GridController::OnStartDrag), 0);
    EventBus::AddListener<ContinueDragEvent>(ContinueHandler::Bind(this, &GridController::OnContinueDrag), 0);
    EventBus::AddListener<EndDragEvent>(EndHandler::Bind(this, &GridController::OnEndDrag), 0);
    listening = true;
}

void GridController::OnDestroy() {
    if (!listening) return;
    EventBus::RemoveListener<StartDragEvent>(StartHandler::Bind(this, &GridController::OnStartDrag));
    EventBus::RemoveListener<ContinueDragEvent>(ContinueHandler::Bind(this, &GridController::OnContinueDrag));
    EventBus::RemoveListener<EndDragEvent>(EndHandler::Bind(this, &GridController::OnEndDrag));
}

void GridController::Init() {
    ClearGrid();
    // The renderer and the preview are set up before the event below, so its listeners run when
    // both have been initialised for the new game.
    if (GridRenderer* renderer = gridRenderer.Get()) renderer->Init(Width, Height);
    if (PlacementPreviewController* preview = placementPreviewController.Get()) preview->Init(Width, Height);
    EventBus::Raise(EventChangedGrid(dataGrid));
}

void GridController::ClearGrid() {
    // Makes a new board instead of wiping the old one, so a shared pointer taken earlier still
    // refers to the old cells.
    dataGrid = std::make_shared<DataGrid>(Width, Height);
}

bool GridController::MapAnchor(engine::Vector2 pos, engine::Vector2 offSet, IInteractTray* tray, int& ox,
                               int& oy) const {
    // The world position of the piece's drawn cell (0, 0): its container stands at pos + offSet, scaled
    // as it is drawn (the board's scale while dragged), so the tray's frame offset is scaled with it.
    engine::Vector2 anchor = pos + offSet;
    if (tray) {
        engine::Vector2 cell0 = tray->GetOffSetTray();
        engine::GameObject* container = tray->GetContainer();
        engine::Vector3 scale = container ? container->GetTransform()->LossyScale() : engine::Vector3::One();
        // An offset of (-1, 0.5) on a container drawn at scale 0.8 moves the anchor by (-0.8,
        // 0.4).
        anchor = anchor + engine::Vector2{cell0.x * scale.x, cell0.y * scale.y};
    }
    PlacementPreviewController* preview = placementPreviewController.Get();
    // Cells are measured in the preview root's frame. Without that root WorldToGrid returns false,
    // so no piece can be placed.
    engine::Transform* frame = preview ? preview->previewRoot.Get() : nullptr;
    return GameHelper::WorldToGrid({anchor.x, anchor.y, 0}, frame, GameHelper::DefaultCellSize, Width, Height,
                                   ox, oy);
}

void GridController::OnStartDrag(const StartDragEvent&) {
    // INT_MIN matches neither a board cell nor the -1 used off the board, so the first move of
    // each drag is handled.
    prevOx = INT_MIN;
    prevOy = INT_MIN;
}

void GridController::OnContinueDrag(const ContinueDragEvent& continueDragEvent) {
    IInteractTray* tray = continueDragEvent.iInteractTray;
    int ox = -1;
    int oy = -1;
    bool mapped = MapAnchor(continueDragEvent.pos, continueDragEvent.offSet, tray, ox, oy);
    // Skips the fit and line checks while the piece stays over one cell. Every point off the board
    // maps to (-1, -1), so leaving it clears the preview once, not on each further move.
    if (ox == prevOx && oy == prevOy) return;
    prevOx = ox;
    prevOy = oy;
    PlacementPreviewController* preview = placementPreviewController.Get();
    std::shared_ptr<BlockModel> model = tray ? tray->GetCurrentModel() : nullptr;
    // The order matters: the null checks protect the dereferences, and the anchor is tested only
    // if it was mapped.
    if (model && model->shape && mapped && GameHelper::CanPlaceShape(*model->shape, *dataGrid, ox, oy)) {
        DataClear clear = CheckClear(*model->shape, model->color, ox, oy);
        if (preview) preview->ShowPreview(*model->shape, clear, ox, oy, model->color);
    } else if (preview) {
        preview->ClearPreview();
    }
}

void GridController::OnEndDrag(const EndDragEvent& endDragEvent) {
    IInteractTray* tray = endDragEvent.iInteractTray;
    int ox = -1;
    int oy = -1;
    bool mapped = MapAnchor(endDragEvent.pos, endDragEvent.offSet, tray, ox, oy);
    // Cleared before the tray check, so the preview goes away even when the event carries no tray.
    if (PlacementPreviewController* preview = placementPreviewController.Get()) preview->ClearPreview();
    if (!tray) return;
    // Held here: the tray lets go of its model when the placement is announced.
    std::shared_ptr<BlockModel> model = tray->GetCurrentModel();
    bool placed = false;
    if (model && model->shape && mapped && GameHelper::CanPlaceShape(*model->shape, *dataGrid, ox, oy)) {
        engine::Log::Info("GridController: piece placed at (" + std::to_string(ox) + ", " +
                          std::to_string(oy) + ")");
        // Raised before PlaceShape so that the tray has let go of the piece by the time
        // EventChangedGrid starts the loss test; otherwise the placed piece would still be tested
        // as part of the trio.
        EventBus::Raise(EventTrayShapePlaced(tray));
        PlaceShape(*model->shape, model->color, ox, oy);
        placed = true;
    } else {
        engine::Log::Info(
            mapped ? "GridController: the piece does not fit at (" + std::to_string(ox) + ", " +
                         std::to_string(oy) + "); it flies back"
                   : std::string("GridController: the piece was let go off the board; it flies back"));
    }
    // Called after either outcome; the argument is true only when the piece was not placed.
    tray->ReturnToTray(!placed);
}

// Writes cells without looking at what they hold, so the caller must have checked the spot with
// CanPlaceShape first.
void GridController::PlaceShape(const ShapeData& shape, BlockColor color, int ox, int oy) {
    for (Vector2Int cell : shape.cells()) {
        int x = ox + cell.x;
        int y = oy + cell.y;
        if (!GameHelper::IsInside(x, y, Width, Height)) {
            engine::Log::Error("PlaceShape out of bounds: " + std::to_string(x) + "," + std::to_string(y));
            continue;
        }
        dataGrid->Cells[x][y] = BlockCell{color};
    }
    // The shape is already on the board here, so CheckClear adding it to its snapshot again
    // changes nothing.
    DataClear result = CheckClear(shape, color, ox, oy);
    if (result.Count() > 0) {
        auto list = [](const std::vector<int>& lines) {
            std::string text;
            for (int line : lines) text += (text.empty() ? "" : " ") + std::to_string(line);
            return text.empty() ? std::string("none") : text;
        };
        engine::Log::Info("GridController: cleared rows " + list(result.ClearRows) + ", columns " +
                          list(result.ClearCols));
        // The lines are emptied before EventClear, so its listeners find the cells already gone
        // and must take the lines from the event.
        ClearFullLines(result);
        EventBus::Raise(EventClear(std::make_shared<DataClear>(result)));
    }
    // Raised whether or not lines cleared, and last, so the loss test sees the space that a clear
    // has opened up.
    EventBus::Raise(EventChangedGrid(dataGrid));
}

CellGrid GridController::GetCellsSnapshot() const {
    CellGrid snapshot(Width, std::vector<std::optional<BlockCell>>(Height));
    // Copies values into a separate grid, so changes to the snapshot never reach the board.
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y)
            if (const auto& cell = dataGrid->Cells[x][y]) snapshot[x][y] = BlockCell{cell->color};
    return snapshot;
}

DataClear GridController::CheckClear(const ShapeData& shape, BlockColor color, int ox, int oy) const {
    CellGrid snapshot = GetCellsSnapshot();
    for (Vector2Int cell : shape.cells()) {
        int x = ox + cell.x;
        int y = oy + cell.y;
        if (GameHelper::IsInside(x, y, Width, Height)) snapshot[x][y] = BlockCell{color};
    }
    std::vector<int> rows;
    // Rows and columns are read from the same untouched snapshot, so a cell where two full lines
    // cross counts for both. Clearing rows before looking for columns would lose such a column.
    for (int y = 0; y < Height; ++y) {
        bool full = true;
        // The scan of a line stops at its first empty cell.
        for (int x = 0; x < Width && full; ++x) full = snapshot[x][y].has_value();
        if (full) rows.push_back(y);
    }
    std::vector<int> cols;
    for (int x = 0; x < Width; ++x) {
        bool full = true;
        for (int y = 0; y < Height && full; ++y) full = snapshot[x][y].has_value();
        if (full) cols.push_back(x);
    }
    return DataClear(std::move(rows), std::move(cols), color);
}

void GridController::ClearFullLines(const DataClear& dataClear) {
    // A crossing cell is simply reset twice: row 2 and column 5 together empty 8 + 8 - 1 = 15
    // cells. Nothing falls into the gaps; the other cells stay where they are.
    for (int y : dataClear.ClearRows)
        if (y >= 0 && y < Height)
            for (int x = 0; x < Width; ++x) dataGrid->Cells[x][y].reset();
    for (int x : dataClear.ClearCols)
        if (x >= 0 && x < Width)
            for (int y = 0; y < Height; ++y) dataGrid->Cells[x][y].reset();
}
