#pragma once
// SDL2 backend: a real window, or a software renderer drawing into a surface (no display needed; what it
// draws can be read back exactly). A window gets SDL's software renderer presenting through the window
// system's own framebuffer (no GL), unless SDL_RENDER_DRIVER names another renderer: with the engine's own
// copy and blend loops it is the cheapest renderer where the game runs (Xvfb, or X11 on a software GL).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Color;

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    // A software renderer over an offscreen surface of the given size, in RGBA32, or with `windowOrder` in
    // the byte order of an X11 window surface (RGB888: blue, green, red, unused).
    static std::unique_ptr<SdlRenderDevice> CreateHeadless(int width, int height, bool windowOrder = false);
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
    // Frames that started from the kept picture of their first calls.
    int FramesFromLayer() const { return framesFromLayer_; }

private:
    SdlRenderDevice() = default;

    // A frame's draw calls are kept as bytes. A frame whose first calls are those that made a kept picture
    // (the layer: often the scene and the dim under a popup) starts from a copy of that picture instead of
    // drawing them again; calls are held back while they match, and drawn after all if the frame turns out
    // to differ before the layer's end. The layer is taken where a frame first differs from the one before
    // (or at its end, when they are alike), when what comes before cost enough pixels to be worth a copy.
    // The same calls from a frame's start give the same pixels, so the picture is the one drawn in full.
    enum class Op : uint8_t { Begin, Clear, Triangles, Image, Clip };
    struct CallLog {
        std::vector<uint8_t> bytes;
        std::vector<size_t> ends;     // end of each call in `bytes`
        std::vector<int64_t> pixels;  // pixels touched up to and including each call (a rough cost)
        void Reset() { bytes.clear(), ends.clear(), pixels.clear(); }
        size_t Count() const { return ends.size(); }
        bool Same(size_t i, const CallLog& other) const;
    };
    void Record(Op op, const void* a, size_t na, const void* b = nullptr, size_t nb = 0, int64_t pixels = 0);
    void Step();            // after a call is recorded: hold it back or draw it
    void Run(size_t call);  // draws one recorded call of this frame
    void RestoreLayer();
    void CatchUp(size_t calls);         // draws the calls held back, up to the given one
    void EndOfCalls();                  // before the pixels are read or shown
    void MaybeKeepLayer(size_t calls);  // this frame's first `calls` calls are where it left the last one
    bool LayerUsable() const;
    CallLog frame_, previous_, layerCalls_;
    std::vector<uint8_t> layerPixels_;
    int layerW_ = 0, layerH_ = 0, layerPitch_ = 0;
    const void* layerTarget_ = nullptr;
    std::optional<IntRect> layerClip_;
    size_t drawn_ = 0;           // calls of this frame drawn so far
    bool holding_ = false;       // calls match the layer's so far and are held back
    bool onLayer_ = false;       // this frame still follows the layer's calls
    bool likePrevious_ = false;  // this frame's calls so far are the previous frame's
    int framesFromLayer_ = 0;
    bool recording_ = false;  // the target is one the layer can be copied from and to

    void RunBeginFrame(Color clear);
    void RunClear(Color color);
    void RunTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    void RunImage(const ImageCopy& copy);
    void RunClip(std::optional<IntRect> clip);

    // On a software target the texels live in `pixels` (in the target's order), which the engine's loops
    // copy from; SDL's texture is made from them only for what SDL draws itself (triangles, turned copies).
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool opaque = false;  // every texel has full alpha: copies at full alpha need no blending
        PixelBuffer pixels;   // software target only
    };
    // Byte order of a software target that the engine's loops draw on: red first (RGBA32), or blue first
    // (RGB888 and ARGB8888, as X11 window surfaces are). Textures are kept in the same order, so a loop
    // treats red and blue alike and only a colour's own channels are swapped.
    enum class Order { None, RedFirst, BlueFirst };
    static Order OrderOf(uint32_t pixelFormat);
    Rgba8 InTargetOrder(Rgba8 c) const;
    // SDL's software renderer stretches slowly and clips a stretched copy by whole source texels (thin
    // stretched parts vanish at a clip edge). On a software target that the engine draws on directly every
    // copy that is not turned is drawn here instead: nearest texel from each pixel's corner (as SDL's
    // triangles sample), clipped by pixel, blended as SDL blends. False when the target is not such a
    // surface.
    // A flat colour blended over a rect of such a target (SDL's blended fill is slow); false when the
    // target is not one.
    bool BlendFillOntoTarget(const SDL_Rect& dst, Rgba8 color);
    // The software target when it can be drawn on directly (RGBA32), with the part of `dst` inside it
    // and the clip; null otherwise.
    SDL_Surface* DirectTarget(const SDL_Rect& dst, SDL_Rect& visible);
    bool StretchOntoTarget(const TextureEntry& entry, const SDL_Rect& src, const SDL_Rect& dst, Rgba8 color,
                           int flips);
    // The entry's SDL texture, made on first use; null when it cannot be made.
    SDL_Texture* SdlTexture(TextureEntry& entry);
    static void BlendUnscaled(const Rgba8* src, Rgba8* out, int n);
    static void TintUnscaled(const Rgba8* src, Rgba8* out, int n, Rgba8 tint, bool blend);
    // The frame's clear waits for the first draw, which makes it unneeded when it is an opaque copy or
    // fill over the whole target.
    void FlushClear();
    // Opaque copies drawn while the clear waits: it fills only the pixels outside them.
    std::vector<IntRect> covered_;
    void ClearUncovered(SDL_Color c);
    bool Covers(const SDL_Rect& dst) const;  // the whole target

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    bool videoInit_ = false;
    // SDL's software renderer samples triangles at the nearest texel; its scaled copies do the same, so
    // that a copy shows what the triangles showed (and avoids the slow filtered stretch).
    bool software_ = false;
    SDL_Surface* Target() const;
    Order order_ = Order::None;  // of the software target, fixed when it is made
    std::optional<Color> pendingClear_;
    std::unordered_map<TextureId, TextureEntry> textures_;
    std::optional<IntRect> clip_;
    TextureId next_ = 1;
};

}  // namespace engine
