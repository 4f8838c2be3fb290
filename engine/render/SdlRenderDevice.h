#pragma once
// SDL2 backend: a real window with SDL's default renderer, or a software renderer drawing into a surface
// (no display needed; what it draws can be read back exactly).
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    // A software renderer over an offscreen surface of the given size.
    static std::unique_ptr<SdlRenderDevice> CreateHeadless(int width, int height);
    // A window; null (with a logged reason) when SDL has no usable display, which includes SDL quietly
    // choosing its offscreen or dummy driver.
    static std::unique_ptr<SdlRenderDevice> CreateWindow(const std::string& title, int width, int height);
    ~SdlRenderDevice() override;

    bool IsNull() const override { return false; }
    bool HasWindow() const { return window_ != nullptr; }
    uint32_t WindowId() const;
    int Width() const override;
    int Height() const override;

    TextureId CreateTexture(const PixelBuffer& pixels) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    void Clear(Color color) override;
    void DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void DrawImage(const ImageCopy& copy) override;
    void SetClip(std::optional<IntRect> clip) override;
    bool ReadPixels(PixelBuffer& out) override;
    void Present() override;

private:
    SdlRenderDevice() = default;

    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool opaque = false;  // every texel has full alpha: copies at full alpha need no blending
        PixelBuffer pixels;   // software target only: the source of stretched copies
    };
    // SDL's software renderer stretches slowly and clips a stretched copy by whole source texels (thin
    // stretched parts vanish at a clip edge). On a software target in RGBA32 a stretched or mirrored
    // copy is drawn here instead: nearest texel from each pixel's corner (as SDL's triangles sample),
    // clipped by pixel, blended as SDL blends. False when the target is not such a surface.
    // A flat colour blended over a rect of such a target (SDL's blended fill is slow); false when the
    // target is not one.
    bool BlendFillOntoTarget(const SDL_Rect& dst, Rgba8 color);
    // The software target when it can be drawn on directly (RGBA32), with the part of `dst` inside it
    // and the clip; null otherwise.
    SDL_Surface* DirectTarget(const SDL_Rect& dst, SDL_Rect& visible);
    bool StretchOntoTarget(const TextureEntry& entry, const SDL_Rect& src, const SDL_Rect& dst, Rgba8 color,
                           int flips);
    SDL_Texture* Find(TextureId texture) const;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    bool videoInit_ = false;
    // SDL's software renderer samples triangles at the nearest texel; its scaled copies do the same, so
    // that a copy shows what the triangles showed (and avoids the slow filtered stretch).
    bool software_ = false;
    SDL_Surface* Target() const;
    std::unordered_map<TextureId, TextureEntry> textures_;
    std::optional<IntRect> clip_;
    TextureId next_ = 1;
};

}  // namespace engine
