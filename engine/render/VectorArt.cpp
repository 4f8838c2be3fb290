/*
 * Turns a JSON description into a VectorArt and paints it into a PixelBuffer. FromJson checks the
 * drawing's own fields and hands each entry of the shape list to ParseShape, which stops at the
 * first error. Rasterize then asks ShapeDistance how far each pixel centre lies from a shape's
 * outline, turns that distance into coverage and blends the paint's colour into a premultiplied
 * buffer. Shapes are painted in list order, so a later one covers an earlier one. Three passes
 * follow one another, each finished before the next starts: paint, convert to straight alpha,
 * spread edge colours.
 */
#include "engine/render/VectorArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Palette.h"

namespace engine {

namespace {

using nlohmann::json;

// ParseShape catches what is thrown here and throws it again with the shape's index in front, so
// messages need to name only the field.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

// Only an absent key takes the fallback. A key that is present with another type, null included,
// is an error, so a mistyped value does not quietly become the default.
float Number(const json& j, const char* key, float fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) Fail(std::string("'") + key + "' is not a number");
    return j[key].get<float>();
}

Vector2 Pair(const json& j, const char* what) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        Fail(std::string("'") + what + "' is not [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

Vector2 PairAt(const json& j, const char* key) {
    if (!j.contains(key)) Fail(std::string("missing '") + key + "'");
    return Pair(j[key], key);
}

Color ParseColorText(const json& j, const char* where) {
    if (!j.is_string()) Fail(std::string(where) + " is not a colour text");
    auto c = Palette::Parse(j.get<std::string>());
    if (!c) Fail(std::string(where) + ": bad colour '" + j.get<std::string>() + "'");
    return *c;
}

// A null paint gives Kind::None, which Rasterize skips; ParseShape passes null for an absent fill
// or stroke. When an object has both 'linear' and 'radial', 'linear' wins. The coordinates are not
// tested one by one: get<float> throws a json::exception on a non-number, and ParseShape reports
// that too.
Paint ParsePaint(const json& j, const char* where) {
    Paint p;
    if (j.is_null()) return p;
    if (j.is_string()) {
        p.kind = Paint::Kind::Solid;
        p.color = ParseColorText(j, where);
        return p;
    }
    if (!j.is_object()) Fail(std::string(where) + " is neither a colour nor a gradient");
    if (j.contains("linear")) {
        const json& l = j["linear"];
        if (!l.is_array() || l.size() != 4) Fail(std::string(where) + ": 'linear' is not [x0, y0, x1, y1]");
        p.kind = Paint::Kind::Linear;
        p.from = {l[0].get<float>(), l[1].get<float>()};
        p.to = {l[2].get<float>(), l[3].get<float>()};
    } else if (j.contains("radial")) {
        const json& r = j["radial"];
        if (!r.is_array() || r.size() != 3) Fail(std::string(where) + ": 'radial' is not [cx, cy, r]");
        p.kind = Paint::Kind::Radial;
        p.center = {r[0].get<float>(), r[1].get<float>()};
        p.radius = r[2].get<float>();
    } else {
        Fail(std::string(where) + ": a gradient needs 'linear' or 'radial'");
    }
    if (!j.contains("stops") || !j["stops"].is_array() || j["stops"].size() < 2)
        Fail(std::string(where) + ": a gradient needs at least two stops");
    for (const json& s : j["stops"]) {
        if (!s.is_array() || s.size() != 2 || !s[0].is_number())
            Fail(std::string(where) + ": a stop is [offset, colour]");
        p.stops.push_back({s[0].get<float>(), ParseColorText(s[1], where)});
    }
    // Paint::At walks the stops in rising order. The sort is stable so that two stops at one
    // offset keep the order they were written in, which decides the colour on each side of the
    // hard edge they make.
    std::stable_sort(p.stops.begin(), p.stops.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
    return p;
}

VectorShape ParseShape(const json& j, size_t index) {
    std::string where = "shape " + std::to_string(index);
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) Fail(where + " has no 'type'");
    std::string type = j["type"].get<std::string>();
    VectorShape s;
    // Two handlers are needed: json::exception does not derive from std::runtime_error, so errors
    // from at() or get() would pass by the second one. The check above stands outside the try
    // because its message already carries the index.
    try {
        if (type == "rect" || type == "roundrect") {
            s.type = VectorShape::Type::Rect;
            const json& r = j.at("rect");
            if (!r.is_array() || r.size() != 4) Fail("'rect' is not [x, y, w, h]");
            s.x = r[0].get<float>();
            s.y = r[1].get<float>();
            s.w = r[2].get<float>();
            s.h = r[3].get<float>();
            // The corner radius is held to half the shorter side, where the corners meet: a 20 x
            // 10 rect with radius 8 gets 5.
            s.radius = std::clamp(Number(j, "radius", 0), 0.0f, std::min(s.w, s.h) * 0.5f);
        } else if (type == "circle") {
            s.type = VectorShape::Type::Circle;
            s.center = PairAt(j, "center");
            s.radius = Number(j, "radius", 0);
        } else if (type == "ellipse") {
            s.type = VectorShape::Type::Ellipse;
            s.center = PairAt(j, "center");
            s.radii = PairAt(j, "radii");
        } else if (type == "polygon") {
            s.type = VectorShape::Type::Polygon;
            if (!j.contains("points") || !j["points"].is_array() || j["points"].size() < 3)
                Fail("'points' needs at least three [x, y]");
            for (const json& p : j["points"]) s.points.push_back(Pair(p, "points"));
        } else if (type == "star") {
            // A star is stored as a plain polygon, so nothing after parsing has to know about
            // stars.
            s.type = VectorShape::Type::Polygon;
            Vector2 c = PairAt(j, "center");
            float outer = Number(j, "radius", 10), inner = Number(j, "inner", outer * 0.5f);
            int spikes = static_cast<int>(Number(j, "spikes", 5));
            if (spikes < 2) Fail("'spikes' must be at least 2");
            float rot = Number(j, "rotation", 0) * std::numbers::pi_v<float> / 180.0f;
            for (int i = 0; i < spikes * 2; ++i) {
                // Starts at -90 degrees, which is straight up as y grows downwards, and steps half
                // a spike at a time. Five spikes give ten points 36 degrees apart: an outer one at
                // -90, an inner one at -54, and so on.
                float a = rot - std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / spikes;
                float r = (i % 2 == 0) ? outer : inner;
                s.points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
            }
        } else {
            Fail("unknown type '" + type + "'");
        }
        s.fill = ParsePaint(j.contains("fill") ? j["fill"] : json(), "fill");
        s.stroke = ParsePaint(j.contains("stroke") ? j["stroke"] : json(), "stroke");
        // A stroke paint without a width is drawn one drawing pixel wide; without a stroke paint
        // the width defaults to 0, which also keeps the padding in Rasterize small.
        s.strokeWidth = Number(j, "strokeWidth", s.stroke.kind == Paint::Kind::None ? 0 : 1);
        s.opacity = std::clamp(Number(j, "opacity", 1), 0.0f, 1.0f);
    } catch (const json::exception& e) {
        Fail(where + ": " + e.what());
    } catch (const std::runtime_error& e) {
        Fail(where + ": " + e.what());
    }
    return s;
}

// Signed distance in drawing pixels: negative inside.
float RoundRectDistance(const VectorShape& s, Vector2 p) {
    // Works from the rect's centre, where symmetry lets one corner stand for all four. qx and qy
    // are measured from the centre of that corner's arc. For a 10 x 10 rect at the origin with
    // radius 2, the point (10, 5) gives qx = 2, qy = -3 and a distance of 2 + 0 - 2 = 0, on the
    // edge; the centre gives 0 - 3 - 2 = -5.
    Vector2 half{s.w * 0.5f, s.h * 0.5f};
    Vector2 c{s.x + half.x, s.y + half.y};
    float qx = std::fabs(p.x - c.x) - half.x + s.radius;
    float qy = std::fabs(p.y - c.y) - half.y + s.radius;
    float outside =
        std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - s.radius;
}

// An estimate that is good near the outline, which is where coverage is decided. k is 1 on the
// ellipse. With radii (4, 2) and a point 6 to the right of the centre, k = 1.5 and g = 0.25, so
// the distance is 2. A flat ellipse returns a huge distance and so paints nothing.
float EllipseDistance(Vector2 c, Vector2 r, Vector2 p) {
    if (r.x <= 0 || r.y <= 0) return 1e9f;
    float nx = (p.x - c.x) / r.x, ny = (p.y - c.y) / r.y;
    float k = std::sqrt(nx * nx + ny * ny);
    // At the centre the gradient would divide by zero; the nearest outline point is one smaller
    // radius away.
    if (k < 1e-6f) return -std::min(r.x, r.y);
    // First-order distance: (k - 1) / |grad k|.
    float gx = nx / (r.x * k), gy = ny / (r.y * k);
    float g = std::sqrt(gx * gx + gy * gy);
    return (k - 1) / g;
}

// Takes the nearest distance over the edges and lets the winding number choose the sign. j starts
// at the last point, so the closing edge is included and the list need not repeat its first point.
float PolygonDistance(const std::vector<Vector2>& pts, Vector2 p) {
    float best = 1e18f;
    int winding = 0;
    size_t n = pts.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = pts[j], b = pts[i];
        Vector2 e = b - a, w = p - a;
        float len2 = e.x * e.x + e.y * e.y;
        // t is the nearest place along the edge, held to its ends. Two equal points in a row make
        // an edge of no length, which is treated as a point.
        float t = len2 > 0 ? std::clamp((w.x * e.x + w.y * e.y) / len2, 0.0f, 1.0f) : 0.0f;
        Vector2 d = w - e * t;
        best = std::min(best, d.x * d.x + d.y * d.y);
        // Non-zero winding.
        if (a.y <= p.y) {
            // An edge counts from its lower y inclusive to its upper y exclusive, so a ray through
            // a vertex shared by two edges is not counted twice. The cross product tells on which
            // side of the edge p lies.
            if (b.y > p.y && (e.x * w.y - e.y * w.x) > 0) ++winding;
        } else if (b.y <= p.y && (e.x * w.y - e.y * w.x) < 0) {
            --winding;
        }
    }
    float dist = std::sqrt(best);
    return winding != 0 ? -dist : dist;
}

float ShapeDistance(const VectorShape& s, Vector2 p) {
    switch (s.type) {
        case VectorShape::Type::Rect:
            return RoundRectDistance(s, p);
        case VectorShape::Type::Circle:
            return Vector2::Distance(p, s.center) - s.radius;
        case VectorShape::Type::Ellipse:
            return EllipseDistance(s.center, s.radii, p);
        case VectorShape::Type::Polygon:
            return PolygonDistance(s.points, p);
    }
    return 1e9f;
}

// The box of the geometry alone, in drawing pixels; the caller adds room for stroke and
// anti-aliasing.
void Bounds(const VectorShape& s, float& x0, float& y0, float& x1, float& y1) {
    switch (s.type) {
        case VectorShape::Type::Rect:
            x0 = s.x, y0 = s.y, x1 = s.x + s.w, y1 = s.y + s.h;
            break;
        case VectorShape::Type::Circle:
            x0 = s.center.x - s.radius, y0 = s.center.y - s.radius;
            x1 = s.center.x + s.radius, y1 = s.center.y + s.radius;
            break;
        case VectorShape::Type::Ellipse:
            x0 = s.center.x - s.radii.x, y0 = s.center.y - s.radii.y;
            x1 = s.center.x + s.radii.x, y1 = s.center.y + s.radii.y;
            break;
        case VectorShape::Type::Polygon:
            x0 = y0 = 1e9f, x1 = y1 = -1e9f;
            for (Vector2 p : s.points) {
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            break;
    }
}

// Colour already multiplied by alpha, which lets Over blend all channels by one formula.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

void Over(Premul& dst, Color c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0) return;
    dst.r = c.r * a + dst.r * (1 - a);
    dst.g = c.g * a + dst.g * (1 - a);
    dst.b = c.b * a + dst.b * (1 - a);
    dst.a = a + dst.a * (1 - a);
}

}  // namespace

// Reduces p to a position t along the gradient, then blends the two stops around it; beyond the
// first or last stop that stop's colour goes on. For a line from (0, 0) to (10, 0), the point (5,
// 3) gives t = 0.5, as only the part along the line counts. A line or radius of no length gives t
// = 0.
Color Paint::At(Vector2 p) const {
    if (kind == Kind::Solid || stops.empty()) return color;
    float t = 0;
    if (kind == Kind::Linear) {
        Vector2 e = to - from;
        float len2 = e.x * e.x + e.y * e.y;
        t = len2 > 0 ? ((p.x - from.x) * e.x + (p.y - from.y) * e.y) / len2 : 0;
    } else {
        t = radius > 0 ? Vector2::Distance(p, center) / radius : 0;
    }
    if (t <= stops.front().offset) return stops.front().color;
    if (t >= stops.back().offset) return stops.back().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].offset) {
            float span = stops[i].offset - stops[i - 1].offset;
            float f = span > 0 ? (t - stops[i - 1].offset) / span : 1;
            return Color::Lerp(stops[i - 1].color, stops[i].color, f);
        }
    }
    return stops.back().color;
}

VectorArt VectorArt::FromJson(const json& j) {
    if (!j.is_object()) Fail("the description is not a JSON object");
    VectorArt art;
    art.size = PairAt(j, "size");
    if (art.size.x <= 0 || art.size.y <= 0 || art.size.x > 4096 || art.size.y > 4096)
        Fail("'size' must be within 1..4096");
    if (j.contains("pivot")) art.pivot = Pair(j["pivot"], "pivot");
    art.pixelsPerUnit = Number(j, "pixelsPerUnit", 100);
    if (art.pixelsPerUnit <= 0) Fail("'pixelsPerUnit' must be positive");
    if (j.contains("border")) {
        const json& b = j["border"];
        if (!b.is_array() || b.size() != 4) Fail("'border' is not [left, bottom, right, top]");
        for (int i = 0; i < 4; ++i) art.border[i] = b[size_t(i)].get<float>();
    }
    if (!j.contains("shapes") || !j["shapes"].is_array()) Fail("missing 'shapes' list");
    for (size_t i = 0; i < j["shapes"].size(); ++i) art.shapes.push_back(ParseShape(j["shapes"][i], i));
    return art;
}

// scale must be above zero, since pixel centres and padding are divided by it.
PixelBuffer VectorArt::Rasterize(float scale) const {
    // The small subtraction absorbs float error: a product of 100.0002 gives 100 pixels, not 101.
    // Even a tiny scale yields one pixel.
    int w = std::max(1, static_cast<int>(std::ceil(size.x * scale - 1e-3f)));
    int h = std::max(1, static_cast<int>(std::ceil(size.y * scale - 1e-3f)));
    std::vector<Premul> acc(size_t(w) * h);
    struct Box {
        int px0, py0, px1, py1;
    };
    std::vector<Box> boxes;
    double work = 0;  // pixels visited over all shapes
    for (const VectorShape& s : shapes) {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Bounds(s, x0, y0, x1, y1);
        // Half the stroke lies outside the outline, and the soft edge needs a little more. The 1.5
        // is in device pixels, hence the division: a stroke of 4 at scale 2 pads by 2 + 0.75
        // drawing pixels.
        float pad = s.strokeWidth * 0.5f + 1.5f / scale;
        Box b{std::max(0, static_cast<int>(std::floor((x0 - pad) * scale))),
              std::max(0, static_cast<int>(std::floor((y0 - pad) * scale))),
              std::min(w - 1, static_cast<int>(std::ceil((x1 + pad) * scale))),
              std::min(h - 1, static_cast<int>(std::ceil((y1 + pad) * scale)))};
        boxes.push_back(b);
        work += std::max(0.0, double(b.px1 - b.px0 + 1) * double(b.py1 - b.py0 + 1));
    }
    // Rows [rowFrom, rowTo): each pixel takes the shapes in order, so bands of rows can be painted apart.
    auto paint = [&](int rowFrom, int rowTo) {
        for (size_t shape = 0; shape < shapes.size(); ++shape) {
            const VectorShape& s = shapes[shape];
            const int px0 = boxes[shape].px0, px1 = boxes[shape].px1;
            const int py0 = std::max(boxes[shape].py0, rowFrom), py1 = std::min(boxes[shape].py1, rowTo - 1);
            bool hasFill = s.fill.kind != Paint::Kind::None;
            bool hasStroke = s.stroke.kind != Paint::Kind::None && s.strokeWidth > 0;
            float halfStrokePx = s.strokeWidth * 0.5f * scale;
            for (int py = py0; py <= py1; ++py) {
                for (int px = px0; px <= px1; ++px) {
                    // Samples at the pixel's centre, taken back to drawing coordinates: at scale
                    // 2, pixel 0 is at 0.25.
                    Vector2 p{(px + 0.5f) / scale, (py + 0.5f) / scale};
                    float d = ShapeDistance(s, p) * scale;  // device pixels
                    Premul& dst = acc[size_t(py) * w + px];
                    if (hasFill) {
                        // Coverage falls from 1 to 0 over one device pixel across the outline: d =
                        // -0.5 gives 1, d = 0 gives 0.5, d = 0.5 gives 0.
                        float cov = Clamp01(0.5f - d) * s.opacity;
                        if (cov > 0) Over(dst, s.fill.At(p), cov);
                    }
                    if (hasStroke) {
                        // The stroke is a band centred on the outline, blended after the fill and
                        // so over its edge. With a half width of 2, coverage is full up to |d| =
                        // 1.5 and gone at 2.5.
                        float cov = Clamp01(0.5f - (std::fabs(d) - halfStrokePx)) * s.opacity;
                        if (cov > 0) Over(dst, s.stroke.At(p), cov);
                    }
                }
            }
        }
    };
    // A large picture (a screen's background at the phone's resolution) is made by several threads, each
    // on a band of rows, so that the frame that first shows it is not a long one.
    const int threads =
        work < 2e5 ? 1 : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    // Splits the rows into bands, rounding up: 10 rows on 4 threads make 3, 3, 3 and 1. The min
    // calls leave a late band short or empty. The caller paints the first band itself, then joins
    // the helpers, so a pass is complete before the next one reads its result and the locals
    // captured by reference outlive the threads.
    auto inBands = [&](const auto& rows) {
        if (threads == 1) {
            rows(0, h);
            return;
        }
        std::vector<std::thread> helpers;
        const int band = (h + threads - 1) / threads;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(rows, std::min(h, t * band), std::min(h, (t + 1) * band));
        rows(0, std::min(h, band));
        for (std::thread& helper : helpers) helper.join();
    };
    inBands(paint);
    PixelBuffer out(w, h);
    inBands([&](int rowFrom, int rowTo) {
        for (int i = rowFrom * w; i < rowTo * w; ++i) {
            const Premul& p = acc[size_t(i)];
            // Skipping empty pixels also avoids dividing by a zero alpha below.
            if (p.a <= 0) continue;
            out.Data()[i] = ToRgba8({p.r / p.a, p.g / p.a, p.b / p.a, p.a});
        }
    });
    // Spread edge colours into fully transparent neighbours so filtered sampling shows no dark fringe.
    const PixelBuffer src = out;
    // Reads src and writes out, because a pixel at a band's edge looks at a row that another
    // thread may be writing.
    inBands([&](int rowFrom, int rowTo) {
        for (int y = rowFrom; y < rowTo; ++y) {
            for (int x = 0; x < w; ++x) {
                if (src.At(x, y).a != 0) continue;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    Rgba8 n = src.At(nx, ny);
                    if (n.a != 0) {
                        // Alpha stays 0, so the pixel remains invisible and only its colour
                        // changes.
                        out.At(x, y) = {n.r, n.g, n.b, 0};
                        break;
                    }
                }
            }
        }
    });
    return out;
}

}  // namespace engine
