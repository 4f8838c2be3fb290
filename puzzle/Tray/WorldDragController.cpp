/*
 * Turns the first touch or the left mouse button into drag events on the event bus. Update reads
 * the pointer and routes a press to TryBeginDrag, a move or a hold to ContinueDrag and a release
 * to EndDrag. These share isDragging and currTray: the press records the tray, and later events go
 * out only while a drag is on. The pick-up offset is taken once, so each event of a drag pairs a
 * fresh pointer position with the same offset. Nothing reacts until Init has set canDrag.
 */
#include "puzzle/Tray/WorldDragController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/PuzzleEvents.h"
#include "puzzle/Tray/IInteractTray.h"
#include "puzzle/Tray/TrayCollider.h"

namespace {
using EndGameHandler = engine::Delegate<void(const EventEndGame&)>;
constexpr const char* kTrayTag = "Tray";
}  // namespace

void WorldDragController::Start() {
    EventBus::AddListener<EventEndGame>(EndGameHandler::Bind(this, &WorldDragController::OnEndGame), 0);
    listening = true;
}

void WorldDragController::OnDestroy() {
    // Start sets the flag, so a component destroyed before Start ran has no listener to remove.
    if (!listening) return;
    EventBus::RemoveListener<EventEndGame>(EndGameHandler::Bind(this, &WorldDragController::OnEndGame));
}

void WorldDragController::Init() {
    canDrag = true;
    if (!cam) cam = engine::Camera::Main();
}

void WorldDragController::OnEndGame(const EventEndGame&) {
    canDrag = false;
}

void WorldDragController::Update() {
    if (!canDrag) return;
    if (engine::Input::TouchCount() > 0) {
        engine::Touch touch = engine::Input::GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                TryBeginDrag(touch.position);
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                ContinueDrag(touch.position);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                EndDrag(touch.position);
                break;
        }
        // Leaves the mouse unread in a frame with touches; otherwise the same finger could be
        // handled a second time as a mouse button.
        return;
    }
    if (engine::Input::GetMouseButtonDown(0))
        TryBeginDrag(engine::Input::MousePosition());
    else if (engine::Input::GetMouseButton(0))
        ContinueDrag(engine::Input::MousePosition());
    else if (engine::Input::GetMouseButtonUp(0))
        EndDrag(engine::Input::MousePosition());
}

// The reference is held as a Component and cast back on each use. An empty one gives null, which
// callers test for.
IInteractTray* WorldDragController::CurrTray() const {
    return dynamic_cast<IInteractTray*>(currTray.Get());
}

engine::Vector3 WorldDragController::ScreenToWorld(engine::Vector2 screenPos) const {
    engine::Camera* camera = cam.Get();
    if (!camera) return {screenPos.x, screenPos.y, 0};
    // For a camera at z -10 that looks along the z axis the depth is 10, so the point falls on the
    // plane z = 0, where the distance is measured to.
    float depth = std::abs(camera->GetTransform()->Position().z);
    return camera->ScreenToWorldPoint({screenPos.x, screenPos.y, depth});
}

engine::Vector2 WorldDragController::OffSet() const {
    return (dragOffset + dragOffsetDefault).xy();
}

void WorldDragController::TryBeginDrag(engine::Vector2 screenPos) {
    engine::Vector3 world = ScreenToWorld(screenPos);
    TrayCollider* hit = TrayCollider::OverlapPoint(world);
    if (!hit || hit->GetGameObject()->GetTag() != kTrayTag) return;
    IInteractTray* tray = hit->GetGameObject()->GetComponent<IInteractTray>();
    if (!tray) return;
    // Recorded before the tray is asked whether it can be picked up. After a refusal isDragging
    // stays false, so the moves that follow raise nothing.
    currTray = dynamic_cast<engine::Component*>(tray);
    if (tray->CanGetTray()) BeginDragForSlot(world);
}

void WorldDragController::BeginDragForSlot(engine::Vector3 worldPos) {
    IInteractTray* tray = CurrTray();
    if (isDragging || !tray || !tray->GetCurrentModel()) return;
    engine::GameObject* containerObject = tray->GetContainer();
    if (!containerObject) return;
    // Must be set before the ContinueDragImmediate call below, which returns at once when no drag
    // is on.
    isDragging = true;
    // Adding this to the pointer gives back the container's position. A container at x 2 pressed
    // at x 1.5 gives 0.5, and OffSet adds dragOffsetDefault to it.
    dragOffset = containerObject->GetTransform()->Position() - worldPos;
    EventBus::Raise(StartDragEvent(worldPos.xy(), OffSet(), tray));
    ContinueDragImmediate(worldPos);
}

void WorldDragController::ContinueDrag(engine::Vector2 screenPos) {
    ContinueDragImmediate(ScreenToWorld(screenPos));
}

void WorldDragController::ContinueDragImmediate(engine::Vector3 worldPos) {
    IInteractTray* tray = CurrTray();
    if (!isDragging || !tray) return;
    EventBus::Raise(ContinueDragEvent(worldPos.xy(), OffSet(), tray));
}

void WorldDragController::EndDrag(engine::Vector2 screenPos) {
    if (!isDragging) return;
    engine::Vector3 world = ScreenToWorld(screenPos);
    // The tray can be gone with its scene; the drag still ends.
    if (IInteractTray* tray = CurrTray()) EventBus::Raise(EndDragEvent(world.xy(), OffSet(), tray));
    // Cleared after the event, so its handlers still see the drag as running.
    isDragging = false;
    currTray.Reset();
}
