#pragma once
// The drawing seam. The engine draws images copied onto rectangles of device pixels (origin top-left,
// y down), turned and mirrored when needed, and coloured, optionally textured triangles for what no
// rectangle can show (meshes, lines, sheared parts); callers map their spaces to device pixels themselves.
// Textures belong to the device that made them and die with it.
//   SdlRenderDevice: a window, or a software renderer over a surface (headless, screenshots work).
//   NullRenderDevice: keeps counts and draws nothing.
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

using TextureId = uint32_t;  // 0: none (untextured)

struct Vertex {
    Vector2 position;  // device pixels
    Color color;       // multiplies the texel
    Vector2 uv;        // 0..1 over the texture
};

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const IntRect&) const = default;
};

// One image copy: the texture's `uv` part (v down; a flat colour when texture is 0) stretched over `dst`,
// mirrored as asked, then turned by `angle` degrees clockwise on screen about the centre of `dst`.
struct ImageCopy {
    TextureId texture = 0;
    Color color = Color::White();  // multiplies the texels
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    IntRect dst;
    float angle = 0;
    bool flipX = false, flipY = false;
};

struct RenderStats {
    int frames = 0;
    int drawCalls = 0;  // calls of DrawTriangles and DrawImage in the current frame
    int triangles = 0;
    int copies = 0;  // calls of DrawImage
    int texturesAlive = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual bool IsNull() const = 0;
    // Output size in device pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual TextureId CreateTexture(const PixelBuffer& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    // Starts a frame: clears the whole target and resets the per-frame counts.
    virtual void BeginFrame(Color clear) = 0;
    // Fills the current clip area (the whole target without a clip) with a colour.
    virtual void Clear(Color color) = 0;
    virtual void DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) = 0;
    virtual void DrawImage(const ImageCopy& copy) = 0;
    // Restricts drawing to a rectangle of device pixels; nullopt lifts it.
    virtual void SetClip(std::optional<IntRect> clip) = 0;
    // The pixels drawn so far in this frame; false when there are none (null device, failure).
    virtual bool ReadPixels(PixelBuffer& out) = 0;
    virtual void Present() = 0;

    const RenderStats& Stats() const { return stats_; }

protected:
    RenderStats stats_;
};

}  // namespace engine
