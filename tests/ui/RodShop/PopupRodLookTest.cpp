// Draws the rod shop on the software renderer, in both languages and on both tabs, and checks that every
// text drawn shows whole. The pictures land in FISHING_SHOT_DIR when it is set, else in a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/TempDir.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "ui/RodShop/ElementUiTabPopupRod.h"
#include "ui/RodShop/RodShopFixture.h"
#include "ui/RodShop/UiTabPopupRod.h"

namespace {

std::string WithoutSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

class PopupRodLookTest : public rodshop_test::RodShopFixture {
protected:
    PopupRodLookTest() {
        display = engine::Display::Create(world(), {.headless = true});
        EXPECT_FALSE(display->IsNull());
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>()->backgroundColor = {0.18f, 0.66f, 0.88f, 1};
        if (const char* dir = std::getenv("FISHING_SHOT_DIR"))
            shots = dir;
        else
            shots = temp.Path();
        std::filesystem::create_directories(shots);
    }
    ~PopupRodLookTest() override {
        display.reset();
        engine::SortingLayers::Reset();
    }

    // Draws a frame into `name` and checks that no text of the shop lost a line or a character.
    void Shoot(const std::string& name) {
        const std::string path = (shots / name).string();
        engine::ScreenCapture::CaptureScreenshot(path);
        StepFrames(1);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(engine::PixelBuffer::LoadPng(path).Width(), 540);
        int drawn = 0;
        for (engine::Text* text : popup->GetGameObject()->GetComponentsInChildren<engine::Text>()) {
            if (text->CachedFontSize() == 0 || text->text.empty()) continue;
            ++drawn;
            std::string lines;
            for (const std::string& line : text->CachedLines()) lines += line;
            EXPECT_EQ(WithoutSpaces(lines), WithoutSpaces(text->text)) << name << ": " << text->GetName();
            EXPECT_EQ(text->CachedLines().size(), 1u) << name << ": " << text->text;
        }
        EXPECT_GT(drawn, 20) << name;
    }

    std::unique_ptr<engine::Display> display;
    engine_tests::TempDir temp;
    std::filesystem::path shots;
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
        Shoot("rod-shop-normal-" + suffix + ".png");
        // Scrolled past the first two rows: the coin prices.
        popup->uiRenderPopupRod->rectContent->SetAnchoredPosition({-888, 0});
        Shoot("rod-shop-normal-scrolled-" + suffix + ".png");
        popup->uiTabPopupRod->elementUiTabPopupRods[1]->btnTab->Press();
        StepFrames(2);
        Shoot("rod-shop-limited-" + suffix + ".png");
        popup->btnBack->Press();
        StepSeconds(0.5, 0.125f);
    }
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
