/*
 * Moves one container transform through deal, drag and return. Reload fills it with a view per
 * shape cell and lets it grow; drag events bearing this tray's id set it to board scale and move
 * it; ReturnToTray ends the hold by a snap or by tweens. The growth and return tweens work on that
 * same container, so a pick-up stops them before it sets the scale. Each grid change runs SetState
 * again, which decides whether the piece may be picked up.
 */
#include "puzzle/Tray/Tray.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/PuzzleEvents.h"
#include "framework/Helpers/GameHelper.h"
#include "puzzle/Block/BlockModel.h"
#include "puzzle/Block/BlockView.h"
#include "puzzle/Block/PoolManager.h"
#include "puzzle/Game/GameManager.h"
#include "puzzle/Grid/DataGrid.h"
#include "puzzle/Tray/TrayCollider.h"
#include "puzzle/Tray/TrayManager.h"

namespace {
using StartHandler = engine::Delegate<void(const StartDragEvent&)>;
using ContinueHandler = engine::Delegate<void(const ContinueDragEvent&)>;
using EndHandler = engine::Delegate<void(const EndDragEvent&)>;
using GridHandler = engine::Delegate<void(const EventChangedGrid&)>;
// Reload leaves out shape cells with a coordinate outside 0 to 7.
constexpr int kBoardCells = 8;
}  // namespace

void Tray::Start() {
    EventBus::AddListener<StartDragEvent>(StartHandler::Bind(this, &Tray::OnStartDrag), 0);
    EventBus::AddListener<ContinueDragEvent>(ContinueHandler::Bind(this, &Tray::OnContinueDrag), 0);
    EventBus::AddListener<EndDragEvent>(EndHandler::Bind(this, &Tray::OnEndDrag), 0);
    EventBus::AddListener<EventChangedGrid>(GridHandler::Bind(this, &Tray::OnGridChange), 0);
    listening = true;
    FitToScreen();
}

void Tray::Update() {
    if (screenRevision_ == engine::Screen::Revision()) return;
    FitToScreen();
    engine::Transform* holder = container.Get();
    if (!holder) return;
    if (held_) {
        // OnGetTray has already stopped the scale tweens, so the new scale can be set directly.
        holder->SetLocalScale({scaleBoard, scaleBoard, scaleBoard});
    } else {
        // Both tweens still head for the old resting scale and would overwrite the new one. The
        // return movement may go on, as its goal is the local origin on any screen.
        tweenShow.Kill();
        tweenReturnScaleToTray.Kill();
        holder->SetLocalScale({scaleTray, scaleTray, scaleTray});
    }
}

void Tray::FitToScreen() {
    screenRevision_ = engine::Screen::Revision();
    // pieceFit does not depend on the screen, so only the board factor changes: a fit of 0.5 on a
    // board scaled by 0.8 rests at 0.4.
    scaleTray = pieceFit * GameHelper::ScaleBoard();
    scaleBoard = GameHelper::ScaleBoard();
    if (engine::Transform* art = slot.Get()) art->SetLocalScale({scaleBoard, scaleBoard, 1});
    // Computed from slotArea each time, not from the last size, so repeated fits do not add up:
    // 3.3 at a board scale of 0.8 gives 2.64.
    if (auto* box = GetGameObject()->GetComponent<TrayCollider>()) box->size = slotArea * scaleBoard;
}

void Tray::OnDestroy() {
    if (!listening) return;
    EventBus::RemoveListener<StartDragEvent>(StartHandler::Bind(this, &Tray::OnStartDrag));
    EventBus::RemoveListener<ContinueDragEvent>(ContinueHandler::Bind(this, &Tray::OnContinueDrag));
    EventBus::RemoveListener<EndDragEvent>(EndHandler::Bind(this, &Tray::OnEndDrag));
    EventBus::RemoveListener<EventChangedGrid>(GridHandler::Bind(this, &Tray::OnGridChange));
}

// The id must be unique among the trays, because drag events reach each listening tray and are
// told apart by it alone.
void Tray::Init(int _id, TrayManager* _trayManager, GameManager* _gameManager) {
    id = _id;
    trayManager = _trayManager;
    gameManager = _gameManager;
    canGet = true;
}

engine::GameObject* Tray::GetContainer() const {
    engine::Transform* t = container.Get();
    return t ? t->GetGameObject() : nullptr;
}

BlockView* Tray::GetFromPool() {
    GameManager* manager = gameManager.Get();
    PoolManager* pool = manager ? manager->PoolManager() : nullptr;
    if (!pool) return nullptr;
    BlockView* view = pool->GetPool<BlockView>(container.Get());
    if (view) view->GetTransform()->SetLocalScale({1, 1, 1});
    return view;
}

float Tray::PieceFit(const ShapeData& shape) const {
    // The slot as drawn at a board scale of 1; the pick-up box when the slot has no picture.
    engine::Vector2 room = slotArea;
    if (engine::Transform* art = slot.Get())
        if (auto* picture = art->GetGameObject()->GetComponent<engine::SpriteRenderer>()) {
            // Local bounds leave out the scale that FitToScreen puts on the art, so the room is
            // the same on any screen.
            const engine::Rect bounds = picture->LocalBounds();
            if (bounds.width > 0 && bounds.height > 0) room = {bounds.width, bounds.height};
        }
    constexpr float kFill = 0.96f;  // a thin margin inside the slot's rim
    const float c = GameHelper::DefaultCellSize;
    // At least one cell is counted, so a shape of width or height 0 does not divide by zero.
    const float across = c * static_cast<float>(std::max(shape.GetWidth(), 1));
    const float down = c * static_cast<float>(std::max(shape.GetHeight(), 1));
    // The tightest limit wins. With a cell of 1.12 and a room of 3.3 by 3.3, a shape 5 wide and 1
    // high is limited to about 0.566 across and 2.83 down, so it gets 0.566 unless OffSetScaleTray
    // is smaller.
    return std::min({GameHelper::OffSetScaleTray, kFill * room.x / across, kFill * room.y / down});
}

void Tray::Recycle(BlockView* g) {
    GameManager* manager = gameManager.Get();
    if (PoolManager* pool = manager ? manager->PoolManager() : nullptr) pool->TakeToPool(g);
}

// Dealing a shape appends to `spawned` without emptying it, so the tray has to be emptied with a
// null model first; TrayManager deals only when no tray holds a model.
void Tray::Reload(std::shared_ptr<BlockModel> blockModel, const DataGrid* dataGrid) {
    // The growth of an earlier deal would go on scaling the container, a held piece too.
    tweenShow.Kill();
    tweenShow = {};
    currentModel = std::move(blockModel);
    engine::Transform* holder = container.Get();
    if (currentModel && currentModel->shape) {
        const float c = GameHelper::DefaultCellSize;
        // Centres the shape's bounding box on the container's origin: with width 3 the columns lie
        // at -c, 0 and c, with width 2 at -c/2 and c/2.
        const float b = c / 2 - c * static_cast<float>(currentModel->shape->GetWidth()) / 2;
        const float e = c / 2 - c * static_cast<float>(currentModel->shape->GetHeight()) / 2;
        for (Vector2Int cell : currentModel->shape->cells()) {
            if (cell.x < 0 || cell.x >= kBoardCells || cell.y < 0 || cell.y >= kBoardCells) continue;
            BlockView* view = GetFromPool();
            if (!view) continue;
            view->GetTransform()->SetLocalPosition(
                {b + c * static_cast<float>(cell.x), e + c * static_cast<float>(cell.y), 0});
            view->SetColor(currentModel->color);
            view->SetAlpha(1);
            view->SetOrderLayer(GameHelper::OrderInLayerBlockInTray);
            spawned.emplace_back(view);
        }
        offSetTray = {b, e};
        pieceFit = PieceFit(*currentModel->shape);
        // Needs the new pieceFit and must be ready before the growth tween takes it as its goal.
        scaleTray = pieceFit * GameHelper::ScaleBoard();
        if (holder) {
            holder->SetLocalScale({0, 0, 0});
            tweenShow = engine::Tweens::Scale(holder, scaleTray, kShowSeconds).SetEase(engine::Ease::OutBack);
        }
    } else if (!currentModel) {
        std::vector<engine::Ref<BlockView>> views;
        views.swap(spawned);
        for (const auto& ref : views)
            if (BlockView* view = ref.Get()) Recycle(view);
    }
    // Comes last because it tests the new model and puts the brick on the new views.
    SetState(dataGrid);
}

void Tray::SetState(const DataGrid* dataGrid) {
    // Emptying a tray leaves canGet as it was; CanGetTray still refuses it because there is no
    // model.
    if (!currentModel || !currentModel->shape || !dataGrid) return;
    canGet = GameHelper::HasAnyValidPlacement(*currentModel->shape, *dataGrid);
    for (const auto& ref : spawned) {
        BlockView* view = ref.Get();
        if (!view) continue;
        if (canGet) {
            view->ActiveBrick(false);
            view->SetAlphaBrick(1);
        } else if (!view->CheckIsBrick()) {
            view->ActiveBrick(true);
            view->SetAlphaBrick(0);
            engine::Ref<BlockView> target(view);
            engine::Tweens::Value(0, 1, kBrickFadeSeconds, [target](float a) {
                if (BlockView* v = target.Get()) v->SetAlphaBrick(a);
            }).SetTarget(view);
        }
    }
}

void Tray::OnGridChange(const EventChangedGrid& evt) {
    SetState(evt.dataGrid.get());
}

// Stops movement and scale together; a piece caught in flight would otherwise be pulled back to
// its slot while it is dragged.
void Tray::KillReturnTweens() {
    tweenReturnToTray.Kill();
    tweenReturnScaleToTray.Kill();
    tweenReturnToTray = {};
    tweenReturnScaleToTray = {};
}

void Tray::SetOrders(int order) {
    for (const auto& ref : spawned)
        if (BlockView* view = ref.Get()) view->SetOrderLayer(order);
}

void Tray::OnGetTray() {
    held_ = true;
    KillReturnTweens();
    // A growth still running would shrink the held piece back towards its resting scale.
    tweenShow.Kill();
    if (engine::Transform* holder = container.Get())
        holder->SetLocalScale({scaleBoard, scaleBoard, scaleBoard});
    SetOrders(GameHelper::OrderInLayerBlockDrag);
}

void Tray::OnStartDrag(const StartDragEvent& evt) {
    // The event goes to the other trays too; only the one with the matching id reacts.
    if (evt.iInteractTray && evt.iInteractTray->GetId() == id) OnGetTray();
}

void Tray::OnContinueDrag(const ContinueDragEvent& evt) {
    if (!evt.iInteractTray || evt.iInteractTray->GetId() != id) return;
    if (engine::Transform* holder = container.Get()) {
        engine::Vector2 p = evt.pos + evt.offSet;
        holder->SetPosition({p.x, p.y, 0});
    }
}

void Tray::OnEndDrag(const EndDragEvent&) {}

void Tray::ReturnToTray(bool hasTween) {
    // Cleared before the container is checked, so that the hold ends even without one.
    held_ = false;
    engine::Transform* holder = container.Get();
    if (!holder) return;
    if (!hasTween) {
        // The scale stays at board size here; the next Reload with a shape starts again from 0.
        holder->SetLocalPosition({0, 0, 0});
        return;
    }
    KillReturnTweens();
    // scaleTray is read now, so a screen change during the drag is already taken into account.
    tweenReturnScaleToTray =
        engine::Tweens::Scale(holder, scaleTray, kReturnSeconds).SetEase(engine::Ease::OutBack);
    engine::Ref<Tray> self(this);
    tweenReturnToTray = engine::Tweens::MoveLocal(holder, {0, 0, 0}, kReturnSeconds)
                            .SetEase(engine::Ease::OutBack)
                            .OnComplete([self] {
                                Tray* tray = self.Get();
                                if (!tray) return;
                                tray->tweenReturnToTray = {};
                                // Done on landing, so the piece keeps the drag layer for the whole
                                // flight.
                                tray->SetOrders(GameHelper::OrderInLayerBlockInTray);
                            });
}
