#include "ui/Reward/PopupTakeABreak.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/Reward/RewardFixture.h"
#include "ui/Reward/PopupNotConnected.h"

namespace {

using rewardtest::RewardFixture;

class PopupTakeABreakTest : public RewardFixture {
protected:
    PopupTakeABreak* popup = nullptr;
    int completions = 0;
};

TEST_F(PopupTakeABreakTest, FreezesForOneAndAHalfRealSecondsThenClosesAndAsksForTheAutoInterstitial) {
    popup = PopupTakeABreak::CreateTemplate()->Instantiate<PopupTakeABreak>();
    popup->Init(nullptr, [this] { ++closeCalls; });
    popup->Show(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Set by the opener once the opening completed, before the wait ends.
    popup->Init([this] { ++completions; });

    StepSeconds(1.5 - rewardtest::kDt);
    EXPECT_TRUE(popup->isShow);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Ads().interRequests.empty());
    StepFrames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(closeCalls, 1);
    EXPECT_EQ(Ads().interRequests, std::vector<TypeAdsInter>{TypeAdsInter::Auto});
    // The facade refuses the interstitial during its first cool-down, and it completes at once.
    EXPECT_EQ(completions, 1);
    StepSeconds(0.5);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(HasErrors());
}

TEST_F(PopupTakeABreakTest, WithoutACompletionTheBreakStillEnds) {
    Open(popup);
    StepSeconds(1.5);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Ads().interRequests, std::vector<TypeAdsInter>{TypeAdsInter::Auto});
}

TEST_F(PopupTakeABreakTest, ASecondShowDuringTheBreakDoesNotStartAnother) {
    Open(popup);
    StepSeconds(1);
    popup->Show(true);
    StepSeconds(0.5);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    StepSeconds(2);
    EXPECT_EQ(Ads().interRequests.size(), 1u);
    EXPECT_FALSE(popup->isShow);
}

// The break and the no-internet popup each hold their own pause: a break that ends behind the open
// no-internet popup leaves the game frozen until that popup closes too.
TEST_F(PopupTakeABreakTest, ABreakEndingBehindTheNoInternetPopupLeavesTimeFrozen) {
    PopupNotConnected* offline = nullptr;
    Open(popup);
    Open(offline);
    StepSeconds(1.5);
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    offline->Show(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Hidden or destroyed during the wait: the game must not stay frozen.
TEST_F(PopupTakeABreakTest, ABreakCutShortUnfreezesTheGameAndAsksForNothing) {
    Open(popup);
    popup->Init([this] { ++completions; });
    StepSeconds(0.5);
    popup->Show(false);
    StepSeconds(0.5);
    ASSERT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    StepSeconds(2);
    EXPECT_TRUE(Ads().interRequests.empty());
    EXPECT_EQ(completions, 0);

    Open(popup);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    engine::Destroy(popup->GetGameObject());
    StepFrames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
