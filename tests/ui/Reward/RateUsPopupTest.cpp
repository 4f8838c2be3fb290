/*
 * Follows the rating popup from opening, through choosing a star, to one of its ways out. A star
 * press sets the rating and enables the rate and later buttons; rating then either closes the
 * popup or opens the store and swaps to the thanks panel. The saved rating outlives the popup and
 * blocks later openings, so tests that need a new unrated player must clear the store.
 */
#include "ui/Reward/RateUsPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Iso8601.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/Reward/RewardFixture.h"

namespace {

using rewardtest::RewardFixture;

// The log is where these tests see that the store page was opened.
constexpr const char* kStoreLine = "Application: OpenURL market://details?id=com.fishing.game";

class RateUsPopupTest : public RewardFixture {
protected:
    // Which stars are lit, as "11000".
    std::string Lit() {
        std::string lit;
        for (const auto& image : popup->imageRates) lit += image->GetGameObject()->ActiveSelf() ? '1' : '0';
        return lit;
    }
    // Requires all four conditions, as RateAndLaterDisabled does with the opposite values. Neither
    // is the plain negation of the other, so a half-updated pair of buttons fails both.
    bool RateAndLaterEnabled() {
        return popup->rateBtn->Interactable() && popup->laterBtn->Interactable() &&
               popup->text_1->color == popup->white && popup->text_2->color == popup->white;
    }
    bool RateAndLaterDisabled() {
        return !popup->rateBtn->Interactable() && !popup->laterBtn->Interactable() &&
               popup->text_1->color == popup->grey && popup->text_2->color == popup->grey;
    }
    // Stars count from 1 and the list from 0: ChooseStar(2) presses buttonRate[1].
    void ChooseStar(int number) { popup->buttonRate[static_cast<size_t>(number - 1)]->Press(); }
    int StarListeners() {
        int count = 0;
        for (const auto& star : popup->buttonRate) count += star->onClick.ListenerCount();
        return count;
    }

    // While this is null, Open builds a new copy; otherwise it shows the same one again.
    RateUsPopup* popup = nullptr;
};

TEST_F(RateUsPopupTest, OpeningShowsTheRatePanelWithRateAndLaterDisabledAndStoresTheTime) {
    // Set before opening, because the popup stores the clock's time as it opens.
    clock.Set(*engine::Iso8601::Parse("2026-03-04T05:06:07Z"));
    Open(popup);
    EXPECT_TRUE(popup->isShow);
    EXPECT_TRUE(popup->RateUs->ActiveSelf());
    EXPECT_FALSE(popup->ThankYou->ActiveSelf());
    ASSERT_EQ(popup->buttonRate.size(), 5u);
    ASSERT_EQ(popup->imageRates.size(), 5u);
    EXPECT_EQ(Lit(), "00000");
    EXPECT_TRUE(RateAndLaterDisabled());
    EXPECT_EQ(StarListeners(), 5);
    EXPECT_EQ(dataGame->GetLastestTimeShowRateUs(), clock.UtcNow());
    EXPECT_TRUE(store.HasKey(DataGame::KEY_LAST_TIME_SHOW_RATE_US));
    // The fallback of 1 differs from the expected 0, so a key that was never written fails here.
    EXPECT_EQ(store.GetInt(DataGame::KEY_FIRST_SHOW_RATE_US, 1), 0);
    EXPECT_FALSE(HasErrors());
}

TEST_F(RateUsPopupTest, ChoosingAStarLightsItAndThoseBeforeItAndEnablesRateAndLater) {
    Open(popup);
    ChooseStar(2);
    EXPECT_EQ(Lit(), "11000");
    EXPECT_EQ(popup->indexRated, 2);
    EXPECT_TRUE(RateAndLaterEnabled());
    ChooseStar(5);
    EXPECT_EQ(Lit(), "11111");
    ChooseStar(1);
    EXPECT_EQ(Lit(), "10000");
    EXPECT_EQ(popup->indexRated, 1);
    // The dimmed stars fade out over 0.3 s, linearly, and in again when chosen.
    StepSeconds(0.15);
    // Half of the fade gives an alpha near 0.5. A frame of 1/64 s moves it by about 0.052, so the
    // tolerance leaves room for one frame. The active flag read by Lit has already changed with
    // the press.
    EXPECT_NEAR(popup->imageRates[4]->color.a, 0.5f, 0.06f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(popup->imageRates[4]->color.a, 0.0f);
    EXPECT_FLOAT_EQ(popup->imageRates[0]->color.a, 1.0f);
    ChooseStar(5);
    EXPECT_EQ(popup->indexRated, 5);
    StepSeconds(0.15);
    EXPECT_NEAR(popup->imageRates[4]->color.a, 0.5f, 0.06f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(popup->imageRates[4]->color.a, 1.0f);
}

TEST_F(RateUsPopupTest, RatingBelowFourClosesWithoutTheStoreFourOrMoreOpensItAndThanks) {
    struct Case {
        int stars;
        bool store;
    };
    for (const Case& c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        // A rating left from the previous round would keep the next popup from opening, and an old
        // store line in the log would let the five-star case pass on the four-star case's result.
        store.DeleteAll();
        log().Clear();
        popup = nullptr;
        Open(popup);
        ChooseStar(c.stars);
        popup->rateBtn->Press();
        EXPECT_TRUE(dataGame->IsRatedUs());
        EXPECT_EQ(store.GetInt(DataGame::KEY_RATE_US, 0), 1);
        EXPECT_EQ(log().Contains(engine::LogLevel::Info, kStoreLine), c.store);
        // With four or five stars the popup stays open for the thanks panel, which has its own
        // close button.
        EXPECT_EQ(popup->isShow, c.store);
        if (c.store) {
            EXPECT_FALSE(popup->RateUs->ActiveSelf());
            EXPECT_TRUE(popup->ThankYou->ActiveSelf());
            popup->closeThanksPopupBtn->Press();
            EXPECT_FALSE(popup->isShow);
        }
        EXPECT_TRUE(Ads().interRequests.empty());
        engine::Destroy(popup->GetGameObject());
        StepFrames(1);
    }
}

TEST_F(RateUsPopupTest, ARatedPlayerIsNeverAskedAgain) {
    Open(popup);
    ChooseStar(3);
    popup->rateBtn->Press();
    StepSeconds(0.5);
    ASSERT_FALSE(popup->GetGameObject()->ActiveSelf());
    // Taken after the first close, so the comparison shows that a refused opening does not run the
    // close callback again.
    const int closes = closeCalls;
    popup->Show(true);
    StepSeconds(0.5);
    EXPECT_FALSE(popup->isShow);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(closeCalls, closes);

    // A fresh copy for a player rated in an earlier run shows nothing either.
    engine::Destroy(popup->GetGameObject());
    StepFrames(1);
    popup = nullptr;
    Open(popup);
    EXPECT_FALSE(popup->isShow);
    EXPECT_FALSE(popup->GetGameObject()->ActiveInHierarchy());
}

TEST_F(RateUsPopupTest, LaterClosesWithoutRatingAndTheNextOpeningStartsUnlit) {
    Open(popup);
    ChooseStar(4);
    popup->laterBtn->Press();
    EXPECT_FALSE(popup->isShow);
    EXPECT_FALSE(dataGame->IsRatedUs());
    EXPECT_FALSE(log().Contains(kStoreLine));
    EXPECT_EQ(Lit(), "00000");
    // Closing removes the star listeners; otherwise the reopening below would count 10 instead of
    // 5.
    EXPECT_EQ(StarListeners(), 0);

    StepSeconds(0.5);
    Open(popup);
    EXPECT_TRUE(popup->isShow);
    EXPECT_EQ(Lit(), "00000");
    EXPECT_TRUE(RateAndLaterDisabled());
    EXPECT_EQ(StarListeners(), 5);
    // One listener per star: a star press runs its choice once.
    popup->Show(true);
    // Showing an open popup must not add a second set of listeners either.
    EXPECT_EQ(StarListeners(), 5);
    ChooseStar(3);
    EXPECT_EQ(Lit(), "11100");
}

}  // namespace
