#include "engine/render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Why path must not be replaced by a PNG, or empty when it may: only a missing path or a regular file
// that already holds a PNG is replaced. A symbolic link is not followed.
std::string RefusalOf(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return {};
        return std::strerror(errno);
    }
    if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[8] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    const size_t got = file ? std::fread(head, 1, sizeof head, file) : 0;
    if (file) std::fclose(file);
    if (got != sizeof head || std::memcmp(head, kSignature, sizeof head) != 0)
        return "it exists and is not a PNG";
    return {};
}

}  // namespace

bool PixelBuffer::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("Cannot save an empty image to " + path);
        return false;
    }
    if (const std::string why = RefusalOf(path); !why.empty()) {
        Log::Error("Cannot save " + path + ": " + why + "; it is left as it is");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(Data()), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Cannot wrap pixels for ") + path + ": " + SDL_GetError());
        return false;
    }
    // Written beside the target and renamed over it once the whole file is on disk: a failed write
    // (a full disk) leaves neither a broken PNG nor a half-replaced one.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        Log::Error("Cannot save " + path + ": cannot create " + temporary + ": " + std::strerror(errno));
        SDL_FreeSurface(surface);
        return false;
    }
    fchmod(fd, 0644);
    std::string error;
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        error = std::strerror(errno);
        close(fd);
    } else {
        SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
        if (!out)
            error = SDL_GetError();
        else if (IMG_SavePNG_RW(surface, out, 0) != 0)
            error = IMG_GetError();
        if (out) SDL_RWclose(out);  // leaves the FILE open
        errno = 0;
        if (error.empty() && (std::fflush(file) != 0 || std::ferror(file) || fsync(fileno(file)) != 0))
            error = std::strerror(errno ? errno : EIO);
        if (std::fclose(file) != 0 && error.empty()) error = std::strerror(errno);
    }
    SDL_FreeSurface(surface);
    if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) error = std::strerror(errno);
    if (!error.empty()) {
        std::remove(temporary.c_str());
        Log::Error("Cannot save " + path + ": " + error);
        return false;
    }
    return true;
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
