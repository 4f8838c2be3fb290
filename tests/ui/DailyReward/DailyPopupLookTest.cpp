// The popup and the HUD button drawn by the look camera, in both languages (with FISHING_LOOK_DIR set, each
// frame is written there for a look by eye); the tests check that every label shows whole, on one line, in
// the states a player sees.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "DailyFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/Palette.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "support/LookCamera.h"
#include "ui/DailyReward/DailyPopup.h"
#include "ui/DailyReward/DailyRewardButton.h"

namespace {

class DailyPopupLookTest : public daily_test::DailyFixture {
protected:
    // Lets the show animation end and draws a frame.
    void Shoot(const std::string& name) {
        StepSeconds(0.5);
        camera.Shoot("daily_" + name);
    }
    // Every label with text shows it on one line at a size within its range.
    static void ExpectWholeLabels(engine::GameObject* object) {
        int labels = 0;
        for (engine::Text* text : object->GetComponentsInChildren<engine::Text>()) {
            if (text->text.empty()) continue;
            ++labels;
            SCOPED_TRACE(text->GetGameObject()->GetName() + ": " + text->text);
            EXPECT_EQ(text->CachedLines().size(), 1u);
            if (!text->CachedLines().empty()) {
                EXPECT_EQ(text->CachedLines()[0], text->text);
            }
            if (text->resizeTextForBestFit) {
                EXPECT_GE(text->CachedFontSize(), text->resizeTextMinSize);
            }
        }
        EXPECT_GT(labels, 0);
    }

    testing_support::LookCamera camera{world(), false};
    engine::Transform* root = camera.PopupRoot();
};

TEST_F(DailyPopupLookTest, ThePopupReadsWholeInBothLanguages) {
    auto* popup = DailyPopup::CreateTemplate()->Instantiate<DailyPopup>(root->GetTransform());
    popup->Init(nullptr, nullptr);
    popup->Show(true);
    Shoot("popup_en_day1");
    ExpectWholeLabels(popup->GetGameObject());

    // A rod day with its bonus coins, after two claims.
    StoreClaim(2, Utc(2026, 12, 28));
    engine::Localization::SetCurrentLanguage("Vietnamese");
    popup->Show(false);
    StepSeconds(0.5);
    popup->Show(true);
    Shoot("popup_vi_day3");
    ExpectWholeLabels(popup->GetGameObject());

    // Day 4 waits for tomorrow: three days claimed, no claim buttons.
    popup->claimButton->Press();
    engine::Localization::SetCurrentLanguage("English");
    Shoot("popup_en_claimed3");
    ExpectWholeLabels(popup->GetGameObject());
}

TEST_F(DailyPopupLookTest, TheHudButtonReadsWholeInBothLanguages) {
    dataGame->MarkFirstTimeGetFish();
    engine::Image* water = engine::UiBuilder::CreateImage(
        "Water", root->GetTransform(), static_cast<const engine::Sprite*>(nullptr), {4000, 4000});
    water->color = engine::Palette::Get("water");
    auto* button = DailyRewardButton::CreateTemplate()->Instantiate<DailyRewardButton>(root->GetTransform());
    engine::UiBuilder::Place(engine::RectTransform::Of(button->GetGameObject()), {0, 1}, {0, 1}, {40, -300});
    Shoot("button_en");
    ExpectWholeLabels(button->GetGameObject());
    engine::Localization::SetCurrentLanguage("Vietnamese");
    Shoot("button_vi");
    ExpectWholeLabels(button->GetGameObject());
}

}  // namespace
