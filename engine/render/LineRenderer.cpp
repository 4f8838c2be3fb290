/*
 * Turns a list of points into one triangle mesh in device space. Points are transformed first, so
 * that widths, joins and the soft edge can be worked out in pixels. Each kept point then gives
 * four vertices across the line, clear, solid, solid and clear, and neighbouring rows are stitched
 * together.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

void LineRenderer::Draw(RenderContext& context, const Affine2D& worldToDevice) {
    size_t n = positions.size();
    if (n < 2) return;
    Affine2D toDevice = useWorldSpace ? worldToDevice : worldToDevice * Affine2D::WorldOf(GetTransform());
    // Line width has no direction of its own, so an uneven scale is averaged.
    float unit = (toDevice.ScaleX() + toDevice.ScaleY()) * 0.5f;
    std::vector<Vector2> pts;
    pts.reserve(n);
    for (const Vector3& p : positions) {
        Vector2 d = toDevice.Apply({p.x, p.y});
        // A point within 0.001 pixel of the last kept one is dropped, as a segment without length
        // has no direction for the normals below.
        if (pts.empty() || Vector2::Distance(pts.back(), d) > 1e-3f) pts.push_back(d);
    }
    if (pts.size() < 2) return;
    // Cumulative length, for width and colour along the line.
    std::vector<float> along(pts.size(), 0);
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    float total = along.back() > 0 ? along.back() : 1;

    constexpr float kFeather = 1.0f;  // device pixels of soft edge on each side
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(pts.size() * 4);
    for (size_t i = 0; i < pts.size(); ++i) {
        Vector2 dirIn = i > 0 ? (pts[i] - pts[i - 1]).Normalized() : (pts[1] - pts[0]).Normalized();
        Vector2 dirOut = i + 1 < pts.size() ? (pts[i + 1] - pts[i]).Normalized() : dirIn;
        Vector2 tangent = (dirIn + dirOut).Normalized();
        // When the line doubles back on itself the two directions cancel out, so the outgoing one
        // stands in.
        if (tangent.Magnitude() < 1e-4f) tangent = dirOut;
        Vector2 normal{-tangent.y, tangent.x};
        Vector2 segNormal{-dirOut.y, dirOut.x};
        // Widens the join so that the segments keep their width: a right-angle turn gives 1 /
        // 0.707, about 1.41. The 0.25 floor caps sharp spikes at 4 times.
        float miter = 1.0f / std::max(0.25f, std::fabs(normal.x * segNormal.x + normal.y * segNormal.y));
        float t = along[i] / total;
        float width = Lerp(startWidth, endWidth, t) * unit;
        Color color = Color::Lerp(startColor, endColor, t);
        // Lines thinner than a pixel keep a pixel of core and fade instead.
        float half = std::max(width, 1.0f) * 0.5f;
        // A width of 0.4 pixel is drawn with half = 0.5 and 40% of its alpha.
        if (width < 1.0f) color.a *= std::max(width, 0.0f);
        Color clear = color;
        clear.a = 0;
        float inner = std::max(half - kFeather * 0.5f, 0.0f) * miter;
        float outer = (half + kFeather * 0.5f) * miter;
        vertices.push_back({pts[i] + normal * outer, clear, {}});
        vertices.push_back({pts[i] + normal * inner, color, {}});
        vertices.push_back({pts[i] - normal * inner, color, {}});
        vertices.push_back({pts[i] - normal * outer, clear, {}});
        if (i == 0) continue;
        // a and b are the first vertices of the previous and current rows; three quads join the
        // rows.
        int b = static_cast<int>(i) * 4, a = b - 4;
        for (int k = 0; k < 3; ++k) {
            indices.insert(indices.end(), {a + k, b + k, b + k + 1, a + k, b + k + 1, a + k + 1});
        }
    }
    context.DrawMesh(0, vertices, indices);
}

}  // namespace engine
