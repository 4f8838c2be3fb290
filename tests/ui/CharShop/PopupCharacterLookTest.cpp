// Draws the character shop on the software renderer, in both languages, for an owned, a coin-locked and
// an ad-locked character, and checks that every text drawn shows whole and every picture is real art.
// The pictures land in FISHING_SHOT_DIR when it is set, else in a temporary folder.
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
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/CharShop/CharShopFixture.h"

namespace {

std::string WithoutSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

class PopupCharacterLookTest : public charshop_test::CharShopFixture {
protected:
    PopupCharacterLookTest() {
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
    ~PopupCharacterLookTest() override {
        display.reset();
        engine::SortingLayers::Reset();
    }

    // Draws a frame into `name` and checks that no text of the shop lost a line or a character, and that
    // no shown picture is the placeholder of missing art.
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
            if (text->GetName() != "TextDescription") {
                EXPECT_EQ(text->CachedLines().size(), 1u) << name << ": " << text->text;
            }
        }
        EXPECT_GT(drawn, 20) << name;
        for (engine::Image* image : popup->GetGameObject()->GetComponentsInChildren<engine::Image>())
            EXPECT_FALSE(image->sprite && image->sprite->IsPlaceholder()) << name << ": " << image->GetName();
    }

    std::unique_ptr<engine::Display> display;
    engine_tests::TempDir temp;
    std::filesystem::path shots;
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
        Shoot("char-shop-owned-" + suffix + ".png");
        Cell(3).btnChoose->Press();
        StepFrames(2);
        Shoot("char-shop-in-use-" + suffix + ".png");
        Cell(5).btnChoose->Press();
        StepFrames(2);
        Shoot("char-shop-coins-" + suffix + ".png");
        Cell(4).btnChoose->Press();
        StepFrames(2);
        Shoot("char-shop-ads-" + suffix + ".png");
        popup->btnClose->Press();
        StepSeconds(0.5, 0.125f);
    }
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
