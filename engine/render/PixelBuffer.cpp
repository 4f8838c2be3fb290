#include "engine/render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

bool PixelBuffer::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("Cannot save an empty image to " + path);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(Data()), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Cannot wrap pixels for ") + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot save " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

PixelBuffer PixelBuffer::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    PixelBuffer out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(&out.At(0, y), static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                   size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine
