/*
 * Mirrors the board data in `placed`, a width by height table of pooled views. A grid-change event
 * brings a snapshot that ApplySnapshot compares cell by cell with that table, so it touches only
 * what differs or needs its colour set. A clear event takes other views that stay out of the table
 * and go back to the pool when their fade ends. Init has to size the table before a snapshot can
 * draw, since the walk is bounded by width and height. Update polls the screen revision and refits
 * when it moves.
 */
#include "puzzle/Grid/GridRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/PuzzleEvents.h"
#include "framework/Helpers/GameHelper.h"
#include "puzzle/Block/BlockView.h"
#include "puzzle/Block/PoolManager.h"
#include "puzzle/Game/GameManager.h"
#include "puzzle/Grid/DataClear.h"
#include "puzzle/Grid/axis.h"

namespace {
using GridChangeHandler = engine::Delegate<void(const EventChangedGrid&)>;
using ClearHandler = engine::Delegate<void(const EventClear&)>;
}  // namespace

void GridRenderer::Start() {
    EventBus::AddListener<EventClear>(ClearHandler::Bind(this, &GridRenderer::OnClear), 0);
    EventBus::AddListener<EventChangedGrid>(GridChangeHandler::Bind(this, &GridRenderer::OnGridChange), 0);
    // OnDestroy removes the listeners only when this is set, so an object destroyed before its
    // Start removes nothing.
    listening = true;
    FitToScreen();
}

void GridRenderer::Update() {
    if (screenRevision_ != engine::Screen::Revision()) FitToScreen();
}

void GridRenderer::FitToScreen() {
    // Noted before the fitting, so that Update does not run it again until the next change.
    screenRevision_ = engine::Screen::Revision();
    if (engine::GameObject* board = objBoard.Get()) {
        float s = GameHelper::ScaleBoard();
        board->GetTransform()->SetLocalScale({s, s, s});
    }
    // ScaleToScreen measures the background as it stands: start it again from its own size.
    if (engine::SpriteRenderer* background = sr.Get()) background->GetTransform()->SetLocalScale({1, 1, 1});
    ScaleToScreen();
}

void GridRenderer::OnDestroy() {
    if (!listening) return;
    EventBus::RemoveListener<EventClear>(ClearHandler::Bind(this, &GridRenderer::OnClear));
    EventBus::RemoveListener<EventChangedGrid>(GridChangeHandler::Bind(this, &GridRenderer::OnGridChange));
}

// Measures the background in world units, compares it with the camera's view and takes the larger
// of the two ratios, so that neither side falls short. With a view 20 wide and 10 high and a 10 by
// 10 background the ratios are 2 and 1, and the scale 2 crops it above and below. The result
// replaces the local scale, so it fits only if that was 1 when measured.
void GridRenderer::ScaleToScreen() {
    engine::SpriteRenderer* background = sr.Get();
    if (!background) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Rect local = background->LocalBounds();
    engine::Vector3 scale = background->GetTransform()->LossyScale();
    float ex = local.width * std::abs(scale.x) / 2;
    float ey = local.height * std::abs(scale.y) / 2;
    // Bounds without area would divide by zero below.
    if (ex <= 0 || ey <= 0) return;
    float H = 2 * camera->orthographicSize;
    // Multiplying by H first keeps the whole expression in floating point.
    float W = H * engine::Screen::Width() / engine::Screen::Height();
    float s = std::max(W / (2 * ex), H / (2 * ey));
    background->GetTransform()->SetLocalScale({s, s, 1});
}

// Starts an empty board; neither size may be negative, as both are cast to size_t.
void GridRenderer::Init(int width_, int height_) {
    width = width_;
    height = height_;
    cellSize = GameHelper::DefaultCellSize;
    // Must come before the assign, which overwrites the refs through which the old views are given
    // back.
    ClearAll();
    placed.assign(static_cast<size_t>(width),
                  std::vector<engine::Ref<BlockView>>(static_cast<size_t>(height)));
}

void GridRenderer::ClearAll() {
    for (auto& column : placed)
        for (auto& view : column) {
            if (BlockView* v = view.Get()) Recycle(v);
            view.Reset();
        }
    // The table has no columns now although width and height keep their values, so Init must run
    // before another snapshot is applied.
    placed.clear();
}

// Null when the manager, the pool or a view is lacking; callers then skip that cell. Layer, alpha
// and scale are set here so that nothing depends on the view's last use.
BlockView* GridRenderer::GetFromPool() {
    ::GameManager* manager = GameManager.Get();
    ::PoolManager* pool = manager ? manager->PoolManager() : nullptr;
    if (!pool) return nullptr;
    BlockView* view = pool->GetPool<BlockView>(root.Get());
    if (!view) return nullptr;
    view->SetOrderLayer(GameHelper::OrderInLayerBlockOnBoard);
    view->SetAlpha(1);
    view->GetTransform()->SetLocalScale({1, 1, 1});
    return view;
}

void GridRenderer::Recycle(BlockView* g) {
    ::GameManager* manager = GameManager.Get();
    if (::PoolManager* pool = manager ? manager->PoolManager() : nullptr) pool->TakeToPool(g);
}

void GridRenderer::OnGridChange(const EventChangedGrid& eventChangedGrid) {
    if (eventChangedGrid.dataGrid) ApplySnapshot(eventChangedGrid.dataGrid->Cells);
}

// A cell filled on both sides is only recoloured, and one empty on both sides is left alone.
void GridRenderer::ApplySnapshot(const CellGrid& snap) {
    // The smaller of both sizes is walked, so a snapshot larger or smaller than the table stays
    // within bounds.
    const int w = std::min<int>(width, static_cast<int>(snap.size()));
    for (int x = 0; x < w; ++x) {
        const int h = std::min<int>(height, static_cast<int>(snap[x].size()));
        for (int y = 0; y < h; ++y) {
            const auto& cell = snap[x][y];
            BlockView* view = placed[x][y].Get();
            if (cell && !view) {
                view = GetFromPool();
                // The entry stays empty, so the next snapshot tries this cell again.
                if (!view) continue;
                view->GetTransform()->SetLocalPosition(
                    GameHelper::GridToLocal(x, y, cellSize, width, height));
                view->SetColor(cell->color);
                view->SetAlpha(1);
                placed[x][y] = view;
            } else if (cell && view) {
                view->SetColor(cell->color);
                view->SetAlpha(1);
            } else if (!cell && view) {
                Recycle(view);
                // Without this the next snapshot would recolour a view that already went back to
                // the pool.
                placed[x][y].Reset();
            }
        }
    }
}

void GridRenderer::OnClear(const EventClear& eventClear) {
    const DataClear* clear = eventClear.dataClear.get();
    if (!clear) return;
    std::vector<axis> cells;
    auto add = [&cells](int x, int y) {
        axis key{x, y};
        // A cell already listed is skipped: one row and one column of an 8 by 8 board give 15
        // cells, not 16, so the crossing does not get two fading views.
        if (std::find(cells.begin(), cells.end(), key) == cells.end()) cells.push_back(key);
    };
    for (int y : clear->ClearRows)
        for (int x = 0; x < width; ++x) add(x, y);
    for (int x : clear->ClearCols)
        for (int y = 0; y < height; ++y) add(x, y);

    ::GameManager* manager = GameManager.Get();
    // Held as a ref because the completion below runs after the fade, when the pool may be gone.
    engine::Ref<::PoolManager> pool = manager ? manager->PoolManager() : nullptr;
    for (axis cell : cells) {
        BlockView* view = GetFromPool();
        if (!view) continue;
        view->GetTransform()->SetLocalPosition(
            GameHelper::GridToLocal(cell.x, cell.y, cellSize, width, height));
        view->SetColor(clear->blockColor);
        view->SetAlpha(1);
        view->ActiveShine(true);
        view->PlayVfxClear();
        engine::Ref<BlockView> ref(view);
        // The callbacks hold a ref and look the view up on each call, since it can be destroyed
        // while the fade runs.
        engine::Tweens::Value(1, 0, kClearFadeSeconds,
                              [ref](float a) {
                                  if (BlockView* v = ref.Get()) {
                                      v->SetAlpha(a);
                                      v->SetAlphaShine(a);
                                  }
                              })
            .SetTarget(view)
            .OnComplete([ref, pool] {
                // The view goes back only here, at the end of the fade; nothing else keeps track
                // of it.
                if (BlockView* v = ref.Get())
                    if (::PoolManager* p = pool.Get()) p->TakeToPool(v);
            });
    }
}
