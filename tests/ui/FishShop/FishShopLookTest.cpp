// The shop and the offer drawn by the software renderer, in both languages: every text fits its rect
// and every picture is real art. FISHING_LOOK_DIR, when set, keeps the frames as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/ScreenCapture.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"
#include "ui/FishShop/FishShopFixture.h"

namespace {

using fishshop_test::kDt;

// Runs the shop fixture on top of the render fixture, so the same popups are really drawn. Look
// does the checking for whichever popup is open, and the test moves the shop and the offer through
// their states between calls.
class FishShopLookTest : public fishshop_test::FishShopFixtureOf<engine::rendertest::RenderFixture> {
protected:
    // The display goes before the world it draws.
    ~FishShopLookTest() override { display.reset(); }

    std::filesystem::path ShotDir() {
        if (const char* dir = std::getenv("FISHING_LOOK_DIR")) return dir;
        return temp.Path();
    }
    // Draws a frame, keeps it as `name`.png and checks what the popup shows.
    void Look(engine::GameObject* popup, const std::string& name) {
        const std::string path = (ShotDir() / (name + ".png")).string();
        // Drawn before the checks below, which read the lines each text was laid out into.
        engine::PixelBuffer frame = Frame();
        ASSERT_TRUE(engine::ScreenCapture::CaptureNow(path));
        for (engine::Text* text : popup->GetComponentsInChildren<engine::Text>()) {
            if (text->text.empty()) continue;
            // Text that doesn't fit loses characters from its laid out lines, so joining those
            // lines and comparing them with the full text reveals clipping. Spaces and line breaks
            // are left out on both sides because wrapping may drop or move them.
            std::string drawn;
            for (const std::string& line : text->CachedLines()) drawn += line;
            EXPECT_EQ(WithoutSpaces(drawn), WithoutSpaces(text->text))
                << name << ": '" << text->GetGameObject()->GetName() << "' is clipped";
        }
        for (engine::Image* image : popup->GetComponentsInChildren<engine::Image>())
            EXPECT_FALSE(image->sprite && image->sprite->IsPlaceholder())
                << name << ": '" << image->GetGameObject()->GetName() << "' has no art";
    }
    static std::string WithoutSpaces(const std::string& text) {
        std::string out;
        for (char c : text)
            if (c != ' ' && c != '\n') out += c;
        return out;
    }

    testing_support::TempDir temp;
};

TEST_F(FishShopLookTest, TheShopAndTheOfferReadCleanlyInBothLanguages) {
    Catch(0, 3);
    Catch(2, 1);
    Catch(5, 12);
    Catch(9, 1);
    Catch(12, 2);
    OpenShop();
    StepSeconds(0.5, 0.125f);
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        engine::Localization::SetCurrentLanguage(language);
        Look(shop->GetGameObject(), std::string("fishshop-") + language);
    }
    engine::Localization::SetCurrentLanguage("English");
    Tab(4).btnChoose->Press();
    Look(shop->GetGameObject(), "fishshop-tier4");
    // Fish 5 has its row in tier 0, so that tier must be shown again before SellOne can find the
    // row.
    Tab(0).btnChoose->Press();

    FishShopCoinOfferPopup* offer = SellOne(5);
    ASSERT_NE(offer, nullptr);
    // Longer than the 3 seconds after which the offer's no thanks button appears, so that button
    // is in the frames too.
    StepSeconds(3.25, 0.25f);
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        engine::Localization::SetCurrentLanguage(language);
        Look(offer->GetGameObject(), std::string("fishshop-offer-") + language);
    }
    offer->claimBtn->Press();
    StepSeconds(0.5, 0.125f);

    // Uses up the day's rewarded sales directly in the store, so the next offer opens in its form
    // without an ad. The language is still Vietnamese from the loop above, hence the frame's name.
    store.SetInt(DataGame::KEY_SHOW_REWARD_ADS_SELL_FISH, DataGame::MAX_SHOW_REWARD_ADS_SELL_FISH);
    offer = SellOne(5);
    ASSERT_NE(offer, nullptr);
    StepSeconds(0.5, 0.125f);
    Look(offer->GetGameObject(), "fishshop-offer-no-ad-Vietnamese");
    // Covers the whole run, so an error logged at any earlier step fails the test here.
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
