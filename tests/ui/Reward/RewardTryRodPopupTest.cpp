/*
 * Drives the rod-lending popup through opening, claiming, timing out and reopening, and watches
 * the countdown text, the requests reaching the ads manager and the loan held by the game data.
 * The tests move time forward by hand and raise the mediation events themselves, so each ad's
 * outcome and its moment are chosen here. An event travels from the fake SDK through the ads
 * manager to the popup, after which the rod is lent or the countdown resumes. The fakes have to be
 * current before the manager is first asked for.
 */
#include "ui/Reward/RewardTryRodPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "monetisation/Ads/MaxAdsManager.h"
#include "monetisation/Ads/MaxKeys.h"
#include "tests/monetisation/FakeAdSdks.h"
#include "tests/ui/Reward/RewardFixture.h"

namespace {

using rewardtest::RewardFixture;

// The ads go through the real mediation manager, over a mediation SDK whose rewarded ad is ready, shows,
// closes or fails on cue.
class RewardTryRodPopupTest : public RewardFixture {
protected:
    // The fakes are members, so they are already built when this body hands out their addresses.
    // The initialised signal comes last, after a frame has run with the manager in place.
    RewardTryRodPopupTest() {
        IMediationSdk::SetCurrent(&mediation);
        IAdNetworkSdk::SetCurrent(&adNetwork);
        ISocialSdk::SetCurrent(&social);
        social.SetInitialized(true);
        MaxAdsManager::Instance();
        StepFrames(1);
        mediation.SdkInitialized.Raise();
    }
    // The world goes first, so its objects are destroyed while the SDK pointers still lead to live
    // fakes. The pointers are cleared before the fakes themselves die as members, which happens
    // after this body.
    ~RewardTryRodPopupTest() override {
        world_.reset();
        IMediationSdk::SetCurrent(nullptr);
        IAdNetworkSdk::SetCurrent(nullptr);
        ISocialSdk::SetCurrent(nullptr);
    }
    std::string Countdown() { return TextOf(popup->countAdsTxt); }
    static MaxAdInfo Info() { return MaxAdInfo{"SomeNetwork", "unit", "REWARDED", 0.25}; }

    monet_test::FakeMediationSdk mediation;
    monet_test::FakeAdNetworkSdk adNetwork;
    monet_test::FakeSocialSdk social;
    RewardTryRodPopup* popup = nullptr;
};

TEST_F(RewardTryRodPopupTest, OffersALockedRodAndCountsDownFromFiveThenClosesWithATriggerInterstitial) {
    Open(popup);
    EXPECT_NE(popup->rodID, 0);
    EXPECT_FALSE(dataRod->GetHasUnlock(popup->rodID));
    EXPECT_EQ(popup->rewardImg->sprite, engine::Sprites::Get(dataRod->GetRodConfig(popup->rodID)->Icon));
    EXPECT_FALSE(popup->rewardImg->sprite->IsPlaceholder());

    // Holds the text at opening plus one reading after each of five seconds, six in all, from 5
    // down to 0.
    std::vector<std::string> seen{Countdown()};
    for (int second = 1; second <= 5; ++second) {
        StepSeconds(1);
        seen.push_back(Countdown());
        EXPECT_TRUE(popup->isShow) << "after " << second << " s";
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Closes in 5", "Closes in 4", "Closes in 3", "Closes in 2",
                                              "Closes in 1", "Closes in 0"}));
    EXPECT_TRUE(Ads().interRequests.empty());
    // Zero is shown for a full second: the popup closes on the sixth second, not on reaching 0,
    // and the interstitial request comes with the closing.
    StepSeconds(1);
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(closeCalls, 1);
    EXPECT_EQ(Ads().interRequests, std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
    EXPECT_FALSE(dataGame->IsTryUseRod());
    EXPECT_FALSE(HasErrors());
}

TEST_F(RewardTryRodPopupTest, AClaimStopsTheCountdownAndTheAdLendsTheRod) {
    Open(popup);
    // Kept from before the claim, to check that the rod lent is the one that was offered.
    const int rod = popup->rodID;
    StepSeconds(2);
    mediation.rewardedReady = true;
    popup->claimBtn->Press();
    ASSERT_EQ(Ads().rewardRequests.size(), 1u);
    EXPECT_EQ(Ads().rewardRequests[0].placement, "claim_temp_rod");
    EXPECT_EQ(mediation.Count("show rewarded " + std::string(MaxKeys::rewardedID)), 1);
    EXPECT_EQ(sound->sfx, std::vector<AudioKey>{AudioKey::Sfx_Button});
    EXPECT_FALSE(popup->countAdsTxt->GetGameObject()->ActiveSelf());

    // While the ad plays the popup stays, with no countdown and no interstitial.
    StepSeconds(10);
    EXPECT_TRUE(popup->isShow);
    EXPECT_TRUE(Ads().interRequests.empty());
    EXPECT_FALSE(dataGame->IsTryUseRod());

    // Hidden is the one event raised here after the ad is shown, and it is enough to bring the
    // loan; a frame passes before the result is checked.
    mediation.Rewarded.Hidden.Raise(MaxKeys::rewardedID, Info());
    StepFrames(1);
    EXPECT_TRUE(dataGame->IsTryUseRod());
    EXPECT_EQ(dataGame->LoadCurrentRod(), rod);
    EXPECT_EQ(sound->sfx, (std::vector<AudioKey>{AudioKey::Sfx_Button, AudioKey::Sfx_Sell}));
    EXPECT_FALSE(popup->isShow);
    EXPECT_TRUE(Ads().interRequests.empty());

    // The next opening shows its countdown again.
    StepSeconds(0.5);
    // Ends the loan first, so the popup reopens with no rod on trial.
    dataGame->CancelTryUseRod();
    Open(popup);
    EXPECT_TRUE(popup->countAdsTxt->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Countdown(), "Closes in 5");
}

// A claim that no ad pays for (none is ready, or the one shown fails to display) never strands the player:
// the countdown goes on from where it stopped and closes the popup with its interstitial request.
TEST_F(RewardTryRodPopupTest, AClaimNoAdPaysForLetsTheCountdownGoOn) {
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "the ad fails to display" : "no ad is ready");
        Ads().interRequests.clear();
        // The second pass must not reuse the pointer from the first, whose object was destroyed at
        // the end of the loop.
        popup = nullptr;
        Open(popup);
        StepSeconds(2);
        EXPECT_EQ(Countdown(), "Closes in 3");
        mediation.rewardedReady = ready;
        popup->claimBtn->Press();
        if (ready) {
            EXPECT_FALSE(popup->countAdsTxt->GetGameObject()->ActiveSelf());
            StepSeconds(2);
            EXPECT_EQ(Countdown(), "Closes in 3");  // stopped while the ad was up
            mediation.Rewarded.DisplayFailed.Raise(MaxKeys::rewardedID, MaxErrorInfo{}, Info());
        }
        EXPECT_TRUE(popup->countAdsTxt->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(popup->isShow);
        // The two seconds under the ad do not count: 2 s before the claim leave 3, so 3 s more
        // reach 0 and one further second closes the popup.
        StepSeconds(3);
        EXPECT_EQ(Countdown(), "Closes in 0");
        StepSeconds(1);
        EXPECT_FALSE(popup->isShow);
        EXPECT_EQ(Ads().interRequests, std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
        EXPECT_FALSE(dataGame->IsTryUseRod());
        engine::Destroy(popup->GetGameObject());
        StepFrames(1);
    }
}

// Only the latest countdown runs: an older one would close the popup early and ask for an interstitial.
TEST_F(RewardTryRodPopupTest, ASecondOpeningRestartsTheCountdown) {
    Open(popup);
    StepSeconds(2.5);
    popup->Show(true);
    EXPECT_EQ(Countdown(), "Closes in 5");
    // The first countdown would have closed the popup 6 s after the first opening, which is 3.5 s
    // after the second. Still being open at 5.5 s shows that it no longer runs.
    StepSeconds(5.5);
    EXPECT_TRUE(popup->isShow);
    EXPECT_EQ(Countdown(), "Closes in 0");
    StepSeconds(0.5);
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(Ads().interRequests, std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
}

TEST_F(RewardTryRodPopupTest, WithoutAParameterComponentTheTextStaysButTheCountdownStillCloses) {
    // Built by hand rather than by Open alone, because the parameter component has to be gone
    // before the countdown starts writing its text. The frame after Destroy lets the removal take
    // effect.
    popup = RewardTryRodPopup::CreateTemplate()->Instantiate<RewardTryRodPopup>();
    popup->Init(nullptr, nullptr);
    engine::Destroy(popup->countAdsTxt->GetComponent<engine::LocalizeParams>());
    StepFrames(1);
    popup->countAdsTxt->text = "fixed";
    Open(popup);
    StepSeconds(3);
    EXPECT_EQ(Countdown(), "fixed");
    // 3 s and 3 s make the usual six, so closing does not depend on the text being updated.
    StepSeconds(3);
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(Ads().interRequests, std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
}

}  // namespace
