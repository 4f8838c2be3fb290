#pragma once
// The board's controller. During a drag it maps the dragged piece to the board cell under its cell (0, 0)
// and has the preview drawn when the piece fits there; on the drop it places the piece when it fits,
// clears the rows and columns that became full and announces each step: EventTrayShapePlaced, then
// EventClear (only when lines cleared), then EventChangedGrid. Cells only change in PlaceShape and
// ClearFullLines, and a clear never starts another.
#include <climits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "puzzle/Block/BlockColor.h"
#include "puzzle/Grid/DataClear.h"
#include "puzzle/Grid/DataGrid.h"

class GridRenderer;
class PlacementPreviewController;
class IInteractTray;
class ShapeData;
struct StartDragEvent;
struct ContinueDragEvent;
struct EndDragEvent;

class GridController : public engine::Component {
public:
    static constexpr int Width = 8;
    static constexpr int Height = 8;

    // Design time.
    engine::Ref<GridRenderer> gridRenderer;
    engine::Ref<PlacementPreviewController> placementPreviewController;

    // State.
    std::shared_ptr<DataGrid> dataGrid = std::make_shared<DataGrid>(Width, Height);
    int prevOx = INT_MIN;  // the anchor cell last handled in this drag
    int prevOy = INT_MIN;

    // A new game's empty board; raises the game's first EventChangedGrid.
    void Init();

    void OnStartDrag(const StartDragEvent& startDragEvent);
    void OnContinueDrag(const ContinueDragEvent& continueDragEvent);
    void OnEndDrag(const EndDragEvent& endDragEvent);

    void PlaceShape(const ShapeData& shape, BlockColor color, int ox, int oy);
    // The lines that would be full with the shape at (ox, oy); the board is left as it is.
    DataClear CheckClear(const ShapeData& shape, BlockColor color, int ox, int oy) const;
    void ClearFullLines(const DataClear& dataClear);
    CellGrid GetCellsSnapshot() const;
    void ClearGrid();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The board cell under the dragged piece's cell (0, 0); false (and -1, -1) off the board.
    bool MapAnchor(engine::Vector2 pos, engine::Vector2 offSet, IInteractTray* tray, int& ox, int& oy) const;
    bool listening = false;
};
