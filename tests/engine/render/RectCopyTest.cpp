// Quads drawn as rectangle copies on SDL's software renderer: snapped edges leave no seam between
// neighbours, mirrors and turns keep the picture, and a stretched part cut by a clip still shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"

namespace engine {
namespace {

constexpr Color kBackground{0, 0, 0, 1};

PixelBuffer Solid(int w, int h, Rgba8 colour) {
    PixelBuffer pixels(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.At(x, y) = colour;
    return pixels;
}

class RectCopyTest : public ::testing::Test {
protected:
    RectCopyTest() : device(SdlRenderDevice::CreateHeadless(64, 32)), context(*device) {}

    PixelBuffer Frame() {
        PixelBuffer out;
        EXPECT_TRUE(device->ReadPixels(out));
        return out;
    }
    // Device pixels with y up from the bottom row, as drawing code maps local spaces.
    Affine2D YUp(float tx = 0, float ty = 0) const { return {1, 0, 0, -1, tx, 32 + ty}; }

    std::unique_ptr<SdlRenderDevice> device;
    RenderContext context;
};

TEST_F(RectCopyTest, NeighbouringTilesAtFractionalPlacesShareTheirEdges) {
    const TextureId red = device->CreateTexture(Solid(8, 8, {255, 0, 0, 255}));
    const TextureId blue = device->CreateTexture(Solid(8, 8, {0, 0, 255, 255}));
    for (float offset : {0.0f, 0.3f, 0.5f, 0.7f}) {
        SCOPED_TRACE(offset);
        context.BeginFrame(kBackground);
        // Tiles 7.3 px wide and 6.6 px high in a grid that starts at a fraction of a pixel.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 8; ++column)
                context.DrawRect((row + column) % 2 ? red : blue,
                                 Rect(offset + column * 7.3f, offset + row * 6.6f, 7.3f, 6.6f), YUp(),
                                 Color::White());
        PixelBuffer frame = Frame();
        context.EndFrame();
        // Everything the grid spans is tile, never background.
        for (int y = 32 - 26; y < 32 - 1; ++y)
            for (int x = 1; x < 58; ++x) {
                const Rgba8 p = frame.At(x, y);
                ASSERT_TRUE(p.r == 255 || p.b == 255) << "seam at " << x << ", " << y;
            }
    }
}

TEST_F(RectCopyTest, MirroredAndTurnedCopiesShowThePictureTheMapAsksFor) {
    // Left half red, right half green.
    PixelBuffer pixels = Solid(8, 4, {255, 0, 0, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) pixels.At(x, y) = {0, 255, 0, 255};
    const TextureId texture = device->CreateTexture(pixels);
    constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
    struct Case {
        const char* what;
        Affine2D map;
        int x0, y0;  // a device pixel that shows the colour c0
        Rgba8 c0;
        int x1, y1;
        Rgba8 c1;
    };
    const Case cases[] = {
        {"plain", YUp(8, -14), 10, 16, kRed, 13, 16, kGreen},
        {"mirrored", YUp(16, -14) * Affine2D::Scale({-1, 1}), 10, 16, kGreen, 13, 16, kRed},
        {"half a turn", YUp(16, -18) * Affine2D::TRS({0, 0}, 180, {1, 1}), 10, 16, kGreen, 13, 16, kRed},
        // A quarter turn stands the picture up: red at the bottom, green on top.
        {"quarter turn", YUp(12, -12) * Affine2D::TRS({0, 0}, 90, {1, 1}), 10, 18, kRed, 10, 13, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        context.BeginFrame(kBackground);
        context.DrawRect(texture, Rect(0, 0, 8, 4), c.map, Color::White());
        PixelBuffer frame = Frame();
        context.EndFrame();
        for (auto [x, y, colour] : {std::tuple{c.x0, c.y0, c.c0}, std::tuple{c.x1, c.y1, c.c1}}) {
            const Rgba8 p = frame.At(x, y);
            EXPECT_TRUE(p.r == colour.r && p.g == colour.g && p.b == colour.b)
                << "at " << x << ", " << y << ": " << int(p.r) << " " << int(p.g) << " " << int(p.b);
        }
    }
}

TEST_F(RectCopyTest, AStretchedPartCutByTheClipStillShowsInsideIt) {
    // 4 texels stretched over 24 rows; the clip keeps only its top 3 rows.
    const TextureId texture = device->CreateTexture(Solid(4, 4, {255, 255, 0, 255}));
    context.BeginFrame(kBackground);
    context.PushClip({0, 0, 64, 3});
    context.DrawRect(texture, Rect(4, 8, 20, 24), YUp(), Color::White());
    context.PopClip();
    PixelBuffer frame = Frame();
    context.EndFrame();
    for (int y = 0; y < 3; ++y) EXPECT_EQ(frame.At(10, y).g, 255) << y;
    EXPECT_EQ(frame.At(10, 3).g, 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RectCopyTest, ATranslucentFlatColourBlendsOverWhatIsThereInsideTheClipOnly) {
    const TextureId white = device->CreateTexture(Solid(4, 4, {255, 255, 255, 255}));
    context.BeginFrame(kBackground);
    context.DrawRect(white, Rect(0, 0, 64, 32), YUp(), Color::White());
    context.PushClip({0, 0, 32, 32});
    context.DrawRect(0, Rect(0, 0, 64, 32), YUp(), Color{1, 0, 0, 0.5f});
    context.PopClip();
    PixelBuffer frame = Frame();
    context.EndFrame();
    const Rgba8 inside = frame.At(10, 10), outside = frame.At(40, 10);
    EXPECT_EQ(inside.r, 255);
    EXPECT_NEAR(inside.g, 127, 2);
    EXPECT_NEAR(inside.b, 127, 2);
    EXPECT_EQ(outside.g, 255);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// x y / 255 rounded, the blend's own sum.
unsigned Mul255(unsigned x, unsigned y) {
    return (x * y + 127) / 255;
}

// Pictures that vary texel by texel, drawn at odd widths so that every part of a row is blended.
PixelBuffer Stripes(int w, int h, bool seeThrough) {
    PixelBuffer pixels(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto alphas = {0, 255, 1, 128, 254, 77, 200};
            const int a = seeThrough ? *(alphas.begin() + x % 7) : 255;
            pixels.At(x, y) = {uint8_t(x * 37 + 11), uint8_t(255 - x * 23), uint8_t(x * 91 % 256),
                               uint8_t(a)};
        }
    return pixels;
}

TEST_F(RectCopyTest, TranslucentStretchedCopiesAndFillsBlendEveryPixelAsTheSumSays) {
    const TextureId background = device->CreateTexture(Stripes(61, 32, false));
    const TextureId picture = device->CreateTexture(Stripes(23, 2, true));
    const TextureId opaque = device->CreateTexture(Stripes(23, 2, false));
    struct Case {
        TextureId texture;
        Color color;
    };
    const Case cases[] = {
        {picture, Color::White()},
        {picture, Color{1, 1, 1, 0.6f}},
        {picture, Color{1, 0.5f, 0.25f, 0.8f}},
        {opaque, Color{0.3f, 1, 0.7f, 0.45f}},  // opaque texels, a fading copy
        {0, Color{0.2f, 0.4f, 0.9f, 0.55f}},    // a see-through fill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "texture " << c.texture << " alpha " << c.color.a);
        context.BeginFrame(kBackground);
        context.DrawRect(background, Rect(0, 0, 61, 32), YUp(), Color::White());
        const PixelBuffer before = Frame();
        // 23 texels across 46 pixels, 2 rows across 32: each texel covers two columns.
        context.DrawRect(c.texture, Rect(3, 0, 46, 32), YUp(), c.color);
        const PixelBuffer after = Frame();
        context.EndFrame();
        const Rgba8 tint = ToRgba8(c.color);
        const PixelBuffer texels = Stripes(23, 2, c.texture == picture);
        ASSERT_TRUE(c.texture == 0 || c.texture == picture || c.texture == opaque);
        int wrong = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const Rgba8 d = before.At(x, y), got = after.At(x, y);
                Rgba8 want = d;
                if (x >= 3 && x < 49) {
                    Rgba8 t = c.texture ? texels.At((x - 3) / 2, 0) : Rgba8{255, 255, 255, 255};
                    t = {uint8_t(Mul255(t.r, tint.r)), uint8_t(Mul255(t.g, tint.g)),
                         uint8_t(Mul255(t.b, tint.b)), uint8_t(Mul255(t.a, tint.a))};
                    const unsigned a = t.a;
                    // A fill rounds the whole sum once, a copy each part.
                    auto mix = [&](unsigned s, unsigned o) {
                        return uint8_t(c.texture ? Mul255(s, a) + Mul255(o, 255 - a)
                                                 : (s * a + o * (255 - a) + 127) / 255);
                    };
                    want = {mix(t.r, d.r), mix(t.g, d.g), mix(t.b, d.b), 255};
                }
                if (!(got == want) && ++wrong <= 3)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << int(got.r) << " " << int(got.g) << " "
                                  << int(got.b) << ", want " << int(want.r) << " " << int(want.g) << " "
                                  << int(want.b);
            }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

std::string Describe(Rgba8 p) {
    return std::to_string(p.r) + " " + std::to_string(p.g) + " " + std::to_string(p.b) + " " +
           std::to_string(p.a);
}

// One scene of every kind of draw: opaque copies at, above and below their size (mirrored too), see-through
// and tinted copies, flat fills opaque and not, textured and flat triangles, a clip and a clear inside it;
// with `turned`, also a turned copy.
void DrawScene(SdlRenderDevice& device, RenderContext& context, Color clear, bool turned) {
    const Affine2D yUp{1, 0, 0, -1, 0, 32};
    const TextureId background = device.CreateTexture(Stripes(61, 30, false));
    const TextureId picture = device.CreateTexture(Stripes(23, 5, true));
    const TextureId opaque = device.CreateTexture(Stripes(9, 7, false));
    context.BeginFrame(clear);
    context.DrawRect(background, Rect(0, 0, 64, 32), yUp, Color::White());
    context.DrawRect(opaque, Rect(2, 2, 9, 7), yUp, Color::White());
    context.DrawRect(opaque, Rect(40, 3, -20, 14), yUp, Color::White());
    context.DrawRect(picture, Rect(5, 10, 23, 5), yUp, Color::White());
    context.DrawRect(picture, Rect(30, 12, 31, 9), yUp, Color{1, 0.5f, 0.25f, 0.8f});
    context.DrawRect(opaque, Rect(44, 20, 12, 8), yUp, Color{0.3f, 1, 0.7f, 1});
    if (turned)
        context.DrawRect(picture, Rect(-3, -2, 12, 6), yUp * Affine2D::TRS({30, 20}, 30, {1, 1}),
                         Color::White());
    context.DrawRect(0, Rect(50, 2, 10, 10), yUp, Color{0.9f, 0.2f, 0.1f, 1});
    context.DrawRect(0, Rect(0, 20, 64, 5), yUp, Color{0.2f, 0.4f, 0.9f, 0.55f});
    context.DrawQuad(picture, Rect(10, 22, 20, 8), yUp * Affine2D::TRS({0, 0}, 10, {1, 1}),
                     Color{1, 1, 1, 0.7f});
    context.DrawQuad(0, Rect(40, 22, 8, 8), yUp, Color{0.1f, 0.8f, 0.3f, 0.5f});
    context.PushClip({20, 4, 16, 10});
    device.Clear(Color{0.5f, 0.1f, 0.6f, 1});
    context.DrawRect(picture, Rect(15, 15, 30, 12), yUp, Color::White());
    context.PopClip();
}

// The same pixels, but for turned copies: SDL turns those itself and blends the result onto a window's order
// with its own rounding, a level or two away.
TEST_F(RectCopyTest, ATargetInAWindowsByteOrderShowsWhatAnRgbaTargetShows) {
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "with a turned copy" : "without turned copies");
        auto windowOrder = SdlRenderDevice::CreateHeadless(64, 32, true);
        RenderContext windowContext(*windowOrder);
        DrawScene(*device, context, kBackground, turned);
        DrawScene(*windowOrder, windowContext, kBackground, turned);
        PixelBuffer want = Frame(), got;
        context.EndFrame();
        ASSERT_TRUE(windowOrder->ReadPixels(got));
        int wrong = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const Rgba8 g = got.At(x, y), w = want.At(x, y);
                const int tolerance = turned ? 2 : 0;
                const bool same = std::abs(g.r - w.r) <= tolerance && std::abs(g.g - w.g) <= tolerance &&
                                  std::abs(g.b - w.b) <= tolerance && g.a == w.a;
                if (!same && ++wrong <= 3)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << Describe(g) << ", want "
                                  << Describe(w);
            }
        EXPECT_EQ(wrong, 0);
    }
}

// Opaque copies go row by row: at a scale near 1 up and down, mirrored, and cut by the clip, each pixel
// shows the texel its corner falls in.
TEST_F(RectCopyTest, AnOpaqueStretchedCopyShowsTheNearestTexelOfEachPixel) {
    const PixelBuffer texels = Stripes(61, 30, false);
    const TextureId texture = device->CreateTexture(texels);
    struct Case {
        IntRect dst;
        bool flipX, flipY;
        std::optional<IntRect> clip;
    };
    const Case cases[] = {
        {{0, 0, 64, 32}, false, false, std::nullopt},
        {{3, 2, 50, 20}, false, false, std::nullopt},
        {{-5, -3, 70, 31}, true, false, std::nullopt},
        {{1, 1, 60, 29}, false, true, IntRect{7, 5, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dst.x << "," << c.dst.y << " " << c.dst.w << "x" << c.dst.h);
        context.BeginFrame(kBackground);
        if (c.clip) device->SetClip(c.clip);
        ImageCopy copy;
        copy.texture = texture;
        copy.dst = c.dst;
        copy.flipX = c.flipX;
        copy.flipY = c.flipY;
        device->DrawImage(copy);
        device->SetClip(std::nullopt);
        const PixelBuffer frame = Frame();
        context.EndFrame();
        int wrong = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool inDst =
                    x >= c.dst.x && x < c.dst.x + c.dst.w && y >= c.dst.y && y < c.dst.y + c.dst.h;
                const bool inClip = !c.clip || (x >= c.clip->x && x < c.clip->x + c.clip->w &&
                                                y >= c.clip->y && y < c.clip->y + c.clip->h);
                Rgba8 want{0, 0, 0, 255};
                if (inDst && inClip) {
                    int sx = (x - c.dst.x) * 61 / c.dst.w, sy = (y - c.dst.y) * 30 / c.dst.h;
                    if (c.flipX) sx = 60 - sx;
                    if (c.flipY) sy = 29 - sy;
                    want = texels.At(sx, sy);
                }
                if (!(frame.At(x, y) == want) && ++wrong <= 3)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << Describe(frame.At(x, y)) << ", want "
                                  << Describe(want);
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The frame's clear is left out only under an opaque copy that covers the whole target: a frame after one
// that was covered shows the clear colour again around a smaller copy, and a clear in a clip keeps the rest.
TEST_F(RectCopyTest, TheFramesClearShowsWhereNoOpaqueCopyCoversIt) {
    const TextureId cover = device->CreateTexture(Solid(16, 8, {10, 200, 30, 255}));
    const TextureId seeThrough = device->CreateTexture(Solid(16, 8, {10, 200, 30, 128}));
    const Color clear{0.2f, 0.4f, 0.6f, 1};
    const Rgba8 clearPixel = ToRgba8(clear);
    const Affine2D yUp = YUp();

    context.BeginFrame(clear);
    context.DrawRect(cover, Rect(0, 0, 64, 32), yUp, Color::White());
    EXPECT_EQ(Frame().At(5, 5), (Rgba8{10, 200, 30, 255}));
    context.EndFrame();

    context.BeginFrame(clear);
    context.DrawRect(cover, Rect(0, 0, 32, 32), yUp, Color::White());
    PixelBuffer frame = Frame();
    context.EndFrame();
    EXPECT_EQ(frame.At(5, 5), (Rgba8{10, 200, 30, 255}));
    EXPECT_EQ(frame.At(40, 5), clearPixel);

    // A see-through cover blends over the clear colour.
    context.BeginFrame(Color{0, 0, 0, 1});
    context.DrawRect(cover, Rect(0, 0, 64, 32), yUp, Color::White());
    context.EndFrame();
    context.BeginFrame(clear);
    context.DrawRect(seeThrough, Rect(0, 0, 64, 32), yUp, Color::White());
    frame = Frame();
    context.EndFrame();
    EXPECT_NEAR(frame.At(5, 5).b, (30 * 128 + clearPixel.b * 127) / 255, 1);

    // A clear in a clip, after a cover: only the clip takes its colour.
    context.BeginFrame(clear);
    context.DrawRect(cover, Rect(0, 0, 64, 32), yUp, Color::White());
    context.PushClip({0, 0, 8, 8});
    device->Clear(Color{1, 0, 0, 1});
    context.PopClip();
    frame = Frame();
    context.EndFrame();
    EXPECT_EQ(frame.At(2, 2), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(frame.At(20, 20), (Rgba8{10, 200, 30, 255}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Unscaled copies are drawn by the engine with the sums of the SDL blitter that would otherwise draw them:
// SDL's own blit of the same texels with the same colour and alpha modulation is the reference, in both
// byte orders.
TEST_F(RectCopyTest, AnUnscaledCopyShowsWhatSdlsBlitShows) {
    const PixelBuffer background = Stripes(64, 32, false);
    const PixelBuffer seeThrough = Stripes(23, 5, true), opaque = Stripes(23, 5, false);
    struct Case {
        const PixelBuffer* texels;
        Color color;
    };
    const Case cases[] = {
        {&seeThrough, Color::White()},
        {&seeThrough, Color{1, 0.5f, 0.25f, 1}},
        {&seeThrough, Color{0.9f, 0.3f, 0.6f, 0.45f}},
        {&seeThrough, Color{1, 1, 1, 0.7f}},
        {&opaque, Color{0.3f, 1, 0.7f, 1}},
        {&opaque, Color{1, 1, 1, 0.35f}},
    };
    auto surfaceOf = [](const PixelBuffer& pixels) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, pixels.Width(), pixels.Height(), 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < pixels.Height(); ++y)
            std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &pixels.At(0, y),
                        size_t(pixels.Width()) * 4);
        return surface;
    };
    for (bool windowOrder : {false, true}) {
        auto target = SdlRenderDevice::CreateHeadless(64, 32, windowOrder);
        RenderContext targetContext(*target);
        const TextureId back = target->CreateTexture(background);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (windowOrder ? "window order " : "") << "colour " << c.color.r
                                            << " " << c.color.g << " " << c.color.b << " " << c.color.a);
            const TextureId texture = target->CreateTexture(*c.texels);
            targetContext.BeginFrame(kBackground);
            targetContext.DrawRect(back, Rect(0, 0, 64, 32), YUp(), Color::White());
            targetContext.DrawRect(texture, Rect(5, 7, 23, 5), YUp(), c.color);
            PixelBuffer got;
            ASSERT_TRUE(target->ReadPixels(got));
            targetContext.EndFrame();

            SDL_Surface* want = surfaceOf(background);
            SDL_Surface* source = surfaceOf(*c.texels);
            const Rgba8 tint = ToRgba8(c.color);
            SDL_SetSurfaceColorMod(source, tint.r, tint.g, tint.b);
            SDL_SetSurfaceAlphaMod(source, tint.a);
            SDL_SetSurfaceBlendMode(
                source, c.texels == &opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_Rect at{5, 32 - 12, 23, 5};
            SDL_BlitSurface(source, nullptr, want, &at);
            int wrong = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 64; ++x) {
                    Rgba8 w;
                    std::memcpy(&w, static_cast<uint8_t*>(want->pixels) + y * want->pitch + x * 4, 4);
                    w.a = 255;
                    if (!(got.At(x, y) == w) && ++wrong <= 3)
                        ADD_FAILURE() << "at " << x << "," << y << ": " << Describe(got.At(x, y)) << ", want "
                                      << Describe(w);
                }
            EXPECT_EQ(wrong, 0);
            SDL_FreeSurface(source);
            SDL_FreeSurface(want);
            target->DestroyTexture(texture);
        }
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A sprite's pixels live in its texture once it is made: the sprite lets its copy go, the texture stays
// while the raster scale stays, the same pixels come back when asked for, and a new scale makes new ones.
TEST_F(RectCopyTest, ASpritesTextureStaysWhileItLetsItsOwnPixelsGo) {
    const Sprite* sprite = Sprites::FromJsonText(
        "test/texture_holds", R"({"size": [8, 6], "shapes": [{"type": "circle", "center": [4, 3], "radius": 3,
                                  "fill": "#3080F0"}]})");
    const float scale = Sprites::RasterScale();
    const PixelBuffer first = sprite->Pixels();
    const uint64_t version = sprite->Version();
    const TextureId texture = context.SpriteTexture(sprite);
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(context.SpriteTexture(sprite), texture);
    const PixelBuffer again = sprite->Pixels();
    EXPECT_EQ(sprite->Version(), version);
    ASSERT_EQ(again.Width(), first.Width());
    EXPECT_TRUE(std::equal(first.Data(), first.Data() + first.Width() * first.Height(), again.Data()));
    EXPECT_EQ(context.SpriteTexture(sprite), texture);

    Sprites::SetRasterScale(scale * 2);
    const TextureId bigger = context.SpriteTexture(sprite);
    EXPECT_GT(sprite->Version(), version);
    EXPECT_EQ(sprite->Pixels().Width(), first.Width() * 2);
    Sprites::SetRasterScale(scale);
    EXPECT_NE(context.SpriteTexture(sprite), bigger);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Opaque copies drawn before the frame's clear leave it only the pixels outside them: a frame whose clear is
// made to happen first (by a fill outside the target) shows the same pixels, in both byte orders.
TEST(FramesClear, OpaqueCopiesBeforeTheClearShowWhatTheyShowOverAWholeClear) {
    for (bool windowOrder : {false, true}) {
        std::mt19937 random(11);
        auto pick = [&](int n) { return int(random() % unsigned(n)); };
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE(::testing::Message() << "order " << windowOrder << ", round " << round);
            auto lazy = SdlRenderDevice::CreateHeadless(40, 30, windowOrder);
            auto eager = SdlRenderDevice::CreateHeadless(40, 30, windowOrder);
            PixelBuffer art = Solid(6, 5, {200, 100, 50, 255});
            art.At(1, 1) = {10, 20, 30, 255};
            const TextureId a = lazy->CreateTexture(art), b = eager->CreateTexture(art);
            ASSERT_EQ(a, b);
            std::vector<ImageCopy> copies(size_t(1 + pick(6)));
            for (ImageCopy& copy : copies) {
                copy.texture = a;
                copy.dst = {pick(50) - 10, pick(40) - 10, 1 + pick(30), 1 + pick(25)};
                copy.flipY = pick(2);
                if (pick(3) == 0) copy.color = {0.5f, 1, 0.8f, 1};  // tinted, still opaque
            }
            ImageCopy outside;
            outside.color = {1, 1, 1, 0.5f};
            outside.dst = {-20, -20, 5, 5};
            ImageCopy veil;
            veil.color = {0, 0, 1, 0.25f};
            veil.dst = {3, 3, 30, 20};
            const std::optional<IntRect> clip =
                pick(3) == 0 ? std::optional<IntRect>(IntRect{pick(20), pick(15), 15, 12}) : std::nullopt;
            const Color clear{0.3f, 0.6f, 0.9f, 1};
            lazy->BeginFrame(clear);
            eager->BeginFrame(clear);
            eager->DrawImage(outside);
            for (SdlRenderDevice* d : {lazy.get(), eager.get()}) {
                d->SetClip(clip);
                for (const ImageCopy& copy : copies) d->DrawImage(copy);
                d->SetClip(std::nullopt);
                if (round % 2) d->DrawImage(veil);
            }
            PixelBuffer x, y;
            ASSERT_TRUE(lazy->ReadPixels(x));
            ASSERT_TRUE(eager->ReadPixels(y));
            for (int py = 0; py < 30; ++py)
                for (int px = 0; px < 40; ++px) {
                    const Rgba8 p = x.At(px, py), q = y.At(px, py);
                    ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b) << px << ", " << py;
                }
        }
    }
}

}  // namespace
}  // namespace engine
