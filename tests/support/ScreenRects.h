#pragma once
// Where things are drawn on the logical screen (y up from the lower-left corner): UI rects through their
// root canvas, world renderers (sprites, world texts, skeletons) through the main camera, and the size in
// device pixels a text is drawn at. The scene tests check layouts with them.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Rect.h"

namespace engine {
class GameObject;
class Text;
class TextMesh;
}  // namespace engine

namespace testing_support {

struct ScreenRect {
    float x0, y0, x1, y1;

    bool Overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // Inside the box, up to half a logical unit of rounding.
    bool Inside(float left, float bottom, float right, float top) const;
    ScreenRect Union(const ScreenRect& o) const;
    std::string Describe() const;
};

// The rect of a UI object alone, through its root canvas; none without a RectTransform or a root canvas.
std::optional<ScreenRect> UiRectOnScreen(const engine::GameObject* object);
std::optional<ScreenRect> UiRectOnScreen(const std::string& name);
// What a UI panel shows: the union of the rects of its drawn graphics (the object's and its active
// descendants'); none when nothing is drawn or its canvas groups fade it out.
std::optional<ScreenRect> UiDrawnOnScreen(const engine::GameObject* panel);
std::optional<ScreenRect> UiDrawnOnScreen(const std::string& name);
// What a UI skeleton (a SkeletonGraphic on `object`) draws in its present pose: its shown attachments,
// through its root canvas; none without a skeleton.
std::optional<ScreenRect> UiSkeletonDrawnOnScreen(const engine::GameObject* object);
std::optional<ScreenRect> UiSkeletonDrawnOnScreen(const std::string& name);
// The union of the world renderers drawn under `object` (active, enabled sprites, world texts and
// skeletons), through the main camera.
std::optional<ScreenRect> WorldDrawnOnScreen(const engine::GameObject* object);
// Each of those renderers' boxes on its own.
std::vector<ScreenRect> WorldPartsOnScreen(const engine::GameObject* object);
// A world rectangle through the main camera.
ScreenRect WorldOnScreen(const engine::Rect& world);

// The height in device pixels of the font a text was last drawn with.
float DrawnPixelSize(const engine::Text& text);
float DrawnPixelSize(const engine::TextMesh& text);

}  // namespace testing_support
