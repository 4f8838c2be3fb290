/*
 * Drives the daily reward button through its visible states, its claim dot, its press and its
 * teardown. The constructor registers a recording popup service, and Create then instantiates the
 * button from its template and steps one frame so that it can start. Saved state that should shape
 * the first appearance has to be set before Create. After that, control reaches the button through
 * event bus raises, presses and the stepped clock, and the tests read the result from its canvas
 * group, its dot and the recorded popups.
 */
#include "ui/DailyReward/DailyRewardButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DailyFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Popup/IPopupSerive.h"
#include "support/FakePopups.h"

namespace {

// A power of two, so the step is exact in binary and 64 of them add up to exactly one second
// without rounding drift.
constexpr float kDt = 1.0f / 64.0f;

class DailyRewardButtonTest : public daily_test::DailyFixture {
protected:
    // Member initialisers run before this body, so popups already exists when it is registered.
    DailyRewardButtonTest() { ServiceLocator::Register<IPopupSerive>(popups); }

    void Create() {
        button = DailyRewardButton::CreateTemplate()->Instantiate<DailyRewardButton>();
        StepFrames(1);
    }
    float Alpha() { return button->buttonGroup->alpha; }
    bool Dot() { return button->noti->ActiveSelf(); }

    std::shared_ptr<testing_support::FakePopups> popups = std::make_shared<testing_support::FakePopups>();
    DailyRewardButton* button = nullptr;
};

TEST_F(DailyRewardButtonTest, OnAFreshInstallItIsInvisibleWithItsDotUntilTheFirstCatchShowsItAtOnce) {
    ASSERT_EQ(engine::GameObject::Find("DailyManager_Singleton"), nullptr);
    Create();
    EXPECT_NE(engine::GameObject::Find("DailyManager_Singleton"), nullptr);  // made by the first check
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(Dot());
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());  // hidden by its group alone

    EventBus::Raise(GameEvent::OnCatchedFish{});
    EXPECT_EQ(Alpha(), 1.0f);
}

// While invisible it takes no input: a press opens nothing and a tap goes through it. Once shown it works.
TEST_F(DailyRewardButtonTest, WhileInvisibleItTakesNoInput) {
    Create();
    ASSERT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(button->buttonGroup->interactable);
    EXPECT_FALSE(button->buttonGroup->blocksRaycasts);
    button->removeAdsBtn->Press();
    StepFrames(1);
    EXPECT_TRUE(popups->shown.empty());

    EventBus::Raise(GameEvent::OnCatchedFish{});
    EXPECT_TRUE(button->buttonGroup->interactable);
    EXPECT_TRUE(button->buttonGroup->blocksRaycasts);
    button->removeAdsBtn->Press();
    EXPECT_EQ(popups->shown, std::vector<TypePopup>{TypePopup::PopupDailyReward});
}

TEST_F(DailyRewardButtonTest, IsVisibleFromTheStartOnceAFishHasBeenCaught) {
    dataGame->MarkFirstTimeGetFish();
    Create();
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(button->buttonGroup->interactable);
    EXPECT_TRUE(button->buttonGroup->blocksRaycasts);
}

TEST_F(DailyRewardButtonTest, TheDotFollowsTheClaimAndReturnsWithinASecondOfTheNextUtcDay) {
    Create();
    DailyManager::Instance()->MarkClaimedToday();
    EXPECT_FALSE(Dot());
    // Time passes with the date unchanged, so the manager's repeated checks must not bring the dot
    // back after a claim.
    StepSeconds(3, kDt);
    EXPECT_FALSE(Dot());
    clock.Set(Utc(2026, 12, 30, 0, 0));
    EXPECT_FALSE(Dot());
    StepSeconds(1, kDt);  // the manager's next check
    EXPECT_TRUE(Dot());
}

TEST_F(DailyRewardButtonTest, OpensTheDailyPopupAndLetsGoOfEverythingWhenDestroyed) {
    dataGame->MarkFirstTimeGetFish();
    Create();
    button->removeAdsBtn->Press();
    EXPECT_EQ(popups->shown, std::vector<TypePopup>{TypePopup::PopupDailyReward});

    // Taken before the destroy, because the button component can't be asked for it afterwards.
    // Only that component is destroyed, so the press target can still be pressed below.
    engine::Button* press = button->removeAdsBtn.Get();
    // Counts are compared relative to this point, since other objects may listen to the same
    // events.
    const size_t catchListeners = EventBus::ListenerCount<GameEvent::OnCatchedFish>();
    const size_t dailyListeners = EventBus::ListenerCount<GameEvent::OnUpdateDaily>();
    engine::Destroy(button);
    StepFrames(1);
    EXPECT_EQ(press->onClick.ListenerCount(), 0);
    EXPECT_EQ(EventBus::ListenerCount<GameEvent::OnCatchedFish>(), catchListeners - 1);
    EXPECT_EQ(EventBus::ListenerCount<GameEvent::OnUpdateDaily>(), dailyListeners - 1);
    press->Press();
    EXPECT_EQ(popups->shown.size(), 1u);
}

}  // namespace
