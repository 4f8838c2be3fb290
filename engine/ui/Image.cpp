/*
 * Turns a sprite or a flat colour into rectangles or triangle meshes in the rect's local space,
 * with args.toDevice carrying the points to the device. DrawContent settles colour, rect and
 * texture once, then takes the sliced path, the filled path or one plain rectangle. The radial
 * fills share one route: a centre, a start angle and a signed sweep become a polygon in the unit
 * square, which is then scaled to the rect. Local y runs up while texture v runs down, so the
 * sliced and filled paths flip v themselves.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Where a ray from c at `degrees` leaves the unit square.
Vector2 ExitPoint(Vector2 c, float degrees) {
    // The ray leaves by the side it reaches first, so t ends as the smallest distance among the
    // sides it heads for. From (0.5, 0.5) at 0 degrees only the right side counts: t is 0.5 and
    // the exit is (1, 0.5). Components near zero are skipped, as dividing by them would give huge
    // or undefined distances.
    Vector2 d{std::cos(degrees * kDeg), std::sin(degrees * kDeg)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    if (t > 1e8f) t = 0;
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

float Wrap360(float a) {
    // fmod keeps the sign of its argument, so -90 stays -90 here and becomes 270 below.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// The filled part of the unit square as a fan around `center`, sweeping `sweep` degrees from `start`
// (negative sweep: clockwise).
std::vector<Vector2> RadialPolygon(Vector2 center, float start, float sweep) {
    // The centre must come first: DrawFilled fans its triangles out from index 0.
    std::vector<Vector2> poly{center, ExitPoint(center, start)};
    float dir = sweep < 0 ? -1.0f : 1.0f;
    float span = std::fabs(sweep);
    struct Corner {
        float rel;
        Vector2 p;
    };
    std::vector<Corner> corners;
    for (Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        Vector2 v = p - center;
        // A corner lying on the centre has no direction. This happens in Radial90, whose centre is
        // itself a corner.
        if (v.Magnitude() < 1e-5f) continue;
        float a = std::atan2(v.y, v.x) / kDeg;
        // Degrees from the start, measured along the sweep, so one ascending sort serves both
        // directions. With the centre in the middle, start 90 and sweep -180, corner (1, 1) gets
        // 45 and (1, 0) gets 135; the left corners get 225 and 315 and fall outside the span.
        float rel = Wrap360((a - start) * dir);
        // Corners at either end of the sweep are left out because the exit points already land
        // there.
        if (rel > 1e-3f && rel < span - 1e-3f) corners.push_back({rel, p});
    }
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.rel < b.rel; });
    for (auto& c : corners) poly.push_back(c.p);
    poly.push_back(ExitPoint(center, start + sweep));
    return poly;
}
}  // namespace

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !sprite) return;
    // Sprite pixels to drawing pixels: 200 pixels per unit with multiplier 1 gives 0.5, so a
    // sprite 64 wide becomes 32. The floor keeps a zero or negative multiplier from dividing by
    // zero or flipping the size.
    float k = (100.0f / sprite->PixelsPerUnit()) / std::max(pixelsPerUnitMultiplier, 1e-3f);
    // With both anchors at one point the parent's size adds nothing, so the size delta is the
    // whole size.
    rt->SetAnchors(rt->AnchorMin(), rt->AnchorMin());
    rt->SetSizeDelta({sprite->Width() * k, sprite->Height() * k});
}

Rect Image::DrawRect() const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite->Height() <= 0 || r.height <= 0)
        return r;
    float spriteAspect = sprite->Width() / sprite->Height();
    float rectAspect = r.width / r.height;
    Vector2 pivot = rt->Pivot();
    // The tighter axis is kept and the pivot shares out the spare room on the other. A 200x100
    // sprite in a 100x100 rect gets height 50, and pivot.y 0.5 leaves 25 below it.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::DrawContent(const UiDrawArgs& args, Vector2 offset, const Color* effectColor) {
    Color c = FinalColor(args, effectColor);
    if (c.a <= 0) return;
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    r.x += offset.x;
    r.y += offset.y;
    TextureId texture = sprite ? args.context.SpriteTexture(sprite, material.GrayscaleAmount()) : 0;
    // A Sliced image without a sprite or a border ends up in the plain rectangle branch.
    if (type == Type::Sliced && sprite && sprite->HasBorder()) {
        DrawSliced(args, r, texture, c);
    } else if (type == Type::Filled) {
        DrawFilled(args, r, texture, c);
    } else {
        args.context.DrawRect(texture, r, args.toDevice, c);
    }
}

void Image::DrawSliced(const UiDrawArgs& args, const Rect& r, TextureId texture, Color c) {
    const float* b = sprite->Border();  // left, bottom, right, top in drawing pixels
    float k = (100.0f / sprite->PixelsPerUnit()) / std::max(pixelsPerUnitMultiplier, 1e-3f);
    float l = b[0] * k, bo = b[1] * k, rr = b[2] * k, t = b[3] * k;
    // Borders wider than the rect shrink together.
    if (l + rr > r.width && l + rr > 0) {
        // Borders of 30 and 10 in a rect 20 wide scale by 0.5 to 15 and 5, leaving a middle of
        // zero width. Each axis shrinks on its own.
        float s = r.width / (l + rr);
        l *= s, rr *= s;
    }
    if (bo + t > r.height && bo + t > 0) {
        float s = r.height / (bo + t);
        bo *= s, t *= s;
    }
    float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
    float w = sprite->Width(), h = sprite->Height();
    // Texture cuts use the unscaled border, so scaling or shrinking it changes where the pieces
    // are drawn, not which part of the sprite they show.
    float us[4] = {0, b[0] / w, 1 - b[2] / w, 1};
    float vs[4] = {1, 1 - b[1] / h, b[3] / h, 0};  // v runs down the texture
    if (RenderContext::IsAxisAligned(args.toDevice)) {
        // Nine rectangle copies; neighbours share their snapped edges.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !fillCenter) continue;
                Rect part = Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]);
                if (part.width <= 0 || part.height <= 0) continue;
                args.context.DrawRect(texture, part, args.toDevice, c,
                                      Rect::MinMax(us[i], vs[j + 1], us[i + 1], vs[j]));
            }
        return;
    }
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(16);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            vertices.push_back({args.toDevice.Apply({xs[i], ys[j]}), c, {us[i], vs[j]}});
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Lower-left vertex of the cell in a grid four vertices wide: the middle cell has a =
            // 5 and triangles 5, 6, 10 and 5, 10, 9.
            int a = j * 4 + i;
            indices.insert(indices.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
        }
    args.context.DrawMesh(texture, vertices, indices);
}

void Image::DrawFilled(const UiDrawArgs& args, const Rect& r, TextureId texture, Color c) {
    float amount = fillAmount_;
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        // Rect and texture are cut by the same fraction, so the sprite is revealed rather than
        // squeezed. A quarter fill from the right of a rect 200 wide draws the last 50, with u
        // from 0.75 to 1.
        Rect part = r;
        Rect uv{0, 0, 1, 1};
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * amount;
            uv.width = amount;
            if (fillOrigin == Right) {
                part.x = r.xMax() - part.width;
                uv.x = 1 - amount;
            }
        } else {
            part.height = r.height * amount;
            uv.height = amount;
            if (fillOrigin == Top) {
                part.y = r.yMax() - part.height;
            } else {
                uv.y = 1 - amount;  // v runs down: the bottom part of the texture
            }
        }
        args.context.DrawRect(texture, part, args.toDevice, c, uv);
        return;
    }
    Vector2 center;
    float start = 0, sweep = 0;
    // Angles grow counter-clockwise with y up, so clockwise is a negative sweep.
    float dir = fillClockwise ? -1.0f : 1.0f;
    if (fillMethod == FillMethod::Radial360) {
        static const float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
        center = {0.5f, 0.5f};
        start = kStart[std::clamp(fillOrigin, 0, 3)];
        sweep = dir * 360 * amount;
    } else if (fillMethod == FillMethod::Radial180) {
        static const Vector2 kCenter[4] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
        // Directions from each edge's midpoint into the rect. The sweep starts a quarter turn to
        // one side: from the bottom, clockwise, 90 + 90 = 180, so the fill grows from the left and
        // reaches 0 degrees when full.
        static const float kInward[4] = {90, 180, 270, 0};
        int o = std::clamp(fillOrigin, 0, 3);
        center = kCenter[o];
        start = kInward[o] - dir * 90;
        sweep = dir * 180 * amount;
    } else {
        static const Vector2 kCenter[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float kInward[4] = {45, 315, 225, 135};
        int o = std::clamp(fillOrigin, 0, 3);
        center = kCenter[o];
        // Same idea with half of a quarter turn: bottom-left, clockwise, starts at 90 and ends at
        // 0.
        start = kInward[o] - dir * 45;
        sweep = dir * 90 * amount;
    }
    std::vector<Vector2> poly = RadialPolygon(center, start, sweep);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (Vector2 n : poly) {
        // Angles were taken in the unit square, so in a rect that is not square they stretch with
        // it: 45 degrees from the middle still meets the corner.
        Vector2 local{r.x + n.x * r.width, r.y + n.y * r.height};
        vertices.push_back({args.toDevice.Apply(local), c, {n.x, 1 - n.y}});
    }
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    args.context.DrawMesh(texture, vertices, indices);
}

}  // namespace engine
