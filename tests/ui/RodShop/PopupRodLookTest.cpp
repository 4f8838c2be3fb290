// Draws the rod shop on the software renderer, in both languages and on both tabs, and checks that every
// text drawn shows whole. The pictures land in FISHING_LOOK_DIR when it is set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "support/LookCamera.h"
#include "ui/RodShop/ElementUiTabPopupRod.h"
#include "ui/RodShop/RodShopFixture.h"
#include "ui/RodShop/UiTabPopupRod.h"

namespace {

class PopupRodLookTest : public rodshop_test::RodShopFixture {
protected:
    // Draws a frame into `name` and checks that no text of the shop lost a line or a character.
    void Shoot(const std::string& name) {
        StepFrames(1);
        camera.Shoot(name);
        EXPECT_GT(testing_support::LookCamera::ExpectTextsWhole(popup->GetGameObject(), name), 20) << name;
    }

    testing_support::LookCamera camera{
        world(), {.backdrop = false, .clearColour = engine::Color{0.18f, 0.66f, 0.88f, 1}}};
};

TEST_F(PopupRodLookTest, BothTabsInBothLanguagesShowEveryTextWhole) {
    dataCoin->SaveCoin(5000);
    dataRod->SetHasUnlock(1);
    dataRod->SetHasUnlock(7);
    dataRod->AddReward(3, 1);
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        engine::Localization::SetCurrentLanguage(language);
        Open();
        popup->SetTab(0);
        StepSeconds(0.5, 0.125f);
        const std::string suffix = std::string(language) == "English" ? "en" : "vi";
        Shoot("rod-shop-normal-" + suffix);
        // Scrolled past the first two rows: the coin prices.
        popup->uiRenderPopupRod->rectContent->SetAnchoredPosition({-888, 0});
        Shoot("rod-shop-normal-scrolled-" + suffix);
        popup->uiTabPopupRod->elementUiTabPopupRods[1]->btnTab->Press();
        StepFrames(2);
        Shoot("rod-shop-limited-" + suffix);
        popup->btnBack->Press();
        StepSeconds(0.5, 0.125f);
    }
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
