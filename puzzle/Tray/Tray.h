#pragma once
// One tray slot: shows its piece at a reduced scale, grows it to board size while it is dragged and
// flies it back when it is dropped off a fitting place. A piece that fits nowhere on the board is shown
// under a brick overlay and cannot be picked up. The tray's object carries the TrayCollider tagged "Tray"
// that the pointer finds.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "framework/Helpers/GameHelper.h"
#include "puzzle/Tray/IInteractTray.h"

namespace engine {
class Transform;
}
class BlockView;
class GameManager;
class ShapeData;
class TrayManager;
struct DataGrid;
struct StartDragEvent;
struct ContinueDragEvent;
struct EndDragEvent;
struct EventChangedGrid;

class Tray : public engine::Component, public IInteractTray {
public:
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kReturnSeconds = 0.25f;
    static constexpr float kBrickFadeSeconds = 0.5f;

    // Design time.
    engine::Ref<engine::Transform> container;  // holds the piece's views; moved and scaled while dragging
    engine::Ref<engine::Transform> slot;       // the slot's art, scaled with the board
    engine::Vector2 slotArea{3.3f, 3.3f};      // the pick-up box (its TrayCollider) at a board scale of 1

    // State.
    int id = 0;
    std::shared_ptr<BlockModel> currentModel;
    engine::Ref<TrayManager> trayManager;
    engine::Ref<GameManager> gameManager;
    bool canGet = true;  // the piece fits somewhere on the board
    std::vector<engine::Ref<BlockView>> spawned;
    engine::Vector2 offSetTray;
    float scaleTray = 0;                           // resting scale of the piece held
    float pieceFit = GameHelper::OffSetScaleTray;  // the held piece's resting scale at a board scale of 1
    float scaleBoard = 0;                          // dragging scale
    engine::TweenHandle tweenReturnToTray;
    engine::TweenHandle tweenReturnScaleToTray;

    void Init(int _id, TrayManager* _trayManager, GameManager* _gameManager);
    // Empties the tray without a model, else shows it growing from scale 0; then SetState.
    void Reload(std::shared_ptr<BlockModel> blockModel, const DataGrid* dataGrid);
    void SetState(const DataGrid* dataGrid);
    void SetCanGet(bool _canGet) { canGet = _canGet; }
    // The scales from GameHelper::ScaleBoard, and the slot and its pick-up box scaled with the board, so
    // that the boxes of neighbouring trays never overlap. Run when the tray starts and again when the
    // screen changes shape, which also brings a resting or held piece to its new scale.
    void FitToScreen();
    BlockView* GetFromPool();
    void Recycle(BlockView* g);
    // The resting scale (at a board scale of 1) at which the shape fits inside the slot.
    float PieceFit(const ShapeData& shape) const;

    void OnStartDrag(const StartDragEvent& evt);
    void OnContinueDrag(const ContinueDragEvent& evt);
    void OnEndDrag(const EndDragEvent& evt);
    void OnGridChange(const EventChangedGrid& evt);

    // IInteractTray.
    int GetId() const override { return id; }
    engine::GameObject* GetContainer() const override;
    void OnGetTray() override;
    void ReturnToTray(bool hasTween) override;
    bool CanGetTray() const override { return canGet && currentModel != nullptr; }
    std::shared_ptr<BlockModel> GetCurrentModel() const override { return currentModel; }
    engine::Vector2 GetOffSetTray() const override { return offSetTray; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetOrders(int order);
    int screenRevision_ = -1;  // of the shape last fitted
    bool held_ = false;        // picked up and not yet dropped
    void KillReturnTweens();
    engine::TweenHandle tweenShow;  // the growth of a newly dealt piece; stopped by a pick-up
    bool listening = false;
};
