/*
 * Builds affine maps from a transform's position, z rotation and scale, chains them up the
 * parents, and inverts them.
 */
#include "engine/render/Affine2D.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace engine {

Affine2D Affine2D::TRS(Vector2 t, float degrees, Vector2 s) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = degrees == 0 ? 1.0f : std::cos(r), sn = degrees == 0 ? 0.0f : std::sin(r);
    // Scale 2 by 1, 90 degrees and translation (10, 0) send (1, 0) to (10, 2).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2D Affine2D::LocalOf(const Transform* transform) {
    Vector3 p = transform->LocalPosition();
    Vector3 s = transform->LocalScale();
    return TRS({p.x, p.y}, transform->LocalEulerZ(), {s.x, s.y});
}

Affine2D Affine2D::WorldOf(const Transform* transform) {
    if (!transform) return {};
    Affine2D local = LocalOf(transform);
    // The parent goes on the left because the right-hand map is applied first.
    return transform->GetParent() ? WorldOf(transform->GetParent()) * local : local;
}

Affine2D Affine2D::Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Undoes the translation through the inverted linear part: scale 2 with tx 10 gives a = 0.5,
    // tx = -5, so 3 goes to 16 and back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

float Affine2D::ScaleX() const {
    return std::sqrt(a * a + b * b);
}
float Affine2D::ScaleY() const {
    return std::sqrt(c * c + d * d);
}

}  // namespace engine
