/*
 * Drives a UiCanvas through showing and hiding with short linear animations and checks the
 * object's active state, the animated values and how often each callback ran. The fixture builds
 * the popup and hooks counters to it; a test attaches animations before the first Show and then
 * steps frames by hand. The close callback comes as soon as a hide begins, while the start and
 * stop events wait for the complete-animation to end. Tests therefore look at the state just
 * before, at and after the last frame.
 */
#include "framework/Popup/UiCanvas.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiStepAnimation.h"
#include "support/WorldFixture.h"

using engine::GameObject;
using engine::UiStepAnimation;

namespace {

// A power of two, so sixteen steps add up to exactly 0.25 with no rounding, and an animation ends
// on a known frame.
constexpr float kDt = 1.0f / 64.0f;
constexpr float kSeconds = 0.25f;  // every test animation: 16 frames of kDt
// Must stay equal to kSeconds / kDt: 0.25 * 64 = 16.
constexpr int kFrames = 16;

// What one animation did: the last value written and how many plays built its tween.
struct Track {
    float value = 0;
    int plays = 0;
};

// Puts the animation on a child of the owner. The step runs when the animation builds its tween,
// so plays counts builds, while value follows the tween frame by frame.
UiStepAnimation* AddAnimation(GameObject* owner, const char* name, const std::shared_ptr<Track>& track) {
    auto* animation = GameObject::Create(name, owner->GetTransform())->AddComponent<UiStepAnimation>();
    animation->animation.AddStep([track] {
        ++track->plays;
        // Linear easing makes the value equal to the elapsed share of time: 8 of 16 frames give
        // 0.5.
        return engine::Tweens::Value(0, 1, kSeconds, [track](float v) { track->value = v; })
            .SetEase(engine::Ease::Linear);
    });
    return animation;
}

class PopupCanvasTest : public testing_support::WorldFixture {
protected:
    PopupCanvasTest() {
        object = GameObject::Create("Popup");
        popup = object->AddComponent<UiCanvas>();
        popup->actionOnClose = [this] { ++closes; };
        popup->AddActionWhenShow([this] { ++startEvents; });
        popup->AddActionWhenHide([this] { ++stopEvents; });
    }

    // A show made of one list animation and the complete-animation.
    void WithShowAnimations() {
        popup->hasTweenStart = true;
        popup->uiTweensStart = {AddAnimation(object, "ShowList", showList)};
        popup->uiTweensStartComplete = AddAnimation(object, "ShowComplete", showComplete);
    }
    // Pass false to leave out the complete-animation, on which both the deactivation and the stop
    // event depend.
    void WithHideAnimations(bool withComplete = true) {
        popup->hasTweenStop = true;
        popup->uiTweensStop = {AddAnimation(object, "HideList", hideList)};
        if (withComplete) popup->uiTweensStopComplete = AddAnimation(object, "HideComplete", hideComplete);
    }
    bool Active() const { return object->ActiveSelf(); }

    GameObject* object = nullptr;
    UiCanvas* popup = nullptr;
    int closes = 0;
    int startEvents = 0;
    int stopEvents = 0;
    std::shared_ptr<Track> showList = std::make_shared<Track>();
    std::shared_ptr<Track> showComplete = std::make_shared<Track>();
    std::shared_ptr<Track> hideList = std::make_shared<Track>();
    std::shared_ptr<Track> hideComplete = std::make_shared<Track>();
};

TEST_F(PopupCanvasTest, FirstCallAlwaysRunsThenEqualStatesAreIgnored) {
    // A fresh popup is active with isShow false: a first Show(false) still hides it and closes.
    popup->Show(false);
    EXPECT_FALSE(Active());
    // Records that the first call has happened; from here on a call with the current state is
    // ignored.
    EXPECT_TRUE(popup->fisrtShow);
    EXPECT_EQ(closes, 1);

    popup->Show(false);
    EXPECT_EQ(closes, 1);

    popup->Show(true);
    EXPECT_TRUE(Active());
    EXPECT_TRUE(popup->isShow);
    // Switched off behind the popup's back, so that a repeated Show(true) that did any work would
    // show up as an active object.
    object->SetActive(false);
    popup->Show(true);  // already shown: does nothing, not even activate
    EXPECT_FALSE(Active());
}

TEST_F(PopupCanvasTest, ShowPlaysItsAnimationsAndRaisesTheEndEventOncePerShow) {
    WithShowAnimations();
    popup->Show(true);
    // One frame short of the end: the value is 15/16 and no event has come yet.
    StepFrames(kFrames - 1, kDt);
    EXPECT_EQ(startEvents, 0);
    EXPECT_GT(showList->value, 0.5f);
    // The list and the complete-animation end on the same frame, so they run side by side and not
    // one after the other.
    StepFrames(1, kDt);
    EXPECT_EQ(startEvents, 1);
    EXPECT_FLOAT_EQ(showList->value, 1);
    EXPECT_FLOAT_EQ(showComplete->value, 1);

    // Shown already: nothing plays again.
    popup->Show(true);
    StepSeconds(1, kDt);
    EXPECT_EQ(showList->plays, 1);
    EXPECT_EQ(startEvents, 1);

    // The end callback of the first show is gone: a second show raises the event once more, not twice.
    popup->Show(false);
    popup->Show(true);
    StepSeconds(1, kDt);
    EXPECT_EQ(showComplete->plays, 2);
    EXPECT_EQ(startEvents, 2);
}

TEST_F(PopupCanvasTest, ShowAppliesTheSiblingOrder) {
    struct Case {
        TypeSort sort;
        int index;
    };
    // The popup starts between Below and Above at index 1: None leaves it there, First moves it to
    // 0 and Last to 2.
    for (const Case& c : {Case{TypeSort::None, 1}, Case{TypeSort::First, 0}, Case{TypeSort::Last, 2}}) {
        GameObject* parent = GameObject::Create("Root");
        GameObject::Create("Below", parent->GetTransform());
        GameObject* child = GameObject::Create("Popup", parent->GetTransform());
        GameObject::Create("Above", parent->GetTransform());
        auto* canvas = child->AddComponent<UiCanvas>();
        canvas->typeSort = c.sort;
        canvas->Show(true);
        EXPECT_EQ(child->GetTransform()->GetSiblingIndex(), c.index) << static_cast<int>(c.sort);
    }
}

TEST_F(PopupCanvasTest, HideWithoutStopAnimationsDeactivatesAtOnceAndCutsARunningShow) {
    WithShowAnimations();
    popup->Show(true);
    StepFrames(4, kDt);
    popup->Show(false);
    EXPECT_FALSE(Active());
    EXPECT_EQ(closes, 1);
    // Four times the animation's length, enough for a show that was not cut to reach its end and
    // raise the event.
    StepSeconds(1, kDt);
    EXPECT_EQ(startEvents, 0);  // no end event for a hidden popup
}

TEST_F(PopupCanvasTest, RevertHidePlaysTheShowAnimationsBackwardsThenDeactivates) {
    WithShowAnimations();
    popup->hasTweenStop = true;
    popup->isPlayRevert = true;
    popup->Show(true);
    // Twice the animation's length, so the show is finished and the reverse starts from 1.
    StepSeconds(0.5, kDt);

    popup->Show(false);
    EXPECT_EQ(closes, 1);  // at once, not at the end
    StepFrames(kFrames / 2, kDt);
    EXPECT_TRUE(Active());
    // Eight of sixteen frames back from 1 leave 0.5, for the list and the complete-animation
    // alike.
    EXPECT_FLOAT_EQ(showList->value, 0.5f);
    EXPECT_FLOAT_EQ(showComplete->value, 0.5f);
    StepFrames(kFrames / 2, kDt);
    EXPECT_FLOAT_EQ(showList->value, 0);
    EXPECT_FALSE(Active());
    EXPECT_EQ(stopEvents, 1);
    // Reaching the end backwards must not raise the start event a second time.
    EXPECT_EQ(startEvents, 1);
}

TEST_F(PopupCanvasTest, StopAnimationsHideForwardsAndTheirCompleteOneDeactivates) {
    WithShowAnimations();
    WithHideAnimations();
    popup->Show(true);
    StepSeconds(0.5, kDt);

    popup->Show(false);
    EXPECT_EQ(closes, 1);
    StepFrames(kFrames - 1, kDt);
    EXPECT_TRUE(Active());
    EXPECT_GT(hideList->value, 0.5f);
    StepFrames(1, kDt);
    EXPECT_FALSE(Active());
    EXPECT_FLOAT_EQ(hideComplete->value, 1);
    EXPECT_EQ(stopEvents, 1);
    EXPECT_FLOAT_EQ(showList->value, 1);  // the show animations are left where they ended
}

TEST_F(PopupCanvasTest, HideAnimationsWithoutACompleteOneLeaveTheObjectActive) {
    WithHideAnimations(/*withComplete=*/false);
    // No show animations are set here, so the hide can follow in the same frame.
    popup->Show(true);
    popup->Show(false);
    StepSeconds(1, kDt);
    EXPECT_FLOAT_EQ(hideList->value, 1);
    // The list played to its end, but nothing was there to finish the hide. The close callback
    // still ran, since it does not wait for any animation.
    EXPECT_TRUE(Active());
    EXPECT_EQ(stopEvents, 0);
    EXPECT_EQ(closes, 1);
}

// The parameter goes into isPlayRevert, so reopening is tested with both settings.
class PopupCanvasReopenTest : public PopupCanvasTest, public testing::WithParamInterface<bool> {};

TEST_P(PopupCanvasReopenTest, ShowDuringAHideKeepsThePopupOpen) {
    WithShowAnimations();
    WithHideAnimations();
    popup->isPlayRevert = GetParam();
    popup->Show(true);
    StepSeconds(0.5, kDt);
    popup->Show(false);
    // Stops a quarter of the way into the hide, with its end still pending.
    StepFrames(4, kDt);
    popup->Show(true);
    // Long enough for the interrupted hide to have ended as well; a leftover end callback would
    // deactivate the popup or count a stop event.
    StepSeconds(1, kDt);
    EXPECT_TRUE(Active());
    EXPECT_EQ(stopEvents, 0);
    // One from the first show and one from the reopening.
    EXPECT_EQ(startEvents, 2);
    EXPECT_FLOAT_EQ(showList->value, 1);
}

INSTANTIATE_TEST_SUITE_P(Popup, PopupCanvasReopenTest, testing::Bool());

TEST_F(PopupCanvasTest, InitStoresTheCloseCallbackBeforeRunningTheAction) {
    int otherCloses = 0;
    bool callbackSetFirst = false;
    popup->Init([&] { callbackSetFirst = !popup->actionOnClose.IsEmpty(); }, [&] { ++otherCloses; });
    EXPECT_TRUE(callbackSetFirst);
    popup->Init(nullptr, [&] { ++otherCloses; });  // no action: only the callback changes
    popup->Show(false);
    // Init replaces the close callback and does not add to it: two calls lead to one run, and the
    // fixture's own counter stays at 0.
    EXPECT_EQ(otherCloses, 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(PopupCanvasTest, CreateTweenCompleteAddsTwoEmptyCompleteAnimations) {
    popup->CreateTweenComplete();
    ASSERT_EQ(object->GetTransform()->ChildCount(), 2);
    EXPECT_TRUE(popup->hasTweenStart);
    EXPECT_TRUE(popup->hasTweenStop);
    ASSERT_TRUE(popup->uiTweensStartComplete);
    ASSERT_TRUE(popup->uiTweensStopComplete);
    // Show and hide need separate objects, or one would play the other's steps.
    EXPECT_NE(popup->uiTweensStartComplete.Get(), popup->uiTweensStopComplete.Get());
    EXPECT_EQ(popup->uiTweensStartComplete->GetTransform()->LocalPosition().x, 0);

    // Empty animations end at once: the events still come, and the hide still deactivates.
    popup->Show(true);
    StepFrames(1, kDt);
    EXPECT_EQ(startEvents, 1);
    popup->Show(false);
    StepFrames(1, kDt);
    EXPECT_EQ(stopEvents, 1);
    EXPECT_FALSE(Active());
}

}  // namespace

namespace {

TEST_F(PopupCanvasTest, AClosingPopupTakesNoInputAndTakesItBackWhenShownAgain) {
    WithShowAnimations();
    WithHideAnimations();
    auto* group = object->AddComponent<engine::CanvasGroup>();
    popup->Show(true);
    // One frame past the end of the show.
    StepFrames(kFrames + 1, kDt);
    EXPECT_TRUE(group->interactable);

    popup->Show(false);
    EXPECT_FALSE(group->interactable) << "while the hide plays";
    StepFrames(kFrames / 2, kDt);
    // Eight frames into the hide, input must return at once, without waiting for the show to play.
    popup->Show(true);
    EXPECT_TRUE(group->interactable) << "reopened in the middle of its hide";
    popup->Show(false);
    StepFrames(kFrames + 1, kDt);
    EXPECT_FALSE(Active());
    // The last hide ran to its end and left the group off, so a new show has to undo that too.
    popup->Show(true);
    EXPECT_TRUE(group->interactable);

    // A group made not interactable by design stays so.
    group->interactable = false;
    popup->Show(false);
    popup->Show(true);
    EXPECT_FALSE(group->interactable);
}

}  // namespace
