/*
 * Tests the coin counter from stored balance to text on screen. Tests store a balance, place the
 * counter so that it picks the balance up, then change it through dataCoin and step frames to read
 * the text partway and at the end of the half-second count. Changes paid with the fly effect stay
 * queued until a landing event is raised. The remaining tests cover the add button's popup,
 * running without services, and number formatting at its limits.
 */
#include "ui/Hud/CurrencyUI.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Helpers/GameHelper.h"
#include "ui/Hud/HudFixture.h"

namespace {

using hud_test::HudFixture;
using hud_test::kDt;

class CurrencyUITest : public HudFixture {
protected:
    // Hides the fixture's Place template, so the base call has to be qualified. Balances are
    // stored before this is called, because the counter reads its starting value when it is
    // placed.
    CurrencyUI* Place() { return currency = HudFixture::Place<CurrencyUI>(CurrencyUI::CreateTemplate()); }
    std::string Shown() const { return TextOf(currency->text); }

    CurrencyUI* currency = nullptr;
};

TEST_F(CurrencyUITest, StartsWithTheStoredBalanceInShortNumbers) {
    struct Case {
        int64_t balance;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{{0, "0"}, {999, "999"}, {12345, "12.3K"}, {2500000, "2.5M"}}) {
        SCOPED_TRACE(c.shown);
        dataCoin->SaveCoin(c.balance);
        Place();
        EXPECT_EQ(Shown(), c.shown);
        engine::Destroy(currency->GetGameObject());
        // The old counter is gone after this frame, so the next case starts with a single one.
        StepFrames(1);
    }
    EXPECT_FALSE(HasErrors());
}

// With out-quad over 0.5 s, a quarter of a second in shows three quarters of the change; 1/16 s in, 15/64.
TEST_F(CurrencyUITest, CountsEachChangeFromItsOwnBeforeBalanceOverHalfASecond) {
    struct Case {
        const char* name;
        int64_t before;
        int64_t add;
        bool viaUpdateCoinUI;  // the caller's own before value
        const char* atSixteenth;
        const char* atQuarter;
        const char* atEnd;
    };
    for (const Case& c : std::vector<Case>{
             {"gain", 100, 400, false, "193", "400", "500"},
             {"spend", 900, -400, false, "806", "600", "500"},
             {"spend beyond the balance stops at 0", 300, -1000, false, "65", "0", "0"},
             {"a count-up asked for by a caller", 0, 800, true, "187", "600", "800"},
         }) {
        SCOPED_TRACE(c.name);
        dataCoin->SaveCoin(c.before);
        Place();
        ASSERT_EQ(Shown(), GameHelper::Format(c.before));
        // One route passes its own before value and change straight to the display; the others let
        // AddCoin supply them from the stored balance. Both must count alike.
        if (c.viaUpdateCoinUI)
            dataCoin->UpdateCoinUI(c.before, c.add, false);
        else
            dataCoin->AddCoin(c.add);
        EXPECT_EQ(Shown(), GameHelper::Format(c.before)) << "nothing moves before the next frame";
        // 4, 12 and 16 frames of 1/64 s reach 1/16, 1/4 and 1/2 s. For the gain, 100 + 400 * 15/64
        // = 193.75, and the fraction is dropped.
        StepFrames(4, kDt);
        EXPECT_EQ(Shown(), c.atSixteenth);
        StepFrames(12, kDt);
        EXPECT_EQ(Shown(), c.atQuarter);
        StepFrames(16, kDt);
        EXPECT_EQ(Shown(), c.atEnd);
        EXPECT_FALSE(currency->tweenCoin.IsActive());
        StepSeconds(0.5, kDt);
        EXPECT_EQ(Shown(), c.atEnd) << "it stays";
        engine::Destroy(currency->GetGameObject());
        StepFrames(1);
    }
}

TEST_F(CurrencyUITest, ASecondChangeDuringACountRestartsFromTheNewBeforeBalance) {
    dataCoin->SaveCoin(100);
    Place();
    dataCoin->AddCoin(400);  // 100 -> 500
    StepFrames(16, kDt);
    ASSERT_EQ(Shown(), "400");
    // A copy of the handle keeps track of the first count, since the field is given a new one when
    // the second change starts.
    const engine::TweenHandle first = currency->tweenCoin;
    dataCoin->AddCoin(300);  // 500 -> 800, not from the 400 on show
    EXPECT_FALSE(first.IsActive()) << "the first count is stopped";
    EXPECT_TRUE(currency->tweenCoin.IsActive());
    StepFrames(1, kDt);
    // 500 + 300 * (1 - (31/32)^2) = 518.46; from the shown 400 it would read 424.
    EXPECT_EQ(Shown(), "518");
    StepFrames(31, kDt);
    EXPECT_EQ(Shown(), "800");
    StepSeconds(0.5, kDt);
    EXPECT_EQ(Shown(), "800");
}

// A change paid with the fly effect waits for its coins: each landing counts the oldest waiting change.
TEST_F(CurrencyUITest, AChangeWithTheFlyEffectCountsWhenTheFirstCoinOfItsBurstLands) {
    dataCoin->SaveCoin(100);
    Place();
    dataCoin->AddCoin(400, true);  // 100 -> 500
    dataCoin->AddCoin(300, true);  // 500 -> 800
    // The stored balance takes both changes at once; only the display waits.
    EXPECT_EQ(dataCoin->LoadCoin(), 800);
    StepSeconds(1, kDt);
    EXPECT_EQ(Shown(), "100") << "no count while the coins are in the air";
    // No coins fly in this test, so the landing is raised by hand. It releases the oldest change,
    // 100 to 500, and leaves 500 to 800 for the next landing.
    EventBus::Raise(GameEvent::OnRewardCoinLanded{});
    StepSeconds(0.5, kDt);
    EXPECT_EQ(Shown(), "500");
    EventBus::Raise(GameEvent::OnRewardCoinLanded{});
    StepSeconds(0.5, kDt);
    EXPECT_EQ(Shown(), "800");
    EventBus::Raise(GameEvent::OnRewardCoinLanded{});  // nothing waits: nothing moves
    StepSeconds(0.5, kDt);
    EXPECT_EQ(Shown(), "800");
    EXPECT_FALSE(HasErrors());
}

TEST_F(CurrencyUITest, TheCountStandsStillWhileTimeIsFrozen) {
    dataCoin->SaveCoin(0);
    Place();
    engine::Time::SetTimeScale(0);
    dataCoin->AddCoin(800);
    StepSeconds(1, kDt);
    EXPECT_EQ(Shown(), "0");
    engine::Time::SetTimeScale(1);
    // A full half second is still needed after the thaw, as the frozen second added nothing to the
    // count.
    StepSeconds(0.5, kDt);
    EXPECT_EQ(Shown(), "800");
}

TEST_F(CurrencyUITest, TheAddButtonOpensTheFreeCoinPopupOnce) {
    Place();
    currency->addCurrencyBtn->Press();
    StepFrames(3);
    auto* popup = dynamic_cast<RewardCoinUI*>(TopPopup());
    // Stops the test here if another popup, or none, is on top, since the checks below read
    // through the pointer.
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShow);
    EXPECT_TRUE(popup->showed);
    EXPECT_EQ(popups->Stack().size(), 1u) << "the repeated show does not stack it again";
    EXPECT_EQ(popup, popups->CachedInstance(AddressOf(TypePopup::PopupRewardCoin)));
    EXPECT_FALSE(HasErrors());
}

TEST_F(CurrencyUITest, WithoutServicesItLogsAndKeepsGoing) {
    // The services are removed before the counter is placed, so it already has to cope with their
    // absence while starting up. The text then falls back to 0.
    ServiceLocator::ClearAll();
    Place();
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[CurrencyUI] No IDataCoin service"));
    EXPECT_EQ(Shown(), "0");
    currency->addCurrencyBtn->Press();
    StepFrames(2);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[CurrencyUI] No popup service"));
    EXPECT_EQ(TopPopup(), nullptr);
}

TEST_F(CurrencyUITest, FormatCountShowsWholeCoinsAndNothingBelowZero) {
    struct Case {
        float value;
        const char* shown;
    };
    // Fractions are dropped before formatting, so 999.99 does not become 1000. 1e30 does not fit
    // an int64_t and reads as its largest value, about 9223.37Q, which rounds to 9223.4Q. NaN
    // compares false with everything, so a plain range check would not catch it; it must read 0.
    for (const Case& c : std::vector<Case>{{-5, "0"},
                                           {0, "0"},
                                           {0.9f, "0"},
                                           {999.99f, "999"},
                                           {1500, "1.5K"},
                                           {1e30f, "9223.4Q"},
                                           {std::numeric_limits<float>::quiet_NaN(), "0"}})
        EXPECT_EQ(CurrencyUI::FormatCount(c.value), c.shown) << c.value;
}

}  // namespace
