/*
 * Checks that the offline popup stops scaled time while shown and that its check button hands the
 * decision to close to a callback from the opener. The injected callback counts its runs and reads
 * the reachability at the moment of the press, so a test sets the network state first and then
 * presses. The last test opens two other popups beside it to see their waits stop and resume.
 */
#include "ui/Reward/PopupNotConnected.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/ui/Reward/RewardFixture.h"
#include "ui/Reward/RewardCoinUI.h"
#include "ui/Reward/RewardTryRodPopup.h"

namespace {

using rewardtest::RewardFixture;

class PopupNotConnectedTest : public RewardFixture {
protected:
    // The opener's re-check: closes the popup once the network can be reached.
    void InjectReCheck() {
        popup->InitActionCheck([this] {
            ++checks;
            if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable)
                popup->Show(false);
        });
    }

    PopupNotConnected* popup = nullptr;
    int checks = 0;
};

TEST_F(PopupNotConnectedTest, EveryShowFreezesAndEveryHideUnfreezes) {
    Open(popup);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Covers a repeated hide and a repeated show besides the real changes, so a call that leaves
    // isShow as it was must still write the scale.
    for (bool show : {false, false, true, true, false}) {
        // Something else may have changed the scale in between; each call sets it again.
        engine::Time::SetTimeScale(0.5f);
        popup->Show(show);
        EXPECT_EQ(engine::Time::TimeScale(), show ? 0.0f : 1.0f) << (show ? "show" : "hide");
    }
}

TEST_F(PopupNotConnectedTest, TheCheckButtonRunsTheInjectedReCheck) {
    Open(popup);
    popup->btnCheck->Press();  // nothing injected yet
    EXPECT_TRUE(popup->isShow);

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    InjectReCheck();
    popup->btnCheck->Press();
    // The count separates a re-check that ran and found no network from a press that did nothing.
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(popup->isShow);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    popup->btnCheck->Press();
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(closeCalls, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Ads().interRequests.empty());
}

// The trial-rod countdown and the no-thanks delay wait on scaled time: they stand still while offline.
TEST_F(PopupNotConnectedTest, WhileOpenTheTrialCountdownAndTheNoThanksDelayStandStill) {
    RewardTryRodPopup* tryRod = nullptr;
    RewardCoinUI* coins = nullptr;
    Open(tryRod);
    Open(coins);
    StepSeconds(1);
    ASSERT_EQ(TextOf(tryRod->countAdsTxt), "Closes in 4");
    Open(popup);
    // Longer than what remains of either wait, so one running on unscaled time would have ended by
    // now.
    StepSeconds(20);
    EXPECT_EQ(TextOf(tryRod->countAdsTxt), "Closes in 4");
    EXPECT_TRUE(tryRod->isShow);
    EXPECT_FALSE(coins->claimBtn->GetGameObject()->ActiveSelf());

    popup->Show(false);
    // One second before the freeze plus these two complete the three-second delay, and the
    // countdown goes from 4 to 2.
    StepSeconds(2);
    EXPECT_TRUE(coins->claimBtn->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextOf(tryRod->countAdsTxt), "Closes in 2");
}

}  // namespace
