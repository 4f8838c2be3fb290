// Draws the HUD counters on the software renderer, in both languages, at rest and with a coin burst in
// the air, and checks that every text shows whole on one line and every picture is real art. The pictures
// land in FISHING_SHOT_DIR when it is set, else in a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TempDir.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/Hud/CoinUIFlyManager.h"
#include "ui/Hud/CurrencyUI.h"
#include "ui/Hud/HudFixture.h"
#include "ui/Hud/UIFlyCoin.h"
#include "ui/Hud/UserInfoUI.h"
#include "ui/Hud/UserShopButtonGroupUI.h"

namespace {

using hud_test::kDt;

std::string WithoutSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

class HudLookTest : public hud_test::HudFixture {
protected:
    HudLookTest() {
        display = engine::Display::Create(world(), {.headless = true});
        EXPECT_FALSE(display->IsNull());
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>()->backgroundColor = {0.18f, 0.66f, 0.88f, 1};
        if (const char* dir = std::getenv("FISHING_SHOT_DIR"))
            shots = dir;
        else
            shots = temp.Path();
        std::filesystem::create_directories(shots);
    }
    ~HudLookTest() override {
        display.reset();
        engine::SortingLayers::Reset();
    }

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
        const std::string path = (shots / name).string();
        engine::ScreenCapture::CaptureScreenshot(path);
        StepFrames(1, kDt);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(engine::PixelBuffer::LoadPng(path).Width(), 540);
        int drawn = 0;
        for (engine::Text* text : hud->GetGameObject()->GetComponentsInChildren<engine::Text>()) {
            if (text->CachedFontSize() == 0 || text->text.empty()) continue;
            ++drawn;
            std::string lines;
            for (const std::string& line : text->CachedLines()) lines += line;
            EXPECT_EQ(WithoutSpaces(lines), WithoutSpaces(text->text)) << name << ": " << text->GetName();
            EXPECT_EQ(text->CachedLines().size(), 1u) << name << ": " << text->text;
        }
        EXPECT_GE(drawn, 10) << name;
        for (engine::Image* image : hud->GetGameObject()->GetComponentsInChildren<engine::Image>())
            EXPECT_FALSE(image->sprite && image->sprite->IsPlaceholder())
                << name << ": '" << image->GetGameObject()->GetName() << "' has no art";
    }

    std::unique_ptr<engine::Display> display;
    engine_tests::TempDir temp;
    std::filesystem::path shots;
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
        Shoot("hud-" + suffix + ".png");

        // A mission pays from the middle of the screen: the coins scatter, hover, then fall into the icon.
        manager->SpawnMagnetCoinsFromWorld({0, -1, 0}, 30, true,
                                           [this] { dataCoin->UpdateCoinUI(128450, 1500); });
        StepSeconds(0.6, kDt);
        Shoot("hud-burst-scatter-" + suffix + ".png");
        StepSeconds(0.7, kDt);
        Shoot("hud-burst-landing-" + suffix + ".png");
        StepSeconds(1.5, kDt);
        TearDownHud();
    }
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
