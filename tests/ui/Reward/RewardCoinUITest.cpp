/*
 * Checks the free-coin offer: the amount is fixed when the popup opens, paid only when the ad
 * completes, and declined through a button that appears after three seconds. The ad facade records
 * each reward request with its completion callback, so a test plays the finished ad by calling
 * that callback, or leaves it uncalled for an ad that never pays. Raising the player's level
 * changes the current offer, which exposes code that recomputes the amount too late.
 */
#include "ui/Reward/RewardCoinUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/ui/Reward/RewardFixture.h"

namespace {

using rewardtest::kDt;
using rewardtest::RewardFixture;

class RewardCoinUITest : public RewardFixture {
protected:
    RewardCoinUITest() {
        dataUser->SetCurrentLevel(5);
        dataCoin->SaveCoin(100);
        // Added after the starting level and balance are set, so the list holds only changes made
        // during a test.
        dataCoin->OnGetCoin.Add([this](const DataGetCoin& change) { coinChanges.push_back(change); });
    }
    bool NoThanksShown() { return popup->claimBtn->GetGameObject()->ActiveSelf(); }

    RewardCoinUI* popup = nullptr;
    std::vector<DataGetCoin> coinChanges;
};

TEST_F(RewardCoinUITest, OpeningOffersTheRewardCoinsAndHidesNoThanksForThreeSeconds) {
    const int64_t offer = dataCoin->GetCoinEarnPopupRewardAds();
    ASSERT_GT(offer, 0);
    Open(popup);
    EXPECT_EQ(TextOf(popup->rewardInfoTxt), "x" + std::to_string(offer));
    EXPECT_EQ(popup->coinEarn, offer);
    EXPECT_TRUE(popup->showed);
    EXPECT_FALSE(NoThanksShown());
    // Three seconds from the opening frame: 192 frames of 1/64 s.
    StepFrames(190);
    EXPECT_FALSE(NoThanksShown());
    // Open has already run one frame, so the 190 above make 191 and this is the 192nd: 3 s times
    // 64 frames.
    StepFrames(1);
    EXPECT_TRUE(NoThanksShown());
    EXPECT_FALSE(HasErrors());
}

TEST_F(RewardCoinUITest, TheAdPaysTheAmountFixedAtTheOpeningWithoutTheFlyEffect) {
    Open(popup);
    const int64_t paid = popup->coinEarn;
    popup->adClaimBtn->Press();
    ASSERT_EQ(Ads().rewardRequests.size(), 1u);
    EXPECT_EQ(Ads().rewardRequests[0].placement, "reward_coin");
    EXPECT_EQ(sound->sfx, std::vector<AudioKey>{AudioKey::Sfx_Button});
    // Pressing the button only requests the ad; the balance must stay at 100 until the completion
    // runs.
    EXPECT_EQ(dataCoin->LoadCoin(), 100);
    EXPECT_TRUE(popup->isShow);

    // The offer grows with the level meanwhile; the ad still pays what was shown.
    dataUser->SetCurrentLevel(30);
    // Guards the test itself: if both levels gave the same offer, the payment below would prove
    // nothing.
    ASSERT_NE(dataCoin->GetCoinEarnPopupRewardAds(), paid);
    Ads().rewardRequests[0].onComplete();
    EXPECT_EQ(dataCoin->LoadCoin(), 100 + paid);
    ASSERT_EQ(coinChanges.size(), 1u);
    EXPECT_EQ(coinChanges[0].coinAdd, paid);
    EXPECT_FALSE(coinChanges[0].hasEffect);
    EXPECT_EQ(sound->sfx, (std::vector<AudioKey>{AudioKey::Sfx_Button, AudioKey::Sfx_Sell}));
    EXPECT_FALSE(popup->isShow);
    EXPECT_FALSE(popup->showed);
    EXPECT_EQ(closeCalls, 1);
    EXPECT_TRUE(Ads().interRequests.empty());
}

TEST_F(RewardCoinUITest, WithoutAnAdNothingIsPaidAndThePopupStaysWithItsNoThanks) {
    Open(popup);
    popup->adClaimBtn->Press();
    // Runs past the three-second delay without calling the ad's completion.
    StepSeconds(4);
    EXPECT_TRUE(popup->isShow);
    EXPECT_TRUE(NoThanksShown());
    EXPECT_EQ(dataCoin->LoadCoin(), 100);
    EXPECT_TRUE(coinChanges.empty());

    popup->claimBtn->Press();
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(Ads().interRequests, std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
    EXPECT_EQ(dataCoin->LoadCoin(), 100);
}

TEST_F(RewardCoinUITest, ASecondShowWhileOpenChangesNothingAndEachOpeningHidesNoThanksAgain) {
    Open(popup);
    const int64_t offer = popup->coinEarn;
    StepSeconds(2);
    dataUser->SetCurrentLevel(30);
    // Two seconds have passed. A delay restarted here would end at five seconds, and the check one
    // second later would find the button still hidden.
    popup->Show(true);
    EXPECT_EQ(popup->coinEarn, offer);
    EXPECT_EQ(TextOf(popup->rewardInfoTxt), "x" + std::to_string(offer));
    // The delay was not restarted: it ends 3 s after the first opening.
    StepSeconds(1);
    EXPECT_TRUE(NoThanksShown());

    popup->Show(false);
    // Lets the hide finish, so the next opening is a fresh one and takes the offer for level 30.
    StepSeconds(0.5);
    Open(popup);
    EXPECT_EQ(popup->coinEarn, dataCoin->GetCoinEarnPopupRewardAds());
    EXPECT_NE(popup->coinEarn, offer);
    EXPECT_FALSE(NoThanksShown());
    StepSeconds(3);
    EXPECT_TRUE(NoThanksShown());
}

// Closed during its delay and reopened while the hide still plays: the old delay must not show the
// button early.
TEST_F(RewardCoinUITest, AReopeningDuringTheHideRestartsTheDelay) {
    Open(popup);
    StepSeconds(2.5);
    popup->Show(false);
    StepFrames(2);
    ASSERT_TRUE(popup->GetGameObject()->ActiveSelf());
    Open(popup);
    // The first delay had half a second left at the close, so if it were still running it would
    // show the button within this second. The new one needs two more.
    StepSeconds(1);
    EXPECT_FALSE(NoThanksShown());
    StepSeconds(2);
    EXPECT_TRUE(NoThanksShown());
}

TEST_F(RewardCoinUITest, WithoutACoinServiceThePopupOffersNothingAndSaysWhy) {
    // The fixture's constructor registered the service, so it is taken away before the popup
    // opens.
    ServiceLocator::Unregister<IDataCoin>();
    Open(popup);
    EXPECT_EQ(TextOf(popup->rewardInfoTxt), "x0");
    EXPECT_EQ(popup->coinEarn, 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "No IDataCoin service"));
}

}  // namespace
