#pragma once
// Pointer input of the puzzle: a press on a pickable tray starts a drag, moves continue it and the
// release ends it, each raised as a drag event (StartDragEvent is followed at once by a
// ContinueDragEvent). The first touch counts when there are touches, else the left mouse button.
// Input is off from EventEndGame until the next Init.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class IInteractTray;
struct EventEndGame;

class WorldDragController : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Camera> cam;  // else the main camera
    engine::Vector3 dragOffsetDefault;

    // State.
    bool canDrag = false;
    bool isDragging = false;
    engine::Ref<engine::Component> currTray;  // the tray (an IInteractTray) under the last press
    engine::Vector3 dragOffset;               // container position minus pointer position at pick-up

    void Init();
    void OnEndGame(const EventEndGame& eventEndGame);

    void TryBeginDrag(engine::Vector2 screenPos);
    void BeginDragForSlot(engine::Vector3 worldPos);
    void ContinueDrag(engine::Vector2 screenPos);
    void ContinueDragImmediate(engine::Vector3 worldPos);
    void EndDrag(engine::Vector2 screenPos);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    IInteractTray* CurrTray() const;
    engine::Vector3 ScreenToWorld(engine::Vector2 screenPos) const;
    engine::Vector2 OffSet() const;
    bool listening = false;
};
