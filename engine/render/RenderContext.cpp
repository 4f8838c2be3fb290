/*
 * Turns sprites, texts and local rectangles into calls on a RenderDevice, in device pixels. Sprite
 * and text textures are made on first request and kept in maps: a sprite's entry is rebuilt when
 * its version moves, and a text's entry goes after a spell without use. BeginFrame advances the
 * frame counter that ages the texts and EndFrame sweeps them, so the two belong around the drawing
 * of a frame. Clips are a stack of rectangles already intersected with those below.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

namespace {
// A text last used in frame 10 survives the EndFrame of frame 100 and is destroyed in that of
// frame 101.
constexpr int64_t kTextKeepFrames = 90;

// Moves each colour channel towards the pixel's luminance and keeps alpha. Pure red (255, 0, 0) at
// amount 0.5 has luminance 76.2 and comes out as (166, 38, 38).
PixelBuffer Grayscaled(const PixelBuffer& src, float amount) {
    PixelBuffer out = src;
    for (int i = 0; i < out.Width() * out.Height(); ++i) {
        Rgba8& p = out.Data()[i];
        float lum = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
        auto mix = [&](uint8_t c) { return static_cast<uint8_t>(std::lround(c + (lum - c) * amount)); };
        p = {mix(p.r), mix(p.g), mix(p.b), p.a};
    }
    return out;
}
}  // namespace

RenderContext::RenderContext(RenderDevice& device) : device_(device) {}

RenderContext::~RenderContext() {
    // The cached textures are handed back to the device here, so the device must outlive the
    // context.
    for (auto& level : sprites_)
        for (auto& [sprite, entry] : level) device_.DestroyTexture(entry.texture);
    for (auto& [key, entry] : texts_) device_.DestroyTexture(entry.text.texture);
}

void RenderContext::BeginFrame(Color clear) {
    ++frame_;
    clips_.clear();
    device_.BeginFrame(clear);
}

void RenderContext::EndFrame() {
    device_.SetClip(std::nullopt);
    clips_.clear();
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            device_.DestroyTexture(it->second.text.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

TextureId RenderContext::SpriteTexture(const Sprite* sprite, float grayscale) {
    if (!sprite) return 0;
    // 0.5 becomes level 8; 0.03 rounds to level 0, which uses the sprite's pixels unchanged.
    int level = std::clamp(static_cast<int>(std::lround(grayscale * 16)), 0, 16);
    SpriteEntry& entry = sprites_[level][sprite];
    // An entry whose texture is 0, new or left by a failed creation, does not pass this test, so
    // the next call tries again.
    if (entry.texture && sprite->PixelsCurrent() && entry.version == sprite->Version()) return entry.texture;
    const PixelBuffer& pixels = sprite->Pixels();
    if (entry.texture) device_.DestroyTexture(entry.texture);
    entry.texture =
        level == 0 ? device_.CreateTexture(pixels) : device_.CreateTexture(Grayscaled(pixels, level / 16.0f));
    entry.version = sprite->Version();
    // The texture holds the texels now: the sprite's own copy goes until it is asked for again.
    sprite->ReleasePixels();
    return entry.texture;
}

const TextTexture& RenderContext::Text(const std::string& utf8, int pixelSize, FontStyle style, int wrapWidth,
                                       HorizontalAlign align, float lineSpacing) {
    // The text goes last, so a '|' inside it cannot be confused with a separator. Everything that
    // changes the layout or the pixels has to be part of the key.
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(int(style)) + '|' +
                      std::to_string(wrapWidth) + '|' + std::to_string(int(align)) + '|' +
                      std::to_string(lineSpacing) + '|' + utf8;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextEntry entry;
        entry.text.block = TextRasterizer::Layout(utf8, pixelSize, style, wrapWidth, lineSpacing);
        entry.text.width = entry.text.block.width;
        entry.text.height = entry.text.block.height;
        // The null device draws nothing: measure, but skip rasterising.
        if (!device_.IsNull()) {
            PixelBuffer pixels = TextRasterizer::Render(entry.text.block, pixelSize, style, align);
            entry.text.texture = pixels.Empty() ? 0 : device_.CreateTexture(pixels);
        }
        it = texts_.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    // The reference survives later insertions, since unordered_map does not move its elements, but
    // ends when EndFrame drops the entry.
    return it->second.text;
}

bool RenderContext::IsAxisAligned(const Affine2D& m) {
    // The tolerance follows the scale: at a = 2, d = -2 it is 4e-5. A quarter turn has a and d
    // near 0 and so does not count as aligned.
    const float eps = 1e-5f * (std::abs(m.a) + std::abs(m.d));
    return std::abs(m.b) <= eps && std::abs(m.c) <= eps;
}

void RenderContext::DrawRect(TextureId texture, const Rect& local, const Affine2D& toDevice, Color color,
                             Rect uv) {
    if (color.a <= 0 || local.width == 0 || local.height == 0) return;
    ImageCopy copy;
    copy.texture = texture;
    copy.color = color;
    copy.u0 = uv.xMin();
    copy.v0 = uv.yMin();
    copy.u1 = uv.xMax();
    copy.v1 = uv.yMax();
    // Edges go down to whole pixels, as SDL's software triangles put them.
    auto snap = [](float v) { return static_cast<int>(std::floor(v)); };
    if (IsAxisAligned(toDevice)) {
        const Vector2 p0 = toDevice.Apply(local.min()), p1 = toDevice.Apply(local.max());
        // The far edge is floored by itself rather than adding a rounded width: 10.4 to 20.6
        // covers pixels 10 to 19, and a neighbour that starts at 20.6 begins at 20.
        const int x0 = snap(std::min(p0.x, p1.x)), x1 = snap(std::max(p0.x, p1.x));
        const int y0 = snap(std::min(p0.y, p1.y)), y1 = snap(std::max(p0.y, p1.y));
        copy.dst = {x0, y0, x1 - x0, y1 - y0};
        // Local space is y up and the device y down: a plain map has a > 0 and d < 0 (times the signs of
        // the rect's own extent).
        const bool widthNegative = local.width < 0, heightNegative = local.height < 0;
        // A mirroring map and a negative extent cancel out, hence the inequality of the two signs.
        copy.flipX = (toDevice.a < 0) != widthNegative;
        copy.flipY = (toDevice.d > 0) != heightNegative;
        device_.DrawImage(copy);
        return;
    }
    // A turn (with scale, maybe mirrored) keeps the axes perpendicular; a shear does not.
    const float a = toDevice.a, b = toDevice.b, c = toDevice.c, d = toDevice.d;
    const float sx = std::hypot(a, b), sy = std::hypot(c, d);
    // The dot product of the mapped axes, compared with the product of their lengths, limits the
    // cosine of the angle between them.
    const bool perpendicular = std::abs(a * c + b * d) <= 1e-4f * sx * sy;
    if (texture && perpendicular && local.width > 0 && local.height > 0 && sx > 0 && sy > 0) {
        const Vector2 center = toDevice.Apply(local.center());
        const float w = sx * local.width, h = sy * local.height;
        const int x0 = snap(center.x - w * 0.5f), y0 = snap(center.y - h * 0.5f);
        copy.dst = {x0, y0, snap(center.x + w * 0.5f) - x0, snap(center.y + h * 0.5f) - y0};
        // Device y runs down, so this angle is clockwise on screen: a = 0, b = 1 sends local right
        // to device down, 90 degrees. A mirror in x arrives as an extra half turn together with
        // flipY.
        copy.angle = std::atan2(b, a) * (180.0f / 3.14159265358979f);
        // Unmirrored, local y turns to (sy sin, -sy cos): the determinant is negative.
        copy.flipY = toDevice.Determinant() > 0;
        device_.DrawImage(copy);
        return;
    }
    DrawQuad(texture, local, toDevice, color, uv);
}

void RenderContext::DrawQuad(TextureId texture, const Rect& local, const Affine2D& toDevice, Color color,
                             Rect uv) {
    Vertex v[4];
    // Local space is y up; v runs down the texture, so the top edge takes uv.y.
    v[0] = {toDevice.Apply({local.xMin(), local.yMin()}), color, {uv.xMin(), uv.yMax()}};
    v[1] = {toDevice.Apply({local.xMax(), local.yMin()}), color, {uv.xMax(), uv.yMax()}};
    v[2] = {toDevice.Apply({local.xMax(), local.yMax()}), color, {uv.xMax(), uv.yMin()}};
    v[3] = {toDevice.Apply({local.xMin(), local.yMax()}), color, {uv.xMin(), uv.yMin()}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    device_.DrawTriangles(texture, v, 4, kIndices, 6);
}

void RenderContext::DrawMesh(TextureId texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices) {
    // An empty vector may return a null pointer, and the SDL device reads null indices as a list
    // of unindexed triangles.
    if (vertices.empty() || indices.empty()) return;
    device_.DrawTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()));
}

void RenderContext::PushClip(IntRect clip) {
    if (!clips_.empty()) {
        const IntRect& c = clips_.back();
        int x0 = std::max(c.x, clip.x), y0 = std::max(c.y, clip.y);
        int x1 = std::min(c.x + c.w, clip.x + clip.w), y1 = std::min(c.y + c.h, clip.y + clip.h);
        // Rectangles that do not meet give a zero size, not a negative one. {80, 50, 100, 100}
        // pushed on {0, 0, 100, 100} is kept as {80, 50, 20, 50}.
        clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clips_.push_back(clip);
    device_.SetClip(clip);
}

void RenderContext::PopClip() {
    // The entry below is already a full intersection, so it can be set as it is; with none left
    // the clip is lifted.
    if (!clips_.empty()) clips_.pop_back();
    device_.SetClip(CurrentClip());
}

std::optional<IntRect> RenderContext::CurrentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

}  // namespace engine
