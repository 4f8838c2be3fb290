/*
 * Checks the shop button group of the HUD: the worth of the caught fish, the notification dot and
 * the three buttons that open shops. Inventory changes go through the game service, and the
 * caption and dot are read back from the placed group. Button presses go the other way, through
 * the popup service, and are judged by the popup on top of the stack. Two tests depart from the
 * template and the full set of services, one by building the group by hand with a plain text, the
 * other by clearing the service locator first.
 */
#include "ui/Hud/UserShopButtonGroupUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/ui/Button.h"
#include "ui/Hud/HudFixture.h"

namespace {

using hud_test::HudFixture;

class UserShopButtonGroupUITest : public HudFixture {
protected:
    // Stores the placed group in `group`, which Worth() and Dot() dereference, so it runs before
    // either of them.
    UserShopButtonGroupUI* Place() {
        return group = HudFixture::Place<UserShopButtonGroupUI>(UserShopButtonGroupUI::CreateTemplate());
    }
    std::string Worth() const { return TextOf(group->totalAccumulatedCoinTxt); }
    bool Dot() const { return group->objNoti->ActiveSelf(); }

    UserShopButtonGroupUI* group = nullptr;
};

TEST_F(UserShopButtonGroupUITest, TheWorthAndTheDotFollowEveryInventoryChange) {
    Place();
    // Makes sure the template's caption has its parameter component, so the steps below exercise
    // the localized path and not the plain text one.
    ASSERT_NE(group->localizationAccumulatedCoin.Get(), nullptr);
    struct Step {
        const char* name;
        void (*change)(UserShopButtonGroupUITest&);
        const char* worth;
        bool dot;
    };
    // The inventory carries over from step to step. 5 + 2200 + 1650 is 3855, shown as 3.9K;
    // selling one fish of 1100 leaves 2755, shown as 2.8K. Removing the OneThousand tier takes
    // both the remaining 1100 fish and the 1650 one, which leaves the 5. The dot goes out only
    // when the last fish is sold.
    for (const Step& s : std::vector<Step>{
             {"empty", [](UserShopButtonGroupUITest&) {}, "Total Accumulated Coin : 0", false},
             {"one small fish", [](UserShopButtonGroupUITest& t) { t.Catch(0, 1); },
              "Total Accumulated Coin : 5", true},
             // 5 + 2 x 1100 + 1650
             {"more fish",
              [](UserShopButtonGroupUITest& t) {
                  t.Catch(22, 2);
                  t.Catch(27, 1);
              },
              "Total Accumulated Coin : 3.9K", true},
             {"one sold", [](UserShopButtonGroupUITest& t) { t.dataGame->RemoveFish(22, 1); },
              "Total Accumulated Coin : 2.8K", true},
             {"a tier sold",
              [](UserShopButtonGroupUITest& t) { t.dataGame->RemoveFishAllType(TypeFish::OneThousand); },
              "Total Accumulated Coin : 5", true},
             {"the last fish sold", [](UserShopButtonGroupUITest& t) { t.dataGame->RemoveFish(0, 1); },
              "Total Accumulated Coin : 0", false},
         }) {
        SCOPED_TRACE(s.name);
        s.change(*this);
        EXPECT_EQ(Worth(), s.worth);
        EXPECT_EQ(Dot(), s.dot);
    }
    EXPECT_FALSE(HasErrors());
}

TEST_F(UserShopButtonGroupUITest, TheWorthCaptionIsTranslatedWithTheShortNumber) {
    // Caught before the group is placed, so the first draw must pick up the existing inventory.
    // 1650 lies halfway between 1.6K and 1.7K and is shown as the higher one.
    Catch(27, 1);  // 1650
    engine::Localization::SetCurrentLanguage("Vietnamese");
    Place();
    EXPECT_EQ(Worth(), "Tổng xu tích lũy : 1.7K");
    EXPECT_EQ(group->localizationAccumulatedCoin->GetParameterValue("0"), "1.7K");
    // The total becomes 2750, shown as 2.8K, and the redraw must stay in Vietnamese.
    Catch(22, 1);  // 1100
    EXPECT_EQ(Worth(), "Tổng xu tích lũy : 2.8K");
}

// A caption without a parameter component is written as it stands.
TEST_F(UserShopButtonGroupUITest, APlainWorthTextNeedsNoParameterComponent) {
    Catch(22, 3);  // 3 x 1100
    engine::GameObject* object = engine::GameObject::Create("Shop", hud->GetTransform());
    engine::Text* text = engine::UiBuilder::CreateText("Worth", object->GetTransform(), "", 30);
    {
        // The text is assigned inside the construction scope and before the first frame is
        // stepped, so the group already has its caption when it starts.
        engine::World::ConstructionScope scope(world());
        group = object->AddComponent<UserShopButtonGroupUI>();
        group->totalAccumulatedCoinTxt = text;
    }
    StepFrames(1);
    // Confirms that the plain path was taken: nothing supplied a parameter component on the way.
    EXPECT_EQ(group->localizationAccumulatedCoin.Get(), nullptr);
    EXPECT_EQ(text->text, "Total Accumulated Coin : 3.3K");
    EXPECT_FALSE(HasErrors());
}

TEST_F(UserShopButtonGroupUITest, EachButtonOpensItsShopThroughThePopupService) {
    Place();
    struct Case {
        const char* name;
        // A pointer to member, so a table row names a button without holding on to a particular
        // group.
        engine::Ref<engine::Button> UserShopButtonGroupUI::*button;
        TypePopup typePopup;
        bool (*isExpected)(UiCanvas*);
    };
    for (const Case& c : std::vector<Case>{
             {"characters", &UserShopButtonGroupUI::fishingBuddyBtn, TypePopup::PopupCharShop,
              [](UiCanvas* p) { return p != nullptr; }},
             {"rods", &UserShopButtonGroupUI::fishingRodBtn, TypePopup::PopupRodShop,
              [](UiCanvas* p) { return dynamic_cast<PopupRod*>(p) != nullptr; }},
             {"fish", &UserShopButtonGroupUI::fishingShopBtn, TypePopup::PopupFishShop,
              [](UiCanvas* p) { return dynamic_cast<PopupFishShop*>(p) != nullptr; }},
         }) {
        SCOPED_TRACE(c.name);
        (group->*c.button)->Press();
        StepFrames(3);
        UiCanvas* top = TopPopup();
        EXPECT_TRUE(c.isExpected(top));
        // Comparing with the instance cached under the expected address also pins down the
        // character shop, whose class says nothing.
        EXPECT_EQ(top, popups->CachedInstance(AddressOf(c.typePopup)));
        EXPECT_TRUE(top && top->isShow);
        EXPECT_EQ(popups->Stack().size(), 1u);
        // Closes the shop and lets half a second pass before the next press, so that each case
        // finds a stack holding nothing but its own popup.
        popups->CloseAll();
        StepSeconds(0.5);
    }
    EXPECT_FALSE(HasErrors());
}

TEST_F(UserShopButtonGroupUITest, WithoutServicesItLogsAndKeepsGoing) {
    // Cleared before placing, so the group starts without a game service and its buttons are later
    // pressed without a popup service.
    ServiceLocator::ClearAll();
    Place();
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[UserShopButtonGroupUI] No IDataGame service"));
    EXPECT_EQ(Worth(), "Total Accumulated Coin : 0");
    EXPECT_FALSE(Dot());
    group->fishingRodBtn->Press();
    StepFrames(2);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[UserShopButtonGroupUI] No popup service"));
    // TopPopup() reads the fixture's own popup manager and not the locator, so it still works here
    // and shows that the press opened nothing.
    EXPECT_EQ(TopPopup(), nullptr);
}

}  // namespace
