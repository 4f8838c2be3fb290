// Draws the character shop on the software renderer, in both languages, for an owned, a coin-locked and
// an ad-locked character, and checks that every text drawn shows whole and every picture is real art.
// The pictures land in FISHING_LOOK_DIR when it is set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/LookCamera.h"
#include "ui/CharShop/CharShopFixture.h"

namespace {

class PopupCharacterLookTest : public charshop_test::CharShopFixture {
protected:
    // Draws a frame into `name` and checks that no text of the shop lost a line or a character, and that
    // no shown picture is the placeholder of missing art.
    void Shoot(const std::string& name) {
        StepFrames(1);
        camera.Shoot(name);
        EXPECT_GT(
            testing_support::LookCamera::ExpectTextsWhole(popup->GetGameObject(), name, {"TextDescription"}),
            20)
            << name;
        for (engine::Image* image : popup->GetGameObject()->GetComponentsInChildren<engine::Image>())
            EXPECT_FALSE(image->sprite && image->sprite->IsPlaceholder()) << name << ": " << image->GetName();
    }

    testing_support::LookCamera camera{
        world(), {.backdrop = false, .clearColour = engine::Color{0.18f, 0.66f, 0.88f, 1}}};
};

TEST_F(PopupCharacterLookTest, OwnedAndLockedCharactersInBothLanguagesShowEveryTextWhole) {
    dataCoin->SaveCoin(50000);
    dataCharacter->SetCurrentLevel(0, 7);
    dataCharacter->SetHasUnlock(3);
    dataCharacter->SetCurrentLevel(3, 12);
    dataGame->SaveCurrentCharacter(3);
    dataCharacter->AddReward(4, 3);
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        engine::Localization::SetCurrentLanguage(language);
        Open();
        StepSeconds(0.5, 0.125f);
        const std::string suffix = std::string(language) == "English" ? "en" : "vi";
        Shoot("char-shop-owned-" + suffix);
        Cell(3).btnChoose->Press();
        StepFrames(2);
        Shoot("char-shop-in-use-" + suffix);
        Cell(5).btnChoose->Press();
        StepFrames(2);
        Shoot("char-shop-coins-" + suffix);
        Cell(4).btnChoose->Press();
        StepFrames(2);
        Shoot("char-shop-ads-" + suffix);
        popup->btnClose->Press();
        StepSeconds(0.5, 0.125f);
    }
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
