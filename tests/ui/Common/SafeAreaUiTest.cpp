/*
 * Checks that SafeAreaUi shifts a panel sideways by the safe-area inset of its chosen side,
 * measured from a stored base position. The fixture's constructor overrides the safe area before
 * MakePanel builds a panel, so the panel wakes with the insets in place. The parameterized test
 * covers side and anchor; the others change the safe area, the base or the enabled state and check
 * that the offset is replaced, not added up.
 */
#include "ui/Common/SafeAreaUi.h"

#include <gtest/gtest.h>

#include "engine/render/Rect.h"
#include "tests/ui/Common/UiCommonFixture.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;

namespace {

struct SideCase {
    SafeAreaSide side;
    float anchorX;    // both anchors
    float expectedX;  // from base x 100 with a left inset of 60 and a right inset of 90
};

// Left and Right ignore the anchor. Both picks one side by it: from 0.5 up the panel counts as
// right-hand and moves by -90 to 10, while 0.49 still counts as left and moves by +60 to 160.
const SideCase kSideCases[] = {
    {SafeAreaSide::None, 0.0f, 100}, {SafeAreaSide::Left, 1.0f, 160}, {SafeAreaSide::Right, 0.0f, 10},
    {SafeAreaSide::Both, 1.0f, 10},  {SafeAreaSide::Both, 0.5f, 10},  {SafeAreaSide::Both, 0.49f, 160},
    {SafeAreaSide::Both, 0.0f, 160},
};

class SafeAreaUiTest : public uitest::UiCommonFixture, public ::testing::WithParamInterface<SideCase> {
protected:
    // On a 1080 x 1920 screen this leaves 60 free on the left and 90 on the right. The top and
    // bottom insets are there to show that the vertical position ignores them.
    SafeAreaUiTest() { Screen::SetSafeAreaOverride(Rect{60, 40, 1080 - 60 - 90, 1800}); }

    SafeAreaUi* MakePanel(SafeAreaSide side, float anchorX) {
        SafeAreaUi* safe = nullptr;
        Build([&] {
            GameObject* root = CreateUi("Canvas");
            // As wide as the 1080 screen, so an inset in pixels is the same number of canvas
            // units.
            RectOf(root)->SetSizeDelta({1080, 1920});
            GameObject* panel = CreateUi("Panel", root->GetTransform());
            RectOf(panel)->SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
            RectOf(panel)->SetAnchoredPosition({100, 50});
            safe = panel->AddComponent<SafeAreaUi>();
            safe->applySide = side;
        });
        return safe;
    }
};

TEST_P(SafeAreaUiTest, ShiftsByTheInsetOfItsSideWhenItWakes) {
    const SideCase& c = GetParam();
    SafeAreaUi* safe = MakePanel(c.side, c.anchorX);
    RectTransform* rect = RectOf(safe->GetGameObject());
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{c.expectedX, 50}));  // vertical position untouched
    EXPECT_EQ(safe->BaseAnchoredPos(), (Vector2{100, 50}));
}

INSTANTIATE_TEST_SUITE_P(Sides, SafeAreaUiTest, ::testing::ValuesIn(kSideCases));

// Reuses MakePanel and the override for plain TEST_F tests. These have no parameter, so their
// bodies must not call GetParam().
class SafeAreaUiEnableTest : public SafeAreaUiTest {};

TEST_F(SafeAreaUiEnableTest, ReEnableAppliesTheCurrentSafeAreaFromTheBaseWithoutAddingUp) {
    SafeAreaUi* safe = MakePanel(SafeAreaSide::Right, 1.0f);
    GameObject* panel = safe->GetGameObject();
    RectTransform* rect = RectOf(panel);
    ASSERT_EQ(rect->AnchoredPosition(), (Vector2{10, 50}));

    panel->SetActive(false);
    panel->SetActive(true);
    // Shifting from the current position instead of the base would give 10 - 90 = -80.
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{10, 50}));

    // The device turned, or the notch moved to the other side.
    panel->SetActive(false);
    Screen::SetSafeAreaOverride(Rect{0, 0, 1080 - 30, 1920});
    panel->SetActive(true);
    // The right inset is now 30, so 100 - 30 = 70.
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{70, 50}));

    // Without the override there is no inset, and the panel returns to its base. This time the
    // component is toggled instead of the object.
    Screen::SetSafeAreaOverride(std::nullopt);
    safe->SetEnabled(false);
    safe->SetEnabled(true);
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{100, 50}));
}

// A change of the screen while the panel stays enabled (a resized window, a turned device) is applied on
// the next frame, still from the base.
TEST_F(SafeAreaUiEnableTest, AScreenChangeWhileEnabledIsAppliedOnTheNextFrame) {
    SafeAreaUi* safe = MakePanel(SafeAreaSide::Right, 1.0f);
    RectTransform* rect = RectOf(safe->GetGameObject());
    ASSERT_EQ(rect->AnchoredPosition(), (Vector2{10, 50}));
    Screen::SetSafeAreaOverride(Rect{0, 0, 1080 - 30, 1920});
    StepFrames(1, uitest::kDt);
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{70, 50}));
    StepFrames(1, uitest::kDt);
    // A second frame with the same screen must not shift again, which would give 40.
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{70, 50}));
}

// A layout that moves the panel moves the base: the inset applies from the new place, then and on re-enable.
TEST_F(SafeAreaUiEnableTest, AMovedBaseKeepsTheInsetAcrossReEnable) {
    SafeAreaUi* safe = MakePanel(SafeAreaSide::Right, 1.0f);
    GameObject* panel = safe->GetGameObject();
    RectTransform* rect = RectOf(panel);
    safe->SetBaseAnchoredPosition({-200, 300});
    // The new base takes effect at once, with no frame stepped: -200 - 90 = -290.
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{-290, 300}));
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{-290, 300}));
    EXPECT_EQ(safe->BaseAnchoredPos(), (Vector2{-200, 300}));
}

TEST_F(SafeAreaUiEnableTest, WithoutRectTransformItLogsAndDoesNothing) {
    // Created without CreateUi, so it has a plain Transform. A left shift would have moved x from
    // 5 to 65.
    GameObject* plain = GameObject::Create("Plain");
    plain->GetTransform()->SetLocalPosition({5, 6, 0});
    plain->AddComponent<SafeAreaUi>()->applySide = SafeAreaSide::Left;
    StepFrames(1, uitest::kDt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "SafeAreaUi: 'Plain' has no RectTransform"));
    EXPECT_EQ(plain->GetTransform()->LocalPosition(), (engine::Vector3{5, 6, 0}));
}

}  // namespace
