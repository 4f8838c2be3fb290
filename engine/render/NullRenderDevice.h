/*
 * A render device without output, which remembers only its size, the live texture ids and the call
 * counts.
 */
#pragma once
// Draws nothing; counts calls and live textures so tests can see what would have been drawn.
#include <unordered_set>

#include "engine/render/RenderDevice.h"

namespace engine {

// The size is fixed at construction and is what Display reports as its output size on the null
// backend.
class NullRenderDevice : public RenderDevice {
public:
    NullRenderDevice(int width, int height) : width_(width), height_(height) {}

    bool IsNull() const override { return true; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TextureId CreateTexture(const PixelBuffer& pixels) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    void Clear(Color) override {}
    void DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void DrawImage(const ImageCopy& copy) override;
    void SetClip(std::optional<IntRect>) override {}
    // False tells Display::SaveScreenshot that there is no image to write.
    bool ReadPixels(PixelBuffer&) override { return false; }
    void Present() override {}

private:
    int width_, height_;
    // Starts at 1, so 0 is never the id of a created texture; LineRenderer passes 0 for its mesh.
    TextureId next_ = 1;
    std::unordered_set<TextureId> live_;
};

}  // namespace engine
