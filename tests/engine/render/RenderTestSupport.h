#pragma once
// Shared by the render tests: a world drawn by a headless display on SDL's software renderer (540 x 960
// device pixels showing the 1080 x 1920 logical screen), and pixel helpers that read the frame back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprites.h"
#include "support/WorldFixture.h"

namespace engine::rendertest {

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 2) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

inline std::string Describe(Rgba8 p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " +
           std::to_string(p.a) + ")";
}

// A solid square sprite, `size` drawing pixels wide, pivot in the middle.
inline const Sprite* SolidSprite(const std::string& name, Rgba8 colour, int size = 100,
                                 float pixelsPerUnit = 100) {
    PixelBuffer pixels(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) pixels.At(x, y) = colour;
    return Sprites::FromPixels(name, pixels, {0.5f, 0.5f}, pixelsPerUnit);
}

class RenderFixture : public testing_support::WorldFixture {
protected:
    RenderFixture() {
        display = Display::Create(world(), {.headless = true});
        EXPECT_FALSE(display->IsNull());
        EXPECT_FALSE(display->HasWindow());
    }
    ~RenderFixture() override {
        display.reset();
        SortingLayers::Reset();
    }

    // Steps one frame (which draws) and reads it back.
    PixelBuffer Frame() {
        StepFrames(1);
        PixelBuffer pixels;
        EXPECT_TRUE(display->ReadPixels(pixels));
        return pixels;
    }
    // The device pixel under a logical screen point (y up).
    static Rgba8 At(const PixelBuffer& frame, Vector2 logical) {
        float scale = Screen::PixelScale();
        int x = static_cast<int>(logical.x * scale);
        int y = static_cast<int>((Screen::Height() - logical.y) * scale);
        return frame.At(x, y);
    }

    std::unique_ptr<Display> display;
};

#define EXPECT_PIXEL(frame, logical, colour)                                   \
    do {                                                                       \
        ::engine::Rgba8 seen_ = At(frame, logical);                            \
        EXPECT_TRUE(::engine::rendertest::Near(seen_, colour))                 \
            << "at (" << (logical).x << ", " << (logical).y                    \
            << "): " << ::engine::rendertest::Describe(seen_) << ", expected " \
            << ::engine::rendertest::Describe(colour);                         \
    } while (0)

}  // namespace engine::rendertest
