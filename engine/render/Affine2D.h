#pragma once
// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Composes the same way as Transform
// (scale, then rotate, then translate, then the parent), so a world matrix agrees with TransformPoint.
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s);
    // The local-to-world map of a transform, from its parent chain.
    static Affine2D WorldOf(const Transform* transform);
    static Affine2D LocalOf(const Transform* transform);

    // this after o: (this * o)(p) == this(o(p)).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The inverse; a degenerate map (zero scale) inverts to the zero map so nothing hits it.
    Affine2D Inverse() const;
    // Length of the unit x and y vectors after the map.
    float ScaleX() const;
    float ScaleY() const;
};

}  // namespace engine
