/*
 * Checks the hooked fish's panel: its name and weight line, its health texts and its two health
 * bars. A health change clamps the value and rewrites the texts at once, then moves the coloured
 * bar and, after it, the white one. Tests step frames of 1/64 s to catch each bar just before and
 * just after its end. The name also follows the global language setting, through a listener that
 * the panel must drop when it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "FightHudFixture.h"

using namespace fighthud_test;

namespace {

class UiFishVeiwTest : public FightHudFixture {
protected:
    std::string Des() const { return fishVeiw->textDesFish->text; }
    std::string Current() const { return fishVeiw->textCurrentHealth->text; }
    std::string Max() const { return fishVeiw->textMaxHealth->text; }
    // Red() reads the coloured bar, which moves first; White() reads the one that trails it.
    float Red() const { return fishVeiw->imgFillHealthColor->FillAmount(); }
    float White() const { return fishVeiw->imgFillHealthWhite->FillAmount(); }
};

TEST_F(UiFishVeiwTest, InitShowsTheNameTheWeightAndFullHealth) {
    fishVeiw->imgFillHealthColor->SetFillAmount(0.2f);  // left over from the last fish
    fishVeiw->Init(Amberjack());
    EXPECT_EQ(Des(), "Amberjack - 12.5 kg");
    EXPECT_EQ(Current(), "300");
    EXPECT_EQ(Max(), "300");
    EXPECT_EQ(Red(), 1.0f);
    EXPECT_EQ(White(), 1.0f);
    EXPECT_EQ(fishVeiw->current, 300.0);

    // The weight drops needless zeros and hides float noise: 0.7f reads 0.7, and 200.0f reads 200.
    fishVeiw->UpdateVeiwDes("Anchovy", 0.7f);
    EXPECT_EQ(Des(), "Anchovy - 0.7 kg");
    fishVeiw->UpdateVeiwDes("Arapaima", 200.0f);
    EXPECT_EQ(Des(), "Arapaima - 200 kg");
}

TEST_F(UiFishVeiwTest, AHitMovesTheColouredBarIn015SecondsAndTheWhiteOne015SecondsLater) {
    fishVeiw->Init(Amberjack());
    fishVeiw->OnChangeHealth(150, 300);
    // The texts change at once.
    EXPECT_EQ(Current(), "150");
    EXPECT_EQ(Max(), "300");

    StepFrames(9, kDt);  // 0.140625 s
    EXPECT_GT(Red(), 0.5f);
    EXPECT_LT(Red(), 0.55f);  // eased out: nearly there
    EXPECT_EQ(White(), 1.0f);
    StepFrames(1, kDt);  // 0.15625 s
    EXPECT_EQ(Red(), 0.5f);
    EXPECT_GT(White(), 0.5f);
    // 19 frames fall just short of 0.3 s, the two 0.15 s moves end to end; the 20th passes it.
    StepFrames(9, kDt);  // 0.296875 s
    EXPECT_GT(White(), 0.5f);
    StepFrames(1, kDt);  // 0.3125 s
    EXPECT_EQ(White(), 0.5f);
}

TEST_F(UiFishVeiwTest, AHitWhileTheBarsMoveFinishesTheirTweensFirst) {
    fishVeiw->Init(Amberjack());
    fishVeiw->OnChangeHealth(150, 300);
    StepFrames(2, kDt);
    fishVeiw->OnChangeHealth(60, 300);
    // The last hit's bars jumped to their ends; the new tweens start from there.
    EXPECT_EQ(Red(), 0.5f);
    EXPECT_EQ(White(), 0.5f);
    StepSeconds(0.5, kDt);
    // 60 / 300 has no exact float form, hence the tolerant comparison; 0.5 and 0.25 elsewhere are
    // exact.
    EXPECT_FLOAT_EQ(Red(), 0.2f);
    EXPECT_FLOAT_EQ(White(), 0.2f);
    EXPECT_EQ(Current(), "60");
}

TEST_F(UiFishVeiwTest, TheShownHealthStaysWithinZeroAndMax) {
    fishVeiw->Init(Amberjack());
    fishVeiw->OnChangeHealth(-45.5, 300);  // the killing blow
    EXPECT_EQ(fishVeiw->current, 0.0);
    EXPECT_EQ(Current(), "0");
    StepSeconds(0.5, kDt);
    EXPECT_EQ(Red(), 0.0f);
    EXPECT_EQ(White(), 0.0f);

    fishVeiw->UpdateVeiwHealth(420, 300, true);
    EXPECT_EQ(Current(), "300");
    // Read without stepping a frame: with hasSetAnim true, this call has the coloured bar at its
    // end straight away.
    EXPECT_EQ(Red(), 1.0f);
    fishVeiw->UpdateVeiwHealth(12.25, 300, false);
    EXPECT_EQ(Current(), "12.25");
    EXPECT_EQ(Red(), 1.0f);  // without hasSetAnim the bars stay

    // A fish without health: empty bars, no division by zero.
    fishVeiw->UpdateVeiwHealth(0, 0, true);
    EXPECT_EQ(Red(), 0.0f);
    EXPECT_EQ(Max(), "0");
}

TEST_F(UiFishVeiwTest, ANegativeMaxIsRefusedWithAnError) {
    fishVeiw->Init(Amberjack());
    fishVeiw->OnChangeHealth(10, -1);
    // Gives a wrongly started tween time to show; the texts, bar and stored health must all keep
    // their values from Init.
    StepSeconds(0.5, kDt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "UiFishVeiw: refused a negative max health"));
    EXPECT_EQ(Current(), "300");
    EXPECT_EQ(Red(), 1.0f);
    EXPECT_EQ(fishVeiw->current, 300.0);
}

TEST_F(UiFishVeiwTest, AHiddenPanelStillTakesTheHealthUpdates) {
    fishVeiw->Init(Amberjack());
    fishVeiw->Show(true);
    fishVeiw->Show(false);
    ASSERT_FALSE(fishVeiw->GetGameObject()->ActiveSelf());
    fishVeiw->OnChangeHealth(75, 300);
    // The bars must reach 75 / 300 = 0.25 although their panel is inactive, so the tweens cannot
    // depend on it being shown.
    StepSeconds(0.5, kDt);
    EXPECT_EQ(Current(), "75");
    EXPECT_EQ(Red(), 0.25f);
    EXPECT_EQ(White(), 0.25f);
}

TEST_F(UiFishVeiwTest, ALanguageChangeRewritesTheHookedFishsName) {
    fishVeiw->Init(Amberjack());
    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Des(), "Cá cam - 12.5 kg");
    engine::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(Des(), "Amberjack - 12.5 kg");

    // Once the panel is gone it no longer listens.
    const size_t listeners = engine::Localization::LanguageChangedListenerCount();
    engine::Destroy(fishVeiw->GetGameObject());
    StepFrames(1, kDt);
    EXPECT_EQ(engine::Localization::LanguageChangedListenerCount(), listeners - 1);
}

}  // namespace
