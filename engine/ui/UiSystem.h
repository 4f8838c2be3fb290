#pragma once
// The UI's frame work, shared by the event system (before raycasts) and the display (before drawing):
//   RefreshLayout: root canvases follow the screen, rect transforms follow their anchors, safe areas,
//                  content size fitters and layout groups run.
//   Collect:       every visible Graphic in draw order (bottom first), with what enclosing canvas groups
//                  and masks do to it. Canvases: camera and world ones first, then overlays; within each,
//                  by sorting layer, sortingOrder, creation. Within a canvas, hierarchy order (later
//                  siblings on top).
//   Raycast:       the graphics under a screen point, topmost first.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;
class RenderContext;

struct UiItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas it draws with (root or overriding nested one)
    Affine2D localToScreen;    // graphic local space -> logical screen
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;      // logical screen
    float screenUnitsPerUnit = 1;  // logical screen units per unit of the root canvas
};

struct UiRaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int depth = 0;  // index in draw order; higher is on top
};

class UiSystem {
public:
    static void RefreshLayout();
    static std::vector<UiItem> Collect();
    static void Draw(RenderContext& context, const std::vector<UiItem>& items);
    static std::vector<UiRaycastHit> Raycast(const std::vector<UiItem>& items, Vector2 screenPoint);
    static std::vector<UiRaycastHit> Raycast(Vector2 screenPoint);
};

}  // namespace engine
