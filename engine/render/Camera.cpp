/*
 * Enabled cameras enter a global registry and leave it when disabled; AllCameras() filters and
 * sorts that registry, and Main() picks from the result. All point conversions rest on
 * WorldToScreenMatrix(), so the two directions stay consistent.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

void Camera::OnEnable() {
    ObjectRegistry<Camera>::Global().Add(*this);
}

void Camera::OnDisable() {
    ObjectRegistry<Camera>::Global().Remove(*this);
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    ObjectRegistry<Camera>::Global().DropDead();
    for (Camera* c : ObjectRegistry<Camera>::Global().Objects())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // Equal depths fall back to the instance ID, which keeps the draw order the same from call to
    // call.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

Camera* Camera::Main() {
    auto all = AllCameras();
    for (Camera* c : all)
        if (c->GetGameObject()->GetTag() == "MainCamera") return c;
    // The list is sorted, so the fallback is the camera with the lowest depth.
    return all.empty() ? nullptr : all.front();
}

float Camera::Aspect() const {
    return Screen::Width() / Screen::Height();
}

Affine2D Camera::WorldToScreenMatrix() const {
    const Transform* t = GetTransform();
    Vector3 p = t->Position();
    // Pixels per world unit: a screen height of 1080 and size 5 give 108. A size of zero or less
    // falls back to 1 instead of dividing by it.
    float k = orthographicSize > 0 ? Screen::Height() / (2 * orthographicSize) : 1.0f;
    // Moves the camera to the origin before turning by the opposite angle; the other order would
    // rotate about the world origin.
    Affine2D view = Affine2D::TRS({0, 0}, -t->EulerZ(), {1, 1}) * Affine2D::Translate({-p.x, -p.y});
    return Affine2D::Translate({Screen::Width() * 0.5f, Screen::Height() * 0.5f}) * Affine2D::Scale({k, k}) *
           view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 s = WorldToScreenMatrix().Apply({world.x, world.y});
    return {s.x, s.y, world.z - GetTransform()->Position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 w = WorldToScreenMatrix().Inverse().Apply({screen.x, screen.y});
    // Adds back the camera z that WorldToScreenPoint subtracts, so a round trip keeps the depth.
    return {w.x, w.y, GetTransform()->Position().z + screen.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 s = WorldToScreenPoint(world);
    return {s.x / Screen::Width(), s.y / Screen::Height(), s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint({viewport.x * Screen::Width(), viewport.y * Screen::Height(), viewport.z});
}

}  // namespace engine
