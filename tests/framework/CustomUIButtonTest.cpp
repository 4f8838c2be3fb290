/*
 * Drives a CustomUIButton with injected pointer input, one 1/64 s frame at a time, and checks
 * which events it raises, in what order, and how its colour and scale follow. The fixture puts the
 * button on a 300 by 300 image and binds a Recorder to its events. Down, Up and MoveTo each queue
 * one pointer change and step one frame, so the frame of the press counts towards the press time.
 * The tests then compare the recorded list with the one they expect.
 */
#include "framework/CustomUIButton/CustomUIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "support/WorldFixture.h"

namespace {

// A power of two, so sums of frame times are exact in floating point: 64 frames make exactly 1.0f.
// The tests that compare times with EXPECT_EQ depend on this.
constexpr float kDt = 1.0f / 64.0f;
// The button sits in the middle of the screen; the corner is off it.
constexpr float kOnX = 540, kOnY = 960;
constexpr float kOffX = 60, kOffY = 60;

// What the button raised, in order.
struct Recorder {
    std::vector<std::string> events;
    std::vector<float> holdTimes;
    void Click() { events.push_back("click"); }
    void HoldStart() { events.push_back("holdStart"); }
    void Holding(float time) {
        events.push_back("holding");
        holdTimes.push_back(time);
    }
    void HoldEnd() { events.push_back("holdEnd"); }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e == name;
        return n;
    }
};

class CustomUIButtonTest : public testing_support::WorldFixture {
protected:
    CustomUIButtonTest() {
        // Input is static and outlives a test, so it is cleared here and again in the destructor;
        // otherwise a pointer left down by one test would reach the next.
        engine::Input::Reset();
        hook = events.Install(world());
        engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Canvas");
        image = engine::UiBuilder::CreateImage("FishingButton", canvas->GetTransform(),
                                               static_cast<const engine::Sprite*>(nullptr), {300, 300});
        button = image->GetGameObject()->AddComponent<CustomUIButton>();
        Subscribe();
    }
    ~CustomUIButtonTest() override {
        // The world belongs to the base fixture and outlives `events`, a member of this class, so
        // the hook has to come off before `events` is destroyed.
        world().RemoveHook(hook);
        engine::Input::Reset();
    }

    void Subscribe() {
        // The delegates hold the address of `rec`. Tests clear it with `rec = {}`, which keeps the
        // same object, so the subscriptions stay valid.
        button->OnClick.AddListener(engine::Action::Bind(&rec, &Recorder::Click));
        button->OnHoldStart.AddListener(engine::Action::Bind(&rec, &Recorder::HoldStart));
        button->OnHolding.AddListener(engine::Delegate<void(float)>::Bind(&rec, &Recorder::Holding));
        button->OnHoldEnd.AddListener(engine::Action::Bind(&rec, &Recorder::HoldEnd));
    }

    // Each injected transition lands in the next frame's input phase.
    void Down(float x = kOnX, float y = kOnY) {
        engine::Input::InjectPointerDown(x, y);
        StepFrames(1, kDt);
    }
    void Up(float x = kOnX, float y = kOnY) {
        engine::Input::InjectPointerUp(x, y);
        StepFrames(1, kDt);
    }
    void MoveTo(float x, float y) {
        engine::Input::InjectPointerMove(x, y);
        StepFrames(1, kDt);
    }
    float Scale() const { return button->GetTransform()->LocalScale().x; }

    engine::EventSystem events;
    int hook = 0;
    engine::Image* image = nullptr;
    CustomUIButton* button = nullptr;
    Recorder rec;
};

TEST_F(CustomUIButtonTest, AShortPressClicksAndShowsThePressFeedback) {
    EXPECT_EQ(image->color, button->normalColor);  // tinted when it woke
    Down();
    EXPECT_TRUE(button->IsPointerDown());
    EXPECT_EQ(image->color, button->pressedColor);
    // Eight more frames after the one in Down, 9 / 64 = 0.141 s in all: enough for the shrink to
    // arrive at its end value, and still short of the 0.3 s at which a hold starts.
    StepSeconds(0.125, kDt);
    EXPECT_EQ(Scale(), 0.9f);
    StepSeconds(0.0625, kDt);  // 0.203 s pressed in all
    Up();
    EXPECT_EQ(rec.events, std::vector<std::string>{"click"});
    EXPECT_FALSE(button->IsPointerDown());
    EXPECT_EQ(image->color, button->normalColor);
    StepSeconds(0.125, kDt);
    EXPECT_EQ(Scale(), 1.0f);

    Down(kOffX, kOffY);  // a press elsewhere is not the button's
    Up(kOffX, kOffY);
    EXPECT_EQ(rec.events.size(), 1u);
}

TEST_F(CustomUIButtonTest, AHeldPressStartsOnceAtTheThresholdReportsEveryFrameAndEndsWithoutAClick) {
    struct Case {
        const char* name;
        float timeScale;
    };
    // Both cases expect the same events at the same frames, which shows that the hold is timed in
    // real time and not in game time.
    for (const Case& c : {Case{"running", 1}, Case{"paused", 0}}) {
        SCOPED_TRACE(c.name);
        // The scale animation runs on game time, so time has to run again before the wait below
        // can bring the button back to full size.
        engine::Time::SetTimeScale(1);
        StepSeconds(0.25, kDt);  // the last release has settled
        rec = {};
        engine::Time::SetTimeScale(c.timeScale);
        Down();
        // Down has already stepped the first pressed frame.
        int framesPressed = 1;
        int startFrame = -1;
        while (framesPressed < 64) {  // one second of real time
            StepFrames(1, kDt);
            ++framesPressed;
            if (startFrame < 0 && rec.Count("holdStart") == 1) startFrame = framesPressed;
        }
        Up();

        ASSERT_EQ(rec.Count("holdStart"), 1);
        EXPECT_EQ(rec.Count("click"), 0);
        EXPECT_EQ(rec.events.back(), "holdEnd");
        EXPECT_EQ(rec.Count("holdEnd"), 1);
        // The hold starts in the first frame that reaches 0.3 s, with an OnHolding in that same frame.
        EXPECT_EQ(startFrame, 20);  // 20 / 64 = 0.3125 s
        // One report per frame from frame 20 to frame 64, both included: 64 - 20 + 1 = 45. The
        // frame of the release adds none, so the last report below is 64 / 64 = 1.0.
        ASSERT_EQ(rec.holdTimes.size(), static_cast<size_t>(64 - startFrame + 1));
        EXPECT_GE(rec.holdTimes.front(), 0.3f);
        EXPECT_LT(rec.holdTimes.front(), 0.3f + kDt);
        // Exact equality holds because each time is a multiple of 1/64.
        for (size_t i = 1; i < rec.holdTimes.size(); ++i)
            EXPECT_EQ(rec.holdTimes[i] - rec.holdTimes[i - 1], kDt);
        EXPECT_EQ(rec.holdTimes.back(), 1.0f);
        EXPECT_FALSE(button->IsHolding());
        // The press shrink runs on game time: it stands still while paused.
        if (c.timeScale == 0) {
            EXPECT_EQ(Scale(), 1.0f);
        }
    }
}

TEST_F(CustomUIButtonTest, SlidingOffReleasesTheButton) {
    // Before the threshold: a click, and the later release raises nothing more.
    Down();
    StepSeconds(0.125, kDt);
    // Ten frames after the press began, 0.156 s, so leaving the rectangle counts as a short
    // release and clicks at once, while the pointer is still down.
    MoveTo(kOffX, kOffY);
    EXPECT_EQ(rec.events, std::vector<std::string>{"click"});
    StepSeconds(0.5, kDt);
    Up(kOffX, kOffY);
    EXPECT_EQ(rec.events, std::vector<std::string>{"click"});

    // During a hold: the hold ends.
    rec = {};
    // The pointer comes back unpressed. The recorder was cleared before this move, so the click
    // count at the end also covers it.
    MoveTo(kOnX, kOnY);
    Down();
    StepSeconds(0.5, kDt);
    ASSERT_TRUE(button->IsHolding());
    MoveTo(kOffX, kOffY);
    EXPECT_EQ(rec.events.back(), "holdEnd");
    // Counted after the holdEnd, so one more event of any kind during the wait or the real release
    // would show.
    size_t raised = rec.events.size();
    StepSeconds(0.25, kDt);
    Up(kOffX, kOffY);
    EXPECT_EQ(rec.events.size(), raised);
    EXPECT_EQ(rec.Count("click"), 0);
}

TEST_F(CustomUIButtonTest, ANonInteractableButtonRaisesNothingAndTurningItOffDropsAHoldSilently) {
    button->SetInteractable(false);
    Down();
    EXPECT_EQ(image->color, button->normalColor);
    // Far beyond the hold threshold, so neither a hold nor a click can have been missed by
    // stopping early.
    StepSeconds(1, kDt);
    Up();
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(Scale(), 1.0f);

    // Turned off during a hold: no OnHoldEnd, no more OnHolding, and the release raises nothing.
    button->SetInteractable(true);
    Down();
    StepSeconds(0.5, kDt);
    ASSERT_TRUE(button->IsHolding());
    // Taken before the button is turned off, so an event raised by SetInteractable itself would be
    // noticed too.
    size_t raised = rec.events.size();
    button->SetInteractable(false);
    EXPECT_FALSE(button->IsHolding());
    EXPECT_EQ(image->color, button->normalColor);
    StepSeconds(0.25, kDt);
    Up();
    EXPECT_EQ(rec.events.size(), raised);
    EXPECT_EQ(Scale(), 1.0f);

    // Turned off by an OnHoldStart handler: that frame reports no OnHolding.
    rec = {};
    button->SetInteractable(true);
    // The handler changes the button while it is raising OnHoldStart, so the button has to look at
    // its state again before it goes on to OnHolding. The release then adds neither holdEnd nor
    // click.
    button->OnHoldStart.AddListener([this] { button->SetInteractable(false); });
    Down();
    StepSeconds(0.5, kDt);
    Up();
    EXPECT_EQ(rec.events, std::vector<std::string>{"holdStart"});
}

TEST_F(CustomUIButtonTest, HandlersAreRemovedOneByOne) {
    int lambdaClicks = 0;
    // Kept in a variable because a lambda delegate can only be removed with the same delegate;
    // wrapping the same code again would give a different one.
    engine::Action counted([&lambdaClicks] { ++lambdaClicks; });
    button->OnClick.AddListener(counted);
    // A delegate bound to an object and member function equals any other with the same pair, so a
    // fresh Bind finds the one added in Subscribe.
    button->OnClick.RemoveListener(engine::Action::Bind(&rec, &Recorder::Click));
    Down();
    Up();
    EXPECT_EQ(rec.Count("click"), 0);
    EXPECT_EQ(lambdaClicks, 1);

    button->OnClick.RemoveListener(counted);
    button->OnHoldStart.RemoveListener(engine::Action::Bind(&rec, &Recorder::HoldStart));
    Down();
    StepSeconds(0.5, kDt);
    Up();
    EXPECT_EQ(lambdaClicks, 1);
    EXPECT_EQ(rec.Count("holdStart"), 0);
    EXPECT_GT(rec.Count("holding"), 0);  // the other handlers stay
    EXPECT_EQ(rec.Count("holdEnd"), 1);
}

TEST_F(CustomUIButtonTest, HidingTheButtonDuringAHoldDropsThePress) {
    Down();
    StepSeconds(0.5, kDt);
    ASSERT_TRUE(button->IsHolding());
    button->GetGameObject()->SetActive(false);
    // The release arrives while the button is inactive, so the button cannot rely on seeing it to
    // end the press.
    Up();
    button->GetGameObject()->SetActive(true);
    // Taken once the button is active again, so the comparison covers only what follows its
    // return.
    size_t raised = rec.events.size();
    StepSeconds(0.5, kDt);
    EXPECT_EQ(rec.events.size(), raised);  // no hold runs on after it comes back
    EXPECT_FALSE(button->IsPointerDown());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(image->color, button->normalColor);
}

}  // namespace
