#pragma once
// What drawing code gets: the device, the textures made from sprites and texts (cached, made on first use),
// and helpers that map a local space to device pixels through an Affine2D. Text textures not used for a
// while are dropped, so a counter that changes every frame does not pile them up.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class Sprite;

struct TextTexture {
    TextureId texture = 0;      // 0 on the null device or for empty text
    int width = 0, height = 0;  // device pixels
    TextBlock block;
};

class RenderContext {
public:
    explicit RenderContext(RenderDevice& device);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    RenderDevice& Device() { return device_; }
    int64_t Frame() const { return frame_; }
    void BeginFrame(Color clear);
    void EndFrame();

    // The sprite's texture, grey-scaled by `grayscale` (0..1, in steps of 1/16).
    TextureId SpriteTexture(const Sprite* sprite, float grayscale = 0);
    const TextTexture& Text(const std::string& utf8, int pixelSize, FontStyle style, int wrapWidth,
                            HorizontalAlign align, float lineSpacing = 1.0f);
    size_t CachedTextCount() const { return texts_.size(); }

    // A textured quad over `local` (uv rect over the texture, v down from the top), mapped by `toDevice`.
    // An axis-aligned quad is a rectangle copy with its edges snapped to whole device pixels (so quads
    // that share an edge in local space share it on screen: no seams, no overlaps); a turned or mirrored
    // one is a turned copy; only a sheared one (or a turned flat colour) goes to the triangles.
    void DrawRect(TextureId texture, const Rect& local, const Affine2D& toDevice, Color color,
                  Rect uv = {0, 0, 1, 1});
    // The same quad always as two triangles: for parts whose corners must follow the map exactly
    // (skeleton attachments).
    void DrawQuad(TextureId texture, const Rect& local, const Affine2D& toDevice, Color color,
                  Rect uv = {0, 0, 1, 1});
    void DrawMesh(TextureId texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    // True when the map keeps axes on axes (scales and mirrors, no turn or shear).
    static bool IsAxisAligned(const Affine2D& toDevice);

    // Clips to the intersection with the current clip; device pixels.
    void PushClip(IntRect clip);
    void PopClip();
    std::optional<IntRect> CurrentClip() const;

private:
    struct SpriteEntry {
        TextureId texture = 0;
        uint64_t version = 0;
    };
    struct TextEntry {
        TextTexture text;
        int64_t lastUsed = 0;
    };

    RenderDevice& device_;
    int64_t frame_ = 0;
    std::unordered_map<const Sprite*, SpriteEntry> sprites_[17];  // by grey level
    std::unordered_map<std::string, TextEntry> texts_;
    std::vector<IntRect> clips_;
};

}  // namespace engine
