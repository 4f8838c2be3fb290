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
    void SetClip(std::optional<IntRect> clip) override;
    bool ReadPixels(PixelBuffer& out) override;
    void Present() override;

private:
    SdlRenderDevice() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    bool videoInit_ = false;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId next_ = 1;
};

}  // namespace engine
