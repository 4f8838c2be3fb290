/*
 * Draws one possible move with pooled views: first the ghost of the piece, then the rows and
 * columns that the given DataClear names. ShowPreview gives back the views of the preview before
 * it, so `spawned` holds one preview at a time. Init must have set the board size, which both the
 * bounds test and the cell positions use.
 */
#include "puzzle/Grid/PlacementPreviewController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/Helpers/GameHelper.h"
#include "puzzle/Block/BlockView.h"
#include "puzzle/Block/PoolManager.h"
#include "puzzle/Block/ShapeData.h"
#include "puzzle/Game/GameManager.h"
#include "puzzle/Grid/DataClear.h"
#include "puzzle/Grid/axis.h"

void PlacementPreviewController::Init(int width_, int height_) {
    width = width_;
    height = height_;
    ClearPreview();
    cellSize = GameHelper::DefaultCellSize;
}

engine::Transform* PlacementPreviewController::GetPreviewRoot() const {
    return previewRoot.Get();
}

// Null without a manager, pool or view; ShowPreview then leaves that cell out.
BlockView* PlacementPreviewController::GetPreview() {
    GameManager* manager = gameManager.Get();
    PoolManager* pool = manager ? manager->PoolManager() : nullptr;
    if (!pool) return nullptr;
    BlockView* view = pool->GetPool<BlockView>(previewRoot.Get());
    if (!view) return nullptr;
    view->SetOrderLayer(GameHelper::OrderInLayerBlockPreview);
    view->GetTransform()->SetLocalScale({1, 1, 1});
    return view;
}

void PlacementPreviewController::RecyclePreview(BlockView* g) {
    GameManager* manager = gameManager.Get();
    if (PoolManager* pool = manager ? manager->PoolManager() : nullptr) pool->TakeToPool(g);
}

void PlacementPreviewController::ShowPreview(const ShapeData& shape, const DataClear& dataClear, int ox,
                                             int oy, BlockColor color) {
    ClearPreview();
    auto place = [&](int x, int y, float alpha, bool shine) {
        BlockView* view = GetPreview();
        if (!view) return;
        view->GetTransform()->SetLocalPosition(GameHelper::GridToLocal(x, y, cellSize, width, height));
        view->SetColor(color);
        view->SetAlpha(alpha);
        if (shine) view->ActiveShine(true);
        spawned.emplace_back(view);
    };
    for (Vector2Int cell : shape.cells()) {
        // The shape's cell (0, 0) lands on (ox, oy): with an origin of (3, 2), shape cell (1, 0)
        // is drawn at (4, 2).
        int x = ox + cell.x;
        int y = oy + cell.y;
        if (GameHelper::IsInside(x, y, width, height)) place(x, y, kGhostAlpha, false);
    }
    std::vector<axis> lines;
    auto add = [&lines](int x, int y) {
        axis key{x, y};
        // Without this test a crossing of row and column would get two shining views.
        if (std::find(lines.begin(), lines.end(), key) == lines.end()) lines.push_back(key);
    };
    for (int y : dataClear.ClearRows)
        for (int x = 0; x < width; ++x) add(x, y);
    for (int x : dataClear.ClearCols)
        for (int y = 0; y < height; ++y) add(x, y);
    // A piece cell that lies in one of these lines gets this view as well as its ghost, both on
    // the preview layer.
    for (axis cell : lines) place(cell.x, cell.y, 1, true);
}

void PlacementPreviewController::ClearPreview() {
    // Copied first: giving a view back must not change the list being walked.
    std::vector<engine::Ref<BlockView>> views;
    // Leaves `spawned` empty at once, which also drops refs whose view is gone.
    views.swap(spawned);
    for (const auto& ref : views)
        if (BlockView* view = ref.Get()) RecyclePreview(view);
}
