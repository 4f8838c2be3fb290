#pragma once
// A sprite described as vector shapes, and its rasteriser. The JSON form (coordinates in pixels of the
// drawing, origin top-left, y down, as in an SVG):
//   { "size": [w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [l, b, r, t],
//     "shapes": [ { "type": "rect" | "circle" | "ellipse" | "polygon" | "star", ...geometry...,
//                   "fill": PAINT, "stroke": PAINT, "strokeWidth": px, "opacity": 0..1 } ] }
// Geometry: rect "rect": [x, y, w, h] with optional "radius"; circle "center", "radius"; ellipse "center",
// "radii": [rx, ry]; polygon "points": [[x, y], ...]; star "center", "radius", "inner", "spikes",
// "rotation" (degrees). PAINT is a colour text ("#RRGGBB[AA]" or "@palette_name") or a gradient object
// { "linear": [x0, y0, x1, y1] | "radial": [cx, cy, r], "stops": [[0, colour], [1, colour]] }.
// pivot is a fraction of the size from the bottom-left corner; border (for 9-slicing) is in drawing pixels.
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

struct GradientStop {
    float offset = 0;
    Color color;
};

struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;                      // Solid
    Vector2 from, to;                 // Linear: the line from stop 0 to stop 1
    Vector2 center;                   // Radial
    float radius = 0;                 // Radial
    std::vector<GradientStop> stops;  // sorted by offset
    Color At(Vector2 p) const;
};

struct VectorShape {
    enum class Type { Rect, Circle, Ellipse, Polygon };
    Type type = Type::Rect;
    float x = 0, y = 0, w = 0, h = 0;  // Rect
    float radius = 0;                  // Rect corners, Circle
    Vector2 center, radii;             // Circle, Ellipse
    std::vector<Vector2> points;       // Polygon (stars become polygons)
    Paint fill, stroke;
    float strokeWidth = 0;
    float opacity = 1;
};

struct VectorArt {
    Vector2 size{64, 64};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    float border[4] = {0, 0, 0, 0};  // left, bottom, right, top
    std::vector<VectorShape> shapes;

    // Throws std::runtime_error with a short reason for a malformed description.
    static VectorArt FromJson(const nlohmann::json& json);
    // Rasterises at `scale` device pixels per drawing pixel, anti-aliased, straight alpha.
    PixelBuffer Rasterize(float scale) const;
};

}  // namespace engine
