/*
 * Maps the four corners of a rectangle through one composed affine transform and keeps the
 * smallest upright box around them. Products of transforms read right to left: the object's own
 * frame first, then the world, then the screen. The UI functions take their last step from the
 * canvas found by RootCanvasOf, the world functions from the main camera. Boxes are gathered in
 * optionals that Join grows, so "nothing drawn" stays distinct from a box of no size. The font
 * size functions build the same transforms but use just their vertical scale. No frame is stepped
 * here, so a test must step its world before it measures.
 */
#include "support/ScreenRects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testing_support {

namespace {

// Climbs from the object to the top of its hierarchy without stopping at the first match, so with
// nested root canvases the outermost wins. The object itself counts too. Gives null when no
// ancestor has a root canvas; `object` must not be null.
engine::Canvas* RootCanvasOf(const engine::GameObject* object) {
    engine::Canvas* root = nullptr;
    for (engine::Transform* t = object->GetTransform(); t; t = t->GetParent())
        if (auto* canvas = t->GetGameObject()->GetComponent<engine::Canvas>();
            canvas && canvas->IsRootCanvas())
            root = canvas;
    return root;
}

// The product of the canvas groups' alphas from `object` up.
float GroupAlpha(const engine::GameObject* object) {
    // Starting at 1 leaves an object without groups fully opaque. Groups of 0.5 and 0.5 give 0.25,
    // and a single 0 anywhere up the chain makes the whole product 0.
    float alpha = 1;
    for (engine::Transform* t = object->GetTransform(); t; t = t->GetParent())
        if (auto* group = t->GetGameObject()->GetComponent<engine::CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

// The box around the four corners of a local rectangle under `toScreen`.
ScreenRect Box(const engine::Affine2D& toScreen, const engine::Rect& local) {
    // All four corners are needed because a rotation or a mirrored scale can make any of them the
    // extreme one. A unit square turned by 45 degrees about its lower-left corner spans about
    // -0.71 to 0.71 in x and 0 to 1.41 in y.
    const engine::Vector2 corners[4] = {{local.xMin(), local.yMin()},
                                        {local.xMax(), local.yMin()},
                                        {local.xMin(), local.yMax()},
                                        {local.xMax(), local.yMax()}};
    // Starts inside out, so the first corner replaces all four sides. This holds for coordinates
    // within a billion units of the origin.
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector2& c : corners) {
        const engine::Vector2 p = toScreen.Apply(c);
        r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
    }
    return r;
}

void Join(std::optional<ScreenRect>& into, const ScreenRect& r) {
    // The first box is taken as it is; joining it to a zero box instead would drag the origin into
    // the result.
    into = into ? into->Union(r) : r;
}

// Skeleton space: the shown attachments' sprites placed by their bones.
std::optional<engine::Rect> SkeletonBounds(const engine::Skeleton& skeleton) {
    std::optional<ScreenRect> box;
    for (size_t i = 0; i < skeleton.Slots().size(); ++i) {
        const engine::Attachment* attachment = skeleton.GetAttachment(static_cast<int>(i));
        // A slot with no attachment, or one faded to zero alpha, shows nothing and must not widen
        // the box.
        if (!attachment || skeleton.Slots()[i].color.a <= 0) continue;
        const engine::Sprite* sprite = attachment->GetSprite();
        if (!sprite) continue;
        // The live slot gives the colour, the skeleton's data gives the bone: both slot lists are
        // read with the same index. The bone's world transform is used as last computed.
        const engine::Bone& bone = skeleton.Bones()[static_cast<size_t>(skeleton.Data().slots[i].bone)];
        const engine::Affine2D place =
            bone.world * engine::Affine2D::TRS(attachment->position, attachment->rotation, attachment->scale);
        // The pivot is a fraction of the sprite's size and lands on the origin. A 100 by 40 sprite
        // with pivot (0.5, 0) runs from -50 to 50 in x and from 0 to 40 in y.
        const engine::Rect local{-sprite->Pivot().x * sprite->Width(), -sprite->Pivot().y * sprite->Height(),
                                 static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())};
        Join(box, Box(place, local));
    }
    if (!box) return std::nullopt;
    return engine::Rect::MinMax(box->x0, box->y0, box->x1, box->y1);
}

}  // namespace

bool ScreenRect::Inside(float left, float bottom, float right, float top) const {
    constexpr float kSlack = 0.5f;
    // The slack widens all four sides. Against a right edge of 100, an x1 of 100.5 still passes
    // and 100.6 fails.
    return x0 >= left - kSlack && y0 >= bottom - kSlack && x1 <= right + kSlack && y1 <= top + kSlack;
}

ScreenRect ScreenRect::Union(const ScreenRect& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

std::string ScreenRect::Describe() const {
    // Rounds to the nearest whole unit, halves away from zero, so a printed box can look flush
    // with an edge it misses by a fraction.
    auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return "(" + n(x0) + ", " + n(y0) + ")-(" + n(x1) + ", " + n(y1) + ")";
}

// Measures the rect whether or not the object is active or visible; UiDrawnOnScreen does that
// filtering before it calls this.
std::optional<ScreenRect> UiRectOnScreen(const engine::GameObject* object) {
    if (!object) return std::nullopt;
    engine::RectTransform* rect = engine::RectTransform::Of(const_cast<engine::GameObject*>(object));
    engine::Canvas* root = RootCanvasOf(object);
    if (!rect || !root) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& c : corners) {
        const engine::Vector2 p = root->WorldToScreen().Apply({c.x, c.y});
        r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
    }
    return r;
}

std::optional<ScreenRect> UiRectOnScreen(const std::string& name) {
    // An unknown name needs no check here, as the pointer overload answers null with an empty
    // result.
    return UiRectOnScreen(engine::GameObject::Find(name));
}

std::optional<ScreenRect> UiDrawnOnScreen(const engine::GameObject* panel) {
    if (!panel || !panel->ActiveInHierarchy()) return std::nullopt;
    std::optional<ScreenRect> drawn;
    std::vector<engine::Graphic*> graphics = panel->GetComponentsInChildren<engine::Graphic>();
    // The panel's own graphic is added to those found among its children. A graphic listed twice
    // would not change a union.
    if (auto* own = panel->GetComponent<engine::Graphic>()) graphics.push_back(own);
    for (engine::Graphic* graphic : graphics) {
        if (!graphic->IsEnabled() || graphic->color.a <= 0) continue;
        // An empty text still has a rect of full size, which would count as drawn without this
        // test.
        if (auto* text = dynamic_cast<engine::Text*>(graphic); text && text->text.empty()) continue;
        // The product runs from the graphic up past the panel, so a faded group above the panel
        // hides its graphics as well.
        if (GroupAlpha(graphic->GetGameObject()) <= 0) continue;
        if (std::optional<ScreenRect> r = UiRectOnScreen(graphic->GetGameObject())) Join(drawn, *r);
    }
    return drawn;
}

std::optional<ScreenRect> UiDrawnOnScreen(const std::string& name) {
    return UiDrawnOnScreen(engine::GameObject::Find(name));
}

// The pose's bounds go through the object's transform without a pixels-per-unit division, unlike
// the skeletons in WorldPartsOnScreen. A skeleton whose slots show no sprite gives an empty result
// too.
std::optional<ScreenRect> UiSkeletonDrawnOnScreen(const engine::GameObject* object) {
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    auto* graphic = object->GetComponent<engine::SkeletonGraphic>();
    engine::Canvas* root = RootCanvasOf(object);
    engine::Skeleton* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
    if (!root || !skeleton) return std::nullopt;
    const std::optional<engine::Rect> bounds = SkeletonBounds(*skeleton);
    if (!bounds) return std::nullopt;
    // One drawing pixel per unit of the object's own frame.
    return Box(root->WorldToScreen() * engine::Affine2D::WorldOf(object->GetTransform()), *bounds);
}

std::optional<ScreenRect> UiSkeletonDrawnOnScreen(const std::string& name) {
    return UiSkeletonDrawnOnScreen(engine::GameObject::Find(name));
}

ScreenRect WorldOnScreen(const engine::Rect& world) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the rectangle goes through a default Affine2D, whereas
    // WorldPartsOnScreen returns no parts at all.
    return Box(camera ? camera->WorldToScreenMatrix() : engine::Affine2D{}, world);
}

// The boxes come grouped as sprites, then texts, then skeletons, with the object's own component
// last in each group. The order says nothing about which is drawn in front.
std::vector<ScreenRect> WorldPartsOnScreen(const engine::GameObject* object) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!object || !camera || !object->ActiveInHierarchy()) return {};
    const engine::Affine2D toScreen = camera->WorldToScreenMatrix();
    std::vector<ScreenRect> parts;
    std::vector<engine::SpriteRenderer*> sprites = object->GetComponentsInChildren<engine::SpriteRenderer>();
    if (auto* own = object->GetComponent<engine::SpriteRenderer>()) sprites.push_back(own);
    for (engine::SpriteRenderer* sprite : sprites) {
        if (!sprite->IsEnabled() || !sprite->sprite || sprite->color.a <= 0) continue;
        parts.push_back(
            Box(toScreen * engine::Affine2D::WorldOf(sprite->GetTransform()), sprite->LocalBounds()));
    }
    std::vector<engine::TextMesh*> texts = object->GetComponentsInChildren<engine::TextMesh>();
    if (auto* own = object->GetComponent<engine::TextMesh>()) texts.push_back(own);
    for (engine::TextMesh* text : texts) {
        if (!text->IsEnabled() || text->text.empty() || text->color.a <= 0) continue;
        // The text is laid out at its font size in raster pixels, then scaled to the object's
        // units.
        const engine::TextBlock block =
            engine::TextRasterizer::Layout(text->text, text->fontSize, text->fontStyle, 0, text->lineSpacing);
        // With a characterSize of 1 the factor is 0.1, so a block of 200 by 50 pixels becomes 20
        // by 5 units.
        const float k = text->characterSize / 10.0f;
        const float w = static_cast<float>(block.width) * k, h = static_cast<float>(block.height) * k;
        // The anchor is a fraction of the block, like a sprite's pivot: 0.5 across a width of 20
        // puts the left edge at -10.
        const engine::Rect local{-engine::AnchorX(text->anchor) * w, -engine::AnchorY(text->anchor) * h, w,
                                 h};
        parts.push_back(Box(toScreen * engine::Affine2D::WorldOf(text->GetTransform()), local));
    }
    std::vector<engine::SkeletonAnimation*> skeletons =
        object->GetComponentsInChildren<engine::SkeletonAnimation>();
    if (auto* own = object->GetComponent<engine::SkeletonAnimation>()) skeletons.push_back(own);
    for (engine::SkeletonAnimation* animation : skeletons) {
        engine::Skeleton* skeleton = animation->GetSkeleton();
        if (!animation->IsEnabled() || !skeleton || animation->color.a <= 0) continue;
        const std::optional<engine::Rect> bounds = SkeletonBounds(*skeleton);
        if (!bounds) continue;
        // Skeleton bounds are in drawing pixels. At 100 pixels per unit, a pose 250 pixels wide
        // covers 2.5 world units. The scale stands rightmost in the product below so that it
        // applies first.
        const float unitsPerPixel = 1.0f / skeleton->Data().pixelsPerUnit;
        parts.push_back(Box(toScreen * engine::Affine2D::WorldOf(animation->GetTransform()) *
                                engine::Affine2D::Scale({unitsPerPixel, unitsPerPixel}),
                            *bounds));
    }
    return parts;
}

std::optional<ScreenRect> WorldDrawnOnScreen(const engine::GameObject* object) {
    std::optional<ScreenRect> drawn;
    // With no parts the loop never runs and the result stays empty.
    for (const ScreenRect& part : WorldPartsOnScreen(object)) Join(drawn, part);
    return drawn;
}

// Returns 0 when no root canvas is found, so a check for a minimum size fails instead of passing
// unnoticed.
float DrawnPixelSize(const engine::Text& text) {
    engine::Canvas* root = RootCanvasOf(text.GetGameObject());
    if (!root) return 0;
    // Canvas units of the text's own frame to logical screen units, then to device pixels.
    const engine::Affine2D toScreen = root->WorldToScreen() * engine::Affine2D::WorldOf(text.GetTransform());
    // A cached size of 30 under a vertical scale of 0.5 and a pixel scale of 2 gives 30 device
    // pixels.
    return static_cast<float>(text.CachedFontSize()) * toScreen.ScaleY() * engine::Screen::PixelScale();
}

float DrawnPixelSize(const engine::TextMesh& text) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return 0;
    const engine::Affine2D toScreen =
        camera->WorldToScreenMatrix() * engine::Affine2D::WorldOf(text.GetTransform());
    // The division by 10 must match the one in WorldPartsOnScreen. Font size 40 with characterSize
    // 1 is 4 units high; at 50 screen units each and a pixel scale of 2 that makes 400 device
    // pixels.
    return static_cast<float>(text.fontSize) * text.characterSize / 10.0f * toScreen.ScaleY() *
           engine::Screen::PixelScale();
}

}  // namespace testing_support
