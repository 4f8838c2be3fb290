#pragma once
// Routes the pointer to UI handlers, once a frame in the input phase (after Input::Poll):
//   enter / exit  to every object between the hovered graphic and the common ancestor with the last one;
//   down          to the nearest handler at or above the topmost raycast target under the pointer;
//   up            to the object that took the down; click when the release lands on the same click
//                 handler that was under the press;
//   drag          begin once the pointer moved dragThreshold units from the press, then drag each frame
//                 it moves, end on release. A drag handler other than the pressed one takes the gesture:
//                 the pressed object gets its up at once and no click (a list scrolls, its button does
//                 not fire).
// Topmost = later canvas in draw order, then later in hierarchy order; a target counts only if its
// Graphic has raycastTarget and every enclosing CanvasGroup blocks raycasts. One EventSystem is current.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class GameObject;
class World;

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();
    // True when the pointer is over a UI raycast target (as of this frame's input phase). False without an
    // event system.
    static bool IsPointerOverUI();

    float dragThreshold = 10;  // logical screen units
    bool sendEvents = true;    // false: nothing is routed (the pointer still reports what it is over)

    // One frame of routing from Input's pointer state.
    void Process();
    bool IsPointerOverGameObject() const { return overUi_; }
    GameObject* HoveredObject() const { return hovered_.empty() ? nullptr : hovered_.front().Get(); }
    const PointerEventData& Pointer() const { return data_; }
    // Topmost first.
    std::vector<UiRaycastHit> RaycastAll(Vector2 screenPoint);

    // Adds a World input-phase hook that runs Input::Poll and then Process. Returns the hook id.
    int Install(World& world);

private:
    void UpdateHover(GameObject* hit);
    void Press(GameObject* hit);
    void Drag();
    void Release(GameObject* hit);
    void CancelPress();

    static EventSystem* current_;
    PointerEventData data_;
    std::vector<Ref<GameObject>> hovered_;  // the hovered object, then its ancestors
    Ref<GameObject> clickTarget_;
    bool pressing_ = false;
    bool overUi_ = false;
    bool havePosition_ = false;
    Vector2 lastPosition_;
};

}  // namespace engine
