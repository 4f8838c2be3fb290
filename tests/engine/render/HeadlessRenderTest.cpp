/*
 * Builds small scenes of canvases, images, cameras and sprites, draws them with Frame() and checks
 * chosen pixels of the result. Points given to EXPECT_PIXEL as a Vector2 are logical units of the
 * 1080 x 1920 screen with y up from the bottom, while the frame itself has 540 x 960 pixels. A
 * scene is set up first and shows up only in the next Frame(), so a test that changes something
 * draws again before it looks. The last test makes its own display without pixels, to check what
 * screenshots do then.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "support/TempDir.h"

using namespace engine;
using namespace engine::rendertest;

namespace {

class HeadlessRenderTest : public RenderFixture {
protected:
    Image* Box(Canvas* canvas, Vector2 center, Vector2 size, Color colour) {
        // With a null sprite the image is a plain rectangle of its colour.
        Image* image =
            UiBuilder::CreateImage("Box", canvas->GetTransform(), static_cast<const Sprite*>(nullptr), size);
        // Anchored to the canvas's lower-left corner with the pivot in the middle, so `center` is
        // the box's middle in logical units: {270, 480} with size 200 spans x 170 to 370 and y 380
        // to 580.
        UiBuilder::Place(RectTransform::Of(image->GetGameObject()), {0, 0}, {0.5f, 0.5f}, center);
        image->color = colour;
        return image;
    }
    Camera* MakeCamera(Color background) {
        GameObject* o = GameObject::Create("Camera");
        // Smaller z is nearer to this camera; the sorting cases use z from -5 to 5, all in front
        // of it.
        o->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = o->AddComponent<Camera>();
        camera->backgroundColor = background;
        // Size 5 is half the view's height, so 10 world units span 1920 logical units, 192 each.
        return camera;  // orthographicSize 5: one world unit is 192 logical units, 96 device pixels
    }
    SpriteRenderer* Square(const std::string& name, const Sprite* sprite, Vector3 position = {0, 0, 0}) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform()->SetPosition(position);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        return r;
    }
};

TEST_F(HeadlessRenderTest, TheOutputShowsTheReferenceScreenAtHalfSize) {
    EXPECT_EQ(display->Width(), 540);
    EXPECT_EQ(display->Height(), 960);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::PixelScale(), 0.5f);
}

TEST_F(HeadlessRenderTest, AnOverlayImageCoversItsRectWithYUp) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    Box(canvas, {270, 480}, {200, 200}, {1, 0, 0, 1});  // lower-left quarter of the screen
    PixelBuffer frame = Frame();
    // A frame of another size ends the test here, before pixels are looked up in it.
    ASSERT_EQ(frame.Width(), 540);
    ASSERT_EQ(frame.Height(), 960);
    EXPECT_PIXEL(frame, (Vector2{270, 480}), kRed);
    EXPECT_PIXEL(frame, (Vector2{175, 385}), kRed);  // just inside the corners
    EXPECT_PIXEL(frame, (Vector2{365, 575}), kRed);
    EXPECT_PIXEL(frame, (Vector2{160, 480}), kBlack);  // just outside the edges
    EXPECT_PIXEL(frame, (Vector2{380, 480}), kBlack);
    EXPECT_PIXEL(frame, (Vector2{270, 370}), kBlack);
    EXPECT_PIXEL(frame, (Vector2{270, 590}), kBlack);
    // 1920 - 480 = 1440: a picture drawn upside down would show the box here.
    EXPECT_PIXEL(frame, (Vector2{270, 1440}), kBlack);  // the mirror place in the upper half
}

TEST_F(HeadlessRenderTest, AScreenshotIsThePngOfTheFrameDrawn) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    Box(canvas, {800, 1600}, {300, 300}, {0, 0, 1, 1});
    testing_support::TempDir dir;
    std::string path = (dir.Path() / "shot.png").string();
    // This only queues the request; the next Frame() writes the file.
    ScreenCapture::CaptureScreenshot(path);
    EXPECT_EQ(ScreenCapture::PendingCount(), 1u);
    EXPECT_FALSE(std::filesystem::exists(path));  // saved when the frame is drawn

    PixelBuffer frame = Frame();
    EXPECT_EQ(ScreenCapture::PendingCount(), 0u);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(log().Contains("Screenshot saved to " + path));
    PixelBuffer png = PixelBuffer::LoadPng(path);
    ASSERT_EQ(png.Width(), 540);
    ASSERT_EQ(png.Height(), 960);
    EXPECT_PIXEL(png, (Vector2{800, 1600}), kBlue);
    EXPECT_PIXEL(png, (Vector2{100, 100}), kBlack);
    // A coarse grid of device pixels, 26 rows by 19 columns, ties the file to the frame that
    // Frame() returned; the first difference ends the test.
    for (int y = 0; y < png.Height(); y += 37)
        for (int x = 0; x < png.Width(); x += 29) ASSERT_EQ(png.At(x, y), frame.At(x, y)) << x << ", " << y;

    std::string now = (dir.Path() / "now.png").string();
    // Unlike the queued request, this needs no further frame: the file is there to load on return.
    EXPECT_TRUE(ScreenCapture::CaptureNow(now));
    EXPECT_PIXEL(PixelBuffer::LoadPng(now), (Vector2{800, 1600}), kBlue);
}

TEST_F(HeadlessRenderTest, AnUnwritableScreenshotIsLoggedAndTheGameGoesOn) {
    ScreenCapture::CaptureScreenshot("/nonexistent-folder/shot.png");
    PixelBuffer frame = Frame();
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "/nonexistent-folder/shot.png"));
    // A failed save leaves the queue as well, so it is not tried again on each later frame.
    EXPECT_EQ(ScreenCapture::PendingCount(), 0u);
}

TEST_F(HeadlessRenderTest, TheCameraClearsToItsBackgroundAndDrawsSpritesInWorldUnits) {
    MakeCamera({0, 0, 1, 1});
    Square("Green", SolidSprite("test/green", kGreen));  // 1 x 1 unit at the origin
    PixelBuffer frame = Frame();
    // The world origin lies in the middle of the screen, and the sprite reaches 96 logical units
    // from it each way: 80 is inside, 110 is outside.
    EXPECT_PIXEL(frame, (Vector2{540, 960}), kGreen);
    EXPECT_PIXEL(frame, (Vector2{540 + 80, 960 + 80}), kGreen);
    EXPECT_PIXEL(frame, (Vector2{540 + 110, 960}), kBlue);  // 96 logical units is half a world unit
    EXPECT_PIXEL(frame, (Vector2{540, 960 - 110}), kBlue);
    EXPECT_PIXEL(frame, (Vector2{10, 10}), kBlue);
}

// Two overlapping sprites: which one is drawn on top.
struct SortCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    char top;  // 'A' (red, created first) or 'B' (green)
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class SortingTest : public HeadlessRenderTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, TheExpectedSpriteIsOnTop) {
    const SortCase& c = GetParam();
    // Listed from back to front.
    SortingLayers::Set({"Back", "Default", "Front"});
    MakeCamera({0, 0, 0, 1});
    // Both sprites have the same size and the same x and y, so the middle pixel shows whichever is
    // drawn last.
    SpriteRenderer* a = Square("A", SolidSprite("test/red", kRed), {0, 0, c.zA});
    SpriteRenderer* b = Square("B", SolidSprite("test/green", kGreen), {0, 0, c.zB});
    a->sortingLayerName = c.layerA;
    a->sortingOrder = c.orderA;
    b->sortingLayerName = c.layerB;
    b->sortingOrder = c.orderB;
    PixelBuffer frame = Frame();
    EXPECT_PIXEL(frame, (Vector2{540, 960}), c.top == 'A' ? kRed : kGreen);
}

// The cases fix the order of the sort keys: layer, then order in the layer, then z, then creation.
// "OrderBeatsZ" puts A on top at order 1 though its z of 5 is farther than B's -5. "Nowhere" at
// order 1 beats "Default" at 0, which it could not do if an unknown name fell to "Back".
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(SortCase{"SameSlotLaterCreatedOnTop", "Default", 0, 0, "Default", 0, 0, 'B'},
                      SortCase{"HigherOrderOnTop", "Default", 1, 0, "Default", 0, 0, 'A'},
                      SortCase{"NegativeOrderBelow", "Default", 0, 0, "Default", -1, 0, 'A'},
                      SortCase{"LaterLayerBeatsAnyOrder", "Front", -50, 0, "Default", 50, 0, 'A'},
                      SortCase{"EarlierLayerIsBehind", "Default", 0, 0, "Back", 99, 0, 'A'},
                      SortCase{"NearerZOnTop", "Default", 0, -1, "Default", 0, 0, 'A'},
                      SortCase{"FartherZBehind", "Default", 0, 2, "Default", 0, 0, 'B'},
                      SortCase{"OrderBeatsZ", "Default", 1, 5, "Default", 0, -5, 'A'},
                      SortCase{"UnknownLayerSortsAsDefault", "Nowhere", 1, 0, "Default", 0, 0, 'A'}),
    [](const ::testing::TestParamInfo<SortCase>& p) { return std::string(p.param.name); });

TEST_F(HeadlessRenderTest, AnUnknownSortingLayerWarnsOnce) {
    MakeCamera({0, 0, 0, 1});
    Square("A", SolidSprite("test/red", kRed))->sortingLayerName = "Missing layer";
    // Several frames, because the layer is looked up again while drawing and the warning must not
    // repeat.
    StepFrames(3);
    EXPECT_EQ(log().Count("Missing layer"), 1);
}

TEST_F(HeadlessRenderTest, TheUiDrawsOverTheWorldByCanvasOrderThenHierarchy) {
    MakeCamera({0, 0, 0, 1});
    Square("World", SolidSprite("test/green", kGreen, 400));  // 4 units: most of the screen's width
    Canvas* low = UiBuilder::CreateCanvas("Low", 10);
    Canvas* high = UiBuilder::CreateCanvas("High", 0);
    // Set after creation, so the order must be read from the field and not only from the value
    // given to CreateCanvas.
    high->sortingOrder = 20;
    Box(low, {300, 960}, {200, 200}, {1, 0, 0, 1});
    Box(high, {400, 960}, {200, 200}, {0, 0, 1, 1});  // overlaps the red one from x 300 to 400
    Box(low, {700, 960}, {200, 200}, {1, 0, 0, 1});
    Box(low, {760, 960}, {200, 200}, {1, 1, 1, 1});  // later sibling, over the red one from 660
    PixelBuffer frame = Frame();
    // The boxes end at y 1060 and the world sprite at 960 + 384 = 1344, so only the sprite is
    // here.
    EXPECT_PIXEL(frame, (Vector2{540, 1200}), kGreen);  // the world where no UI is
    EXPECT_PIXEL(frame, (Vector2{250, 960}), kRed);
    EXPECT_PIXEL(frame, (Vector2{350, 960}), kBlue);  // higher canvas order wins
    // Only the first red box covers x 630; at 700 the white one lies over it.
    EXPECT_PIXEL(frame, (Vector2{630, 960}), kRed);
    EXPECT_PIXEL(frame, (Vector2{700, 960}), (Rgba8{255, 255, 255, 255}));

    high->sortingOrder = 0;  // now below the other canvas
    frame = Frame();
    EXPECT_PIXEL(frame, (Vector2{350, 960}), kRed);
    // The blue box is still drawn where the red one ends at x 400, and still over the world.
    EXPECT_PIXEL(frame, (Vector2{450, 960}), kBlue);
}

TEST_F(HeadlessRenderTest, NothingIsDrawnForAnInactiveOrTransparentImage) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    Box(canvas, {300, 300}, {200, 200}, {1, 0, 0, 1})->GetGameObject()->SetActive(false);
    // Red with alpha 0: if alpha were ignored, this place would be red instead of black.
    Box(canvas, {700, 300}, {200, 200}, {1, 0, 0, 0});
    PixelBuffer frame = Frame();
    EXPECT_PIXEL(frame, (Vector2{300, 300}), kBlack);
    EXPECT_PIXEL(frame, (Vector2{700, 300}), kBlack);
}

// Starts from the plain world fixture, as the test creates the display itself.
class NullDisplayTest : public testing_support::WorldFixture {};

TEST_F(NullDisplayTest, KeepsNoPixelsAndDropsScreenshotsWithAWarning) {
    {
        // Lives only in this inner block, so that the checks after it run once the display is
        // destroyed.
        auto display = Display::Create(world(), {.backend = DisplayBackend::Null});
        EXPECT_TRUE(display->IsNull());
        EXPECT_EQ(Display::Current(), display.get());
        StepFrames(1);
        PixelBuffer pixels;
        EXPECT_FALSE(display->ReadPixels(pixels));
        // Here the request is dropped at once with a warning; queued, it would wait for pixels
        // that never come.
        ScreenCapture::CaptureScreenshot("never.png");
        EXPECT_EQ(ScreenCapture::PendingCount(), 0u);
        EXPECT_TRUE(log().Contains(LogLevel::Warning, "Screenshot never.png skipped"));
        EXPECT_FALSE(display->SaveScreenshot("never.png"));
        EXPECT_FALSE(std::filesystem::exists("never.png"));
    }
    // Destroying the display also clears the current one, and a capture then returns false.
    EXPECT_EQ(Display::Current(), nullptr);
    EXPECT_FALSE(ScreenCapture::CaptureNow("never.png"));
}

}  // namespace
