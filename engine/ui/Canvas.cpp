/*
 * Tracks enabled canvases in a shared registry and sizes root canvases to the screen. Role
 * questions (root, sorting canvas, camera) are answered by climbing the parent chain on each call,
 * so nothing cached goes stale after reparenting. UpdateRootTransform ties it together: the scaler
 * sets the scale factor first, then size, position and local scale are derived from it and from
 * the effective camera.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The search starts at the parent, which keeps the canvas's own object out of it; null therefore
// means there is no canvas above.
Canvas* ParentCanvas(const Canvas* c) {
    Transform* p = c->GetTransform()->GetParent();
    return p ? p->GetGameObject()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

void Canvas::OnEnable() {
    ObjectRegistry<Canvas>::Global().Add(*this);
}

void Canvas::OnDisable() {
    ObjectRegistry<Canvas>::Global().Remove(*this);
}

std::vector<Canvas*> Canvas::All() {
    ObjectRegistry<Canvas>::Global().DropDead();
    std::vector<Canvas*> out;
    for (Canvas* c : ObjectRegistry<Canvas>::Global().Objects())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // Canvases register when enabled, not when created, so the result is sorted by instance id.
    std::sort(out.begin(), out.end(),
              [](Canvas* a, Canvas* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(this) == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return c;
}

// Returns this canvas itself when it overrides sorting; if nothing on the way up does, the climb
// ends at the root.
Canvas* Canvas::SortingCanvas() {
    Canvas* c = this;
    while (!c->overrideSorting) {
        Canvas* p = ParentCanvas(c);
        if (!p) break;
        c = p;
    }
    return c;
}

Camera* Canvas::EffectiveCamera() const {
    // Mode and camera come from the root, so a nested canvas's own values have no effect here. A
    // disabled or inactive worldCamera falls back to the main camera.
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = root->worldCamera.Get(); c && c->IsActiveAndEnabled()) return c;
    return Camera::Main();
}

Affine2D Canvas::WorldToScreen() const {
    Camera* camera = EffectiveCamera();
    return camera ? camera->WorldToScreenMatrix() : Affine2D{};
}

void Canvas::UpdateRootTransform() {
    if (!IsRootCanvas()) return;
    RectTransform* rt = RectTransform::Of(GetGameObject());
    if (!rt) return;
    // Must run before scaleFactor_ is read below, or the rect would use the previous scale.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled()) scaler->Apply(*this);
    if (renderMode == RenderMode::WorldSpace) return;
    float s = scaleFactor_;
    // Canvas units shrink as the scale grows: a 1080 x 1920 screen at scale 2 gives a 540 x 960
    // rect.
    Vector2 size{Screen::Width() / s, Screen::Height() / s};
    Camera* camera = EffectiveCamera();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    if (camera) {
        // Screen units become world units of the camera's view.
        float unitsPerScreen = 2 * camera->orthographicSize / Screen::Height();
        Vector3 cp = camera->GetTransform()->Position();
        rt->SetPosition({cp.x, cp.y, cp.z + planeDistance});
        rt->SetEulerZ(camera->GetTransform()->EulerZ());
        // Dividing by the parent's scale cancels it out. With s = 2, orthographicSize 5 and screen
        // height 1000, k is 2 * 0.01 = 0.02, so the 500-unit rect spans 10 world units, the full
        // view height.
        Vector3 parentScale = rt->GetParent() ? rt->GetParent()->LossyScale() : Vector3::One();
        float k = s * unitsPerScreen;
        rt->SetLocalScale({k / parentScale.x, k / parentScale.y, 1});
    } else {
        rt->SetPosition({Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0});
        rt->SetEulerZ(0);
        rt->SetLocalScale({s, s, 1});
    }
    rt->Refresh();
}

}  // namespace engine
