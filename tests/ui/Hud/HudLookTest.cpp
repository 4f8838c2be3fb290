// Draws the HUD counters on the software renderer, in both languages, at rest and with a coin burst in
// the air, and checks that every text shows whole on one line and every picture is real art. The pictures
// land in FISHING_LOOK_DIR when it is set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/LookCamera.h"
#include "ui/Hud/CoinUIFlyManager.h"
#include "ui/Hud/CurrencyUI.h"
#include "ui/Hud/HudFixture.h"
#include "ui/Hud/UIFlyCoin.h"
#include "ui/Hud/UserInfoUI.h"
#include "ui/Hud/UserShopButtonGroupUI.h"

namespace {

using hud_test::kDt;

class HudLookTest : public hud_test::HudFixture {
protected:
    void Build() {
        info = Place<UserInfoUI>(UserInfoUI::CreateTemplate(), {0, 1}, {24, -40});
        currency = Place<CurrencyUI>(CurrencyUI::CreateTemplate(), {1, 1}, {-30, -52});
        shops = Place<UserShopButtonGroupUI>(UserShopButtonGroupUI::CreateTemplate(), {0.5f, 0}, {0, 80});
        manager = Spawn<CoinUIFlyManager>(CoinUIFlyManager::CreateTemplate());
        manager->moneyIcon = engine::RectTransform::Of(currency->GetTransform()->Find("MoneyIcon"));
    }
    void TearDownHud() {
        for (engine::Component* piece : std::vector<engine::Component*>{info, currency, shops, manager})
            engine::Destroy(piece->GetGameObject());
        StepFrames(1);
    }

    // Draws a frame into `name` and checks the texts and pictures of the counters.
    void Shoot(const std::string& name) {
        StepFrames(1, kDt);
        camera.Shoot(name);
        EXPECT_GE(testing_support::LookCamera::ExpectTextsWhole(hud->GetGameObject(), name,
                                                                {"TotalFishWeightInfoTxt"}),
                  10)
            << name;
        for (engine::Image* image : hud->GetGameObject()->GetComponentsInChildren<engine::Image>())
            EXPECT_FALSE(image->sprite && image->sprite->IsPlaceholder())
                << name << ": '" << image->GetGameObject()->GetName() << "' has no art";
    }

    testing_support::LookCamera camera{
        world(), {.backdrop = false, .clearColour = engine::Color{0.18f, 0.66f, 0.88f, 1}}};
    UserInfoUI* info = nullptr;
    CurrencyUI* currency = nullptr;
    UserShopButtonGroupUI* shops = nullptr;
    CoinUIFlyManager* manager = nullptr;
};

TEST_F(HudLookTest, TheCountersAndABurstReadCleanlyInBothLanguages) {
    dataCoin->SaveCoin(128450);
    dataUser->SetCurrentLevel(12);
    dataUser->AddXp(230);
    dataUser->AddStamina(-40);
    Catch(20, 2);
    Catch(12, 3);
    Catch(29, 1);
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        engine::Localization::SetCurrentLanguage(language);
        Build();
        StepSeconds(0.25, kDt);
        const std::string suffix = std::string(language) == "English" ? "en" : "vi";
        Shoot("hud-" + suffix);

        // A mission pays from the middle of the screen: the coins scatter, hover, then fall into the icon.
        manager->SpawnMagnetCoinsFromWorld({0, -1, 0}, 30, true,
                                           [this] { dataCoin->UpdateCoinUI(128450, 1500); });
        StepSeconds(0.6, kDt);
        Shoot("hud-burst-scatter-" + suffix);
        StepSeconds(0.7, kDt);
        Shoot("hud-burst-landing-" + suffix);
        StepSeconds(1.5, kDt);
        TearDownHud();
    }
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
