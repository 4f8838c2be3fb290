#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
SDL_Color ToSdl(Color c) {
    Rgba8 p = ToRgba8(c);
    return {p.r, p.g, p.b, p.a};
}
}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateHeadless(int width, int height) {
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
    device->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!device->surface_) {
        Log::Error(std::string("Cannot create the headless target: ") + SDL_GetError());
        return nullptr;
    }
    device->renderer_ = SDL_CreateSoftwareRenderer(device->surface_);
    if (!device->renderer_) {
        Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    return device;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateWindow(const std::string& title, int width,
                                                               int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display: SDL video did not start: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
    device->videoInit_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // With no display SDL falls back to drivers that open nothing; a window there would be a pretence.
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        Log::Warning(std::string("No display: SDL chose the '") + (driver ? driver : "?") +
                     "' video driver, which shows no window");
        return nullptr;
    }
    device->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!device->window_) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    device->renderer_ = SDL_CreateRenderer(device->window_, -1, 0);
    if (!device->renderer_) {
        Log::Error(std::string("Cannot create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device->renderer_, &info);
    Log::Info(std::string("Window open (") + driver + ", renderer " + (info.name ? info.name : "?") + ")");
    return device;
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t SdlRenderDevice::WindowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

int SdlRenderDevice::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

TextureId SdlRenderDevice::CreateTexture(const PixelBuffer& pixels) {
    if (pixels.Empty()) return 0;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width(), pixels.Height());
    if (!texture) {
        Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.Data(), pixels.Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    TextureId id = next_++;
    textures_[id] = texture;
    stats_.texturesAlive = static_cast<int>(textures_.size());
    return id;
}

void SdlRenderDevice::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
    stats_.texturesAlive = static_cast<int>(textures_.size());
}

void SdlRenderDevice::BeginFrame(Color clear) {
    stats_.frames += 1;
    stats_.drawCalls = 0;
    stats_.triangles = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    // RenderClear ignores the clip rect; a filled rect honours it.
    SDL_Rect clip;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_RenderGetClipRect(renderer_, &clip);
        SDL_RenderFillRect(renderer_, &clip);
    } else {
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        auto it = textures_.find(texture);
        if (it == textures_.end()) return;
        sdlTexture = it->second;
    }
    thread_local std::vector<SDL_Vertex> converted;
    converted.resize(size_t(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        converted[size_t(i)] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, sdlTexture, converted.data(), vertexCount, indices,
                       indices ? indexCount : 0);
    stats_.drawCalls += 1;
    stats_.triangles += (indices ? indexCount : vertexCount) / 3;
}

void SdlRenderDevice::SetClip(std::optional<IntRect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlRenderDevice::ReadPixels(PixelBuffer& out) {
    int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return false;
    out = PixelBuffer(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), w * 4) != 0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    // The target has no meaningful alpha: a screenshot is opaque.
    for (int i = 0; i < w * h; ++i) out.Data()[i].a = 255;
    return true;
}

void SdlRenderDevice::Present() {
    if (window_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
