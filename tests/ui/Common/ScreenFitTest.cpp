/*
 * Runs the two screen-fit components against output sizes and checks the width-or-height match
 * each writes into a CanvasScaler. The table drives three parameterised tests: one reads the
 * controller's value right after waking, the other two read the resolution component's value after
 * a first frame. A separate test keeps both components alive through two resizes, and a last one
 * runs them without a scaler. The screen size has to be set before the component wakes or starts,
 * because that is when it is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/ui/Common/UiCommonFixture.h"
#include "ui/Common/CanvasResolution.h"
#include "ui/Common/CanvasScalerController.h"

using engine::CanvasScaler;
using engine::GameObject;
using engine::Screen;

namespace {

struct FitCase {
    int outputWidth;
    int outputHeight;
    float controllerMatch;  // CanvasScalerController
    float resolutionMatch;  // CanvasResolution
};

// Logical screens are 1080 wide, so a height of 1080 x k gives aspect k exactly at the boundaries.
const FitCase kFitCases[] = {
    {1080, 2400, 0.65f, 1.0f},                             // 20:9 phone, aspect 2.22
    {1440, 1920, 0.3f, 0.0f},                              // 4:3 tablet, aspect 1.33
    {2400, 1080, 0.65f, 1.0f},                             // 20:9 held sideways reads the same
    {1080, 2484, 0.75f, 1.0f},                             // 2.3
    {1080, 2483, 0.65f, 1.0f}, {1080, 2268, 0.65f, 1.0f},  // 2.1
    {1080, 2267, 0.55f, 1.0f}, {1080, 2052, 0.55f, 1.0f},  // 1.9
    {1080, 2051, 0.5f, 1.0f},  {1080, 1836, 0.5f, 1.0f},   // 1.7
    {1080, 1835, 0.4f, 0.5f},  {1080, 1620, 0.4f, 0.5f},   // 1.5
    {1080, 1619, 0.4f, 0.0f},  {1080, 1512, 0.4f, 0.0f},   // 1.4
    {1080, 1511, 0.3f, 0.0f},  {1080, 1080, 0.3f, 0.0f},   // square
};

// Heights one pixel apart pin each step and show that a boundary belongs to the taller band: 2268
// / 1080 = 2.1 still gives the controller 0.65, while 2267 / 1080 = 2.099 gives 0.55.
class ScreenFitTest : public uitest::UiCommonFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ScreenFitTest, ControllerSetsMatchWhenItWakes) {
    const FitCase& c = GetParam();
    Screen::SetOutputSize(c.outputWidth, c.outputHeight);
    CanvasScaler* scaler = nullptr;
    // Waking waits until the lambda returns, so the controller already has its scaler. Added
    // outside Build it would wake with the field still null.
    Build([&] {
        GameObject* canvas = CreateUi("Canvas");
        scaler = canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<CanvasScalerController>()->scaler = scaler;
    });
    // No frame has been stepped, so the value can only come from waking.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.controllerMatch)
        << Screen::Width() << " x " << Screen::Height();
}

TEST_P(ScreenFitTest, ResolutionSetsMatchOfItsOwnScalerWhenItStarts) {
    const FitCase& c = GetParam();
    Screen::SetOutputSize(c.outputWidth, c.outputHeight);
    GameObject* canvas = CreateUi("Canvas");
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    // 0.25 appears in neither column of the table, so an untouched scaler cannot be mistaken for a
    // fitted one.
    scaler->matchWidthOrHeight = 0.25f;
    canvas->AddComponent<CanvasResolution>();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.25f);  // not before Start
    StepFrames(1, uitest::kDt);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.resolutionMatch)
        << Screen::Width() << " x " << Screen::Height();
}

// A squat match set at design time replaces the width's 0 on screens squatter than 3:2, and only there.
TEST_P(ScreenFitTest, ResolutionTakesItsSquatMatchOnSquatScreens) {
    const FitCase& c = GetParam();
    Screen::SetOutputSize(c.outputWidth, c.outputHeight);
    GameObject* canvas = CreateUi("Canvas");
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    // Setting the field after AddComponent is early enough, since the match is not written before
    // Start in the first frame.
    canvas->AddComponent<CanvasResolution>()->squatMatch = 0.75f;
    StepFrames(1, uitest::kDt);
    // A 0 in the table marks a squat row: 1080 x 1619 expects 0.75 here, while 1080 x 1620 is
    // exactly 1.5 and keeps 0.5.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.resolutionMatch == 0 ? 0.75f : c.resolutionMatch)
        << Screen::Width() << " x " << Screen::Height();
}

INSTANTIATE_TEST_SUITE_P(Aspects, ScreenFitTest, ::testing::ValuesIn(kFitCases));

// Not parameterised: the sizes form a sequence on the same living scalers, which separate rows in
// fresh worlds could not show.
class ScreenFitResizeTest : public uitest::UiCommonFixture {};

// A window resized from 9:16 to a tall phone and then to 3:4: both rules follow the new shape on the next
// frame, and a frame without a change leaves a match set by hand alone.
TEST_F(ScreenFitResizeTest, BothRulesFollowAResizedWindow) {
    Screen::SetOutputSize(540, 960);
    CanvasScaler* controlled = nullptr;
    Build([&] {
        GameObject* canvas = CreateUi("Canvas");
        controlled = canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<CanvasScalerController>()->scaler = controlled;
    });
    GameObject* other = CreateUi("Other");
    auto* own = other->AddComponent<CanvasScaler>();
    other->AddComponent<CanvasResolution>();
    StepFrames(1, uitest::kDt);
    EXPECT_FLOAT_EQ(controlled->matchWidthOrHeight, 0.5f);
    EXPECT_FLOAT_EQ(own->matchWidthOrHeight, 1.0f);

    // 1170 / 540 = 2.17 moves the controller from 0.5 to 0.65. The resolution component was
    // already at 1 for 960 / 540 = 1.78 and stays there.
    Screen::SetOutputSize(540, 1170);  // 9:19.5
    StepFrames(1, uitest::kDt);
    EXPECT_FLOAT_EQ(controlled->matchWidthOrHeight, 0.65f);
    EXPECT_FLOAT_EQ(own->matchWidthOrHeight, 1.0f);

    Screen::SetOutputSize(720, 960);  // 3:4
    StepFrames(1, uitest::kDt);
    EXPECT_FLOAT_EQ(controlled->matchWidthOrHeight, 0.3f);
    EXPECT_FLOAT_EQ(own->matchWidthOrHeight, 0.0f);

    // No band yields 0.9, so a rule that wrote on every frame would show up as 0.3 again.
    controlled->matchWidthOrHeight = 0.9f;
    StepFrames(2, uitest::kDt);
    EXPECT_FLOAT_EQ(controlled->matchWidthOrHeight, 0.9f);
}

class ScreenFitErrorsTest : public uitest::UiCommonFixture {};

TEST_F(ScreenFitErrorsTest, MissingScalerIsLoggedAndSkipped) {
    GameObject* canvas = CreateUi("Canvas");
    // Woken at once with a null scaler, and the object carries no CanvasScaler for the other
    // component to find either.
    canvas->AddComponent<CanvasScalerController>();
    canvas->AddComponent<CanvasResolution>();
    StepFrames(2, uitest::kDt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "CanvasScalerController: no canvas scaler"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "CanvasResolution: no canvas scaler"));
}

}  // namespace
