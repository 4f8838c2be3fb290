// A frame that starts with the calls of a kept picture starts from that picture: every frame shows what
// the same calls draw on a fresh target, whether its calls match the kept ones, stop inside them, leave
// them early or late, or read the pixels midway.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/render/SdlRenderDevice.h"

namespace engine {
namespace {

constexpr int kW = 48, kH = 40;

PixelBuffer Pattern(int w, int h, uint8_t seed, bool seeThrough) {
    PixelBuffer pixels(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.At(x, y) = {uint8_t(seed + x * 7), uint8_t(seed * 3 + y * 5), uint8_t(x * y + seed),
                               uint8_t(seeThrough ? (x * 13 + y * 29 + seed) % 256 : 255)};
    return pixels;
}

// One call, drawn the same way on any device that holds the same textures.
using Call = std::function<void(SdlRenderDevice&)>;

struct Textures {
    TextureId background, other, sprite;
};

Textures MakeTextures(SdlRenderDevice& device) {
    return {device.CreateTexture(Pattern(24, 20, 3, false)), device.CreateTexture(Pattern(24, 20, 90, false)),
            device.CreateTexture(Pattern(9, 7, 40, true))};
}

Call RandomCall(std::mt19937& random, const Textures& t) {
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto colour = [&](bool opaque) {
        return Color{float(pick(256)) / 255, float(pick(256)) / 255, float(pick(256)) / 255,
                     opaque ? 1.0f : float(pick(256)) / 255};
    };
    switch (pick(6)) {
        case 0: {  // a screen of opaque art
            ImageCopy copy;
            copy.texture = pick(2) ? t.background : t.other;
            copy.dst = {-pick(3), -pick(3), kW + 4, kH + 4};
            return [copy](SdlRenderDevice& d) { d.DrawImage(copy); };
        }
        case 1: {  // a dim
            ImageCopy copy;
            copy.color = colour(false);
            copy.dst = {0, 0, kW, kH};
            return [copy](SdlRenderDevice& d) { d.DrawImage(copy); };
        }
        case 2: {  // a small see-through part, tinted now and then
            ImageCopy copy;
            copy.texture = t.sprite;
            copy.color = pick(2) ? Color::White() : colour(false);
            copy.dst = {pick(kW) - 4, pick(kH) - 4, 5 + pick(20), 5 + pick(20)};
            copy.flipX = pick(4) == 0;
            return [copy](SdlRenderDevice& d) { d.DrawImage(copy); };
        }
        case 3: {  // coloured triangles, textured or not
            std::vector<Vertex> v(3);
            for (Vertex& p : v)
                p = {{float(pick(kW * 4)) / 4, float(pick(kH * 4)) / 4},
                     colour(pick(2)),
                     {float(pick(5)) / 4, float(pick(5)) / 4}};
            const TextureId texture = pick(2) ? t.sprite : 0;
            return [v, texture](SdlRenderDevice& d) { d.DrawTriangles(texture, v.data(), 3, nullptr, 0); };
        }
        case 4: {
            std::optional<IntRect> clip;
            if (pick(3)) clip = IntRect{pick(kW / 2), pick(kH / 2), 4 + pick(kW / 2), 4 + pick(kH / 2)};
            return [clip](SdlRenderDevice& d) { d.SetClip(clip); };
        }
        default: {
            const Color c = colour(true);
            return [c](SdlRenderDevice& d) { d.Clear(c); };
        }
    }
}

struct Frame {
    Color clear;
    std::vector<Call> calls;
    int readAt = -1;  // the pixels are also read before this call
};

PixelBuffer Draw(SdlRenderDevice& device, const Frame& frame, PixelBuffer* midway = nullptr) {
    device.BeginFrame(frame.clear);
    for (size_t i = 0; i < frame.calls.size(); ++i) {
        if (int(i) == frame.readAt && midway) {
            EXPECT_TRUE(device.ReadPixels(*midway));
        }
        frame.calls[i](device);
    }
    PixelBuffer out;
    EXPECT_TRUE(device.ReadPixels(out));
    device.Present();
    return out;
}

bool SamePixels(const PixelBuffer& a, const PixelBuffer& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Rgba8 p = a.At(x, y), q = b.At(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
        }
    return true;
}

class FrameLayerTest : public ::testing::TestWithParam<bool> {};

TEST_P(FrameLayerTest, EveryFrameShowsWhatItsCallsDrawOnAFreshTarget) {
    const bool windowOrder = GetParam();
    auto device = SdlRenderDevice::CreateHeadless(kW, kH, windowOrder);
    ASSERT_TRUE(device);
    const Textures textures = MakeTextures(*device);
    std::mt19937 random(7);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };

    // The scene under a popup: art over the screen, a dim, then a few parts.
    Frame frame{{0.1f, 0.2f, 0.3f, 1}, {}, -1};
    ImageCopy background;
    background.texture = textures.background;
    background.dst = {0, 0, kW, kH};
    frame.calls.push_back([background](SdlRenderDevice& d) { d.DrawImage(background); });
    for (int i = 0; i < 3; ++i) frame.calls.push_back(RandomCall(random, textures));
    ImageCopy dim;
    dim.color = {0, 0, 0, 0.5f};
    dim.dst = {0, 0, kW, kH};
    frame.calls.push_back([dim](SdlRenderDevice& d) { d.DrawImage(dim); });
    for (int i = 0; i < 4; ++i) frame.calls.push_back(RandomCall(random, textures));

    int fromLayer = 0;
    for (int n = 0; n < 300; ++n) {
        Frame next = frame;
        next.readAt = -1;
        const size_t size = next.calls.size();
        const int change = pick(8);
        SCOPED_TRACE(::testing::Message() << "frame " << n << ", change " << change);
        switch (change) {
            case 0:
            case 1:
                break;  // the same frame again
            case 2:     // the last part changes, or a part after the dim
                next.calls[size - 1 - size_t(pick(std::min(3, int(size))))] = RandomCall(random, textures);
                break;
            case 3:  // something under the dim changes
                next.calls[size_t(pick(int(size)))] = RandomCall(random, textures);
                break;
            case 4:  // the frame stops early
                if (size > 4) next.calls.resize(size - 1 - size_t(pick(int(size) - 4)));
                break;
            case 5:  // a part more
                next.calls.insert(next.calls.begin() + pick(int(size) + 1), RandomCall(random, textures));
                break;
            case 6:
                next.clear = {float(pick(2)), 0.5f, 0, 1};
                break;
            default:
                next.readAt = pick(int(size) + 1);
                break;
        }
        if (next.calls.size() > 14) next.calls.erase(next.calls.begin() + 1);
        frame = next;

        const int before = device->FramesFromLayer();
        PixelBuffer midway;
        const PixelBuffer drawn = Draw(*device, frame, &midway);
        fromLayer += device->FramesFromLayer() - before;
        auto fresh = SdlRenderDevice::CreateHeadless(kW, kH, windowOrder);
        MakeTextures(*fresh);
        PixelBuffer freshMidway;
        const PixelBuffer expected = Draw(*fresh, frame, &freshMidway);
        ASSERT_TRUE(SamePixels(drawn, expected));
        if (frame.readAt >= 0) {
            ASSERT_TRUE(SamePixels(midway, freshMidway));
        }
    }
    // Most frames repeat the start of the one before: the kept picture serves many of them.
    EXPECT_GT(fromLayer, 50);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, FrameLayerTest, ::testing::Bool());

TEST(FrameLayer, ATextureLetGoWhileItsCallsAreHeldBackIsStillDrawn) {
    auto device = SdlRenderDevice::CreateHeadless(kW, kH);
    const TextureId art = device->CreateTexture(Pattern(24, 20, 3, false));
    const TextureId part = device->CreateTexture(Pattern(9, 7, 40, false));
    ImageCopy screen, dim, small;
    screen.texture = art;
    screen.dst = dim.dst = {0, 0, kW, kH};
    dim.color = {0, 0, 0, 0.5f};
    small.texture = part;
    small.dst = {4, 4, 9, 7};
    auto frame = [&](int x) {
        device->BeginFrame(Color::Black());
        device->DrawImage(screen);
        device->DrawImage(dim);
        small.dst.x = x;
        device->DrawImage(small);
    };
    frame(4);
    device->Present();
    frame(5);
    device->Present();
    // The art and the dim match the kept picture and wait; the art goes before the frame ends.
    device->BeginFrame(Color::Black());
    device->DrawImage(screen);
    device->DestroyTexture(art);
    device->DrawImage(dim);
    PixelBuffer out;
    ASSERT_TRUE(device->ReadPixels(out));
    auto fresh = SdlRenderDevice::CreateHeadless(kW, kH);
    screen.texture = fresh->CreateTexture(Pattern(24, 20, 3, false));
    fresh->BeginFrame(Color::Black());
    fresh->DrawImage(screen);
    fresh->DrawImage(dim);
    PixelBuffer expected;
    ASSERT_TRUE(fresh->ReadPixels(expected));
    EXPECT_TRUE(SamePixels(out, expected));
}

}  // namespace
}  // namespace engine
