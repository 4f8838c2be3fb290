#pragma once
// What a pointer handler is told. Positions are in the logical screen (y up).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct PointerEventData {
    Vector2 position;       // now
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    int button = 0;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pointerEnter;     // object under the pointer (the raycast hit)
    Ref<GameObject> pointerPress;     // object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // raycast hit at the press
    Ref<GameObject> pointerDrag;      // object that takes drag events
    Ref<GameObject> pointerCurrentRaycast;
    bool used = false;  // a handler may mark the event used
    void Use() { used = true; }
};

}  // namespace engine
