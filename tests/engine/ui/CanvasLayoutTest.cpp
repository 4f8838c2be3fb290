/*
 * Checks the arithmetic that turns a screen size into canvas units, then the rectangles that
 * result from it. The scaler tests call ComputeScale directly with no world. The layout tests run
 * once per screen case: the fixture builds a canvas at the reference size, changes the output
 * size, and derives the expected scale s independently of the engine. Corners refreshes the layout
 * before it reads anything, so a rect may be built or altered right before it is measured.
 * Expected positions are written as an anchor point on the W x H screen plus an offset in canvas
 * units times s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// The 0.5 rows tell a logarithmic blend from a linear one. 1080 x 2340 has ratios 1 and 1.21875,
// whose geometric mean is 1.10397, while a linear mean would be 1.109. For 2160 x 1920 the ratios
// 2 and 1 give 1.41421, not 1.5.
TEST(CanvasScalerTest, ScaleBlendsWidthAndHeightMatchInLogSpace) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, 1},        {{1080, 1920}, 1, 1},        {{540, 960}, 0.5f, 0.5f},
        {{1080, 2340}, 0, 1},        {{1080, 2340}, 1, 1.21875f}, {{1080, 2340}, 0.5f, 1.103970f},
        {{1440, 1920}, 0, 1.33333f}, {{1440, 1920}, 1, 1},        {{2160, 1920}, 0.5f, 1.414214f},
        {{1080, 1920}, 7, 1},        {{1080, 2340}, -3, 1},  // match is clamped to 0..1
    };
    CanvasScaler scaler;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y) + " match " +
                     std::to_string(c.match));
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ComputeScale(c.screen), c.scale, 1e-4f);
    }
    // The match value left over from the last row has no effect in this mode, and neither does the
    // screen size: the result is scaleFactor itself.
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2;
    EXPECT_EQ(scaler.ComputeScale({123, 456}), 2);
}

// Expand keeps the whole reference frame on screen: a tall screen matches the width, a wide one the height.
TEST(CanvasScalerTest, ExpandTakesTheSmallerOfTheTwoRatios) {
    CanvasScaler scaler;
    scaler.screenMatchMode = ScreenMatchMode::Expand;
    scaler.matchWidthOrHeight = 0.3f;  // not used
    EXPECT_FLOAT_EQ(scaler.ComputeScale({1080, 1920}), 1);
    EXPECT_FLOAT_EQ(scaler.ComputeScale({1080, 2340}), 1);
    // Width ratio 1 and height ratio 1440 / 1920 = 0.75, so the height decides. A blend with match
    // 0.3 would give about 0.92.
    EXPECT_FLOAT_EQ(scaler.ComputeScale({1080, 1440}), 0.75f);
    EXPECT_FLOAT_EQ(scaler.ComputeScale({540, 960}), 0.5f);
}

// The same layout at the reference screen and at other aspects. `output` is the device size; the logical
// screen is 1080 wide.
struct ScreenCase {
    const char* name;
    int outputWidth, outputHeight;
};

// Found by GoogleTest through argument-dependent lookup, so a failing case is reported by name and
// not as a dump of the struct's bytes. It has to stay in the same namespace as ScreenCase.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasLayoutTest : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The base constructor has already reset the screen and made the canvas, so the size change
    // reaches an existing canvas. W and H must be read after SetOutputSize. For 540 x 1170 the
    // logical screen is 1080 x 2340 and s = sqrt(1 * 1.21875) = 1.104.
    CanvasLayoutTest() {
        Screen::SetOutputSize(GetParam().outputWidth, GetParam().outputHeight);
        W = Screen::Width();
        H = Screen::Height();
        s = std::sqrt((W / 1080) * (H / 1920));  // the canvas matches width and height half each
    }
    // World (= logical screen) corners of a rect after layout: bottom-left and top-right.
    std::pair<Vector2, Vector2> Corners(RectTransform* rt) {
        UiSystem::RefreshLayout();
        Vector3 c[4];
        rt->GetWorldCorners(c);
        return {c[0].xy(), c[2].xy()};
    }
    static void ExpectNear(Vector2 seen, Vector2 expected, const char* what) {
        EXPECT_NEAR(seen.x, expected.x, 0.05f) << what;
        EXPECT_NEAR(seen.y, expected.y, 0.05f) << what;
    }

    float W = 0, H = 0, s = 1;
};

TEST_P(CanvasLayoutTest, TheRootCanvasCoversTheScreenInScaledUnits) {
    auto [min, max] = Corners(RectTransform::Of(canvas->GetGameObject()));
    ExpectNear(min, {0, 0}, "bottom-left");
    ExpectNear(max, {W, H}, "top-right");
    EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-4f);
    Vector2 size = RectTransform::Of(canvas->GetGameObject())->Size();
    EXPECT_NEAR(size.x, W / s, 0.05f);
    EXPECT_NEAR(size.y, H / s, 0.05f);
}

// Offsets and sizes are canvas units, so they scale by s, while the anchor points come from W and
// H unscaled. The top-right box ends 20 units from the right edge and is 200 wide, which puts its
// left side at W - 220 * s.
TEST_P(CanvasLayoutTest, AnchorsPinChildrenToTheirCornerEdgeOrCentre) {
    RectTransform* corner = UiBuilder::CreateRect("TopRight", Root(), {200, 100});
    UiBuilder::Place(corner, {1, 1}, {1, 1}, {-20, -30});
    auto [cMin, cMax] = Corners(corner);
    ExpectNear(cMax, {W - 20 * s, H - 30 * s}, "top-right corner");
    ExpectNear(cMin, {W - 220 * s, H - 130 * s}, "its bottom-left");

    RectTransform* centre = UiBuilder::CreateRect("Centre", Root(), {300, 300});
    UiBuilder::Place(centre, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100});
    auto [mMin, mMax] = Corners(centre);
    ExpectNear((mMin + mMax) * 0.5f, {W / 2, H / 2 + 100 * s}, "centre");

    RectTransform* bottom = UiBuilder::CreateRect("BottomBar", Root());
    bottom->SetAnchors({0, 0}, {1, 0});  // stretched along the bottom edge
    bottom->SetPivot({0.5f, 0});
    // With the anchors spread across the width, x is a difference from the parent's width: 40
    // units narrower, split evenly by the 0.5 pivot into 20 per side. The y anchors coincide, so
    // 150 is the plain height, from 10 up to 160.
    bottom->SetSizeDelta({-40, 150});
    bottom->SetAnchoredPosition({0, 10});
    auto [bMin, bMax] = Corners(bottom);
    ExpectNear(bMin, {20 * s, 10 * s}, "bar bottom-left");
    ExpectNear(bMax, {W - 20 * s, 160 * s}, "bar top-right");

    RectTransform* fill = UiBuilder::CreateRect("Fill", Root());
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetOffsetMin({10, 20});
    fill->SetOffsetMax({-30, -40});
    auto [fMin, fMax] = Corners(fill);
    ExpectNear(fMin, {10 * s, 20 * s}, "fill bottom-left");
    ExpectNear(fMax, {W - 30 * s, H - 40 * s}, "fill top-right");

    // Anchors of a child are fractions of its parent's rect.
    RectTransform* half = UiBuilder::CreateRect("Half", fill);
    half->SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    half->SetSizeDelta({0, 80});
    auto [hMin, hMax] = Corners(half);
    EXPECT_NEAR(hMax.x - hMin.x, (fMax.x - fMin.x) / 2, 0.05f);
    EXPECT_NEAR(hMax.y - hMin.y, 80 * s, 0.05f);
    ExpectNear((hMin + hMax) * 0.5f, (fMin + fMax) * 0.5f, "half centre");
}

TEST_P(CanvasLayoutTest, ATapLandsOnAButtonWhereverTheLayoutPutIt) {
    Image* box = Box("Corner", Root(), {0, 0}, {200, 200});
    // Replaces the placement made by Box. The box now spans W - 250 * s to W - 50 * s, so the
    // first tap hits its centre and the second falls 10 units outside its left side.
    UiBuilder::Place(RectTransform::Of(box->GetGameObject()), {1, 1}, {1, 1}, {-50, -50});
    Record<PointerRecorder>(box);
    Tap({W - 150 * s, H - 150 * s});
    EXPECT_EQ(Take(), (EventLog{"Corner:enter", "Corner:down", "Corner:up", "Corner:click"}));
    Tap({W - 260 * s, H - 150 * s});  // just left of it
    EXPECT_EQ(Take(), (EventLog{"Corner:exit"}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasLayoutTest,
    ::testing::Values(ScreenCase{"Reference", 1080, 1920}, ScreenCase{"HalfSizeWindow", 540, 960},
                      ScreenCase{"TallPhone", 540, 1170}, ScreenCase{"Tablet", 768, 1024}),
    [](const ::testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AMoveThroughTheTransformBecomesTheAnchoredPosition) {
    RectTransform* rt = UiBuilder::CreateRect("Moved", Root(), {100, 100});
    UiBuilder::Place(rt, {1, 0}, {0.5f, 0.5f}, {-100, 100});
    // The local position depends on the resolved anchor, so the layout has to run before it is
    // read. The move of (-50, +25) then turns the offset (-100, 100) into (-150, 125).
    UiSystem::RefreshLayout();
    Vector3 local = rt->LocalPosition();
    rt->SetLocalPosition({local.x - 50, local.y + 25, 0});
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{-150, 125}));

    // The adopted offset keeps following the anchor when the screen changes.
    Screen::SetOutputSize(1080, 2340);
    UiSystem::RefreshLayout();
    Vector3 c[4];
    rt->GetWorldCorners(c);
    float s = canvas->ScaleFactor();
    EXPECT_NEAR((c[0].x + c[2].x) / 2, 1080 - 150 * s, 0.05f);
    EXPECT_NEAR((c[0].y + c[2].y) / 2, 125 * s, 0.05f);
}

TEST_F(RectTransformTest, SettersChangeOnlyWhatTheyName) {
    RectTransform* rt = UiBuilder::CreateRect("R", Root(), {200, 100});
    UiBuilder::Place(rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20});
    rt->SetPivot({0, 0});  // the pivot moves to the anchored point: the rect now grows right and up
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{10, 20}));
    // The rect is expressed relative to the pivot, so a pivot at the bottom-left corner puts its
    // origin at (0, 0). With the former centre pivot it would have started at (-100, -50).
    Rect r = rt->GetRect();
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 200);

    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_EQ(rt->Size().x, 500);
    // The anchors span the full 1080 units of the reference canvas, so a width of 500 is stored as
    // the difference -580.
    EXPECT_EQ(rt->SizeDelta().x, 500 - 1080);
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{10, 20}));
}

}  // namespace
