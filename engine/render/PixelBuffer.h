#pragma once
// Straight-alpha RGBA pixels, 8 bits a channel, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    Rgba8& At(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
    const Rgba8& At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    Rgba8* Data() { return pixels_.data(); }
    const Rgba8* Data() const { return pixels_.data(); }

    // Writes a PNG through a temporary file renamed over path once written, synced and closed. Refuses
    // (false, logged) to replace anything but a regular file that holds a PNG, and does not follow a
    // symbolic link. False, with a logged error and nothing left behind, when the write fails.
    bool SavePng(const std::string& path) const;
    // Reads a PNG; an empty buffer on failure.
    static PixelBuffer LoadPng(const std::string& path);

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba8> pixels_;
};

inline Rgba8 ToRgba8(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}
inline Color ToColor(Rgba8 p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

}  // namespace engine
