// The popups drawn on the software renderer over the lobby's backdrop, in English and Vietnamese: every
// text they show fits its rect. With FISHING_LOOK_DIR set, each frame is also saved there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "tests/ui/Reward/RewardFixture.h"
#include "ui/Reward/ConfirmDialogUI.h"
#include "ui/Reward/PopupNotConnected.h"
#include "ui/Reward/PopupTakeABreak.h"
#include "ui/Reward/RateUsPopup.h"
#include "ui/Reward/RewardCoinUI.h"
#include "ui/Reward/RewardTryRodPopup.h"
#include "ui/Reward/RewardUi.h"

namespace {

using rewardtest::RewardFixture;

// Frames are drawn one by one on the software renderer: few and long ones.
constexpr float kLookDt = 0.125f;

class RewardPopupLookTest : public RewardFixture {
protected:
    RewardPopupLookTest() {
        display = engine::Display::Create(world(), {.headless = true});
        canvas = engine::UiBuilder::CreateCanvas("Canvas", 0);
        engine::Image* backdrop =
            engine::UiBuilder::CreateImage("Backdrop", canvas->GetTransform(), "world/lobby_background");
        engine::RectTransform::Of(backdrop->GetGameObject())->StretchToParent();
    }
    ~RewardPopupLookTest() override {
        display.reset();
        engine::SortingLayers::Reset();
    }

    // Opens the popup under the canvas, lets its show animation end, draws it in each language and checks
    // that every text it shows fits.
    template <typename T>
    void Look(const std::string& name, const std::function<void(T&)>& fill = nullptr) {
        for (const char* language : {"English", "Vietnamese"}) {
            SCOPED_TRACE(name + " " + language);
            engine::Localization::SetCurrentLanguage(language);
            T* popup = T::CreateTemplate()->template Instantiate<T>(canvas->GetTransform());
            popup->Init(nullptr, nullptr);
            popup->Show(true);
            if (fill) fill(*popup);
            StepSeconds(0.5, kLookDt);
            for (engine::Text* text :
                 popup->GetGameObject()->template GetComponentsInChildren<engine::Text>()) {
                if (!text->GetGameObject()->ActiveInHierarchy() || text->text.empty()) continue;
                const engine::Vector2 size = engine::RectTransform::Of(text->GetGameObject())->Size();
                EXPECT_LE(text->PreferredHeight(), size.y + 0.5f)
                    << text->GetGameObject()->GetName() << " \"" << text->text << "\" is cut";
                EXPECT_FALSE(text->text.find("{[") != std::string::npos) << text->text;
                EXPECT_FALSE(engine::Localization::HasTerm(text->text)) << "a bare term: " << text->text;
            }
            for (engine::Image* image :
                 popup->GetGameObject()->template GetComponentsInChildren<engine::Image>()) {
                if (!image->sprite) continue;
                EXPECT_FALSE(image->sprite->IsPlaceholder()) << image->GetGameObject()->GetName();
            }
            Save(name + "-" + (std::string(language) == "English" ? "en" : "vi"));
            engine::Destroy(popup->GetGameObject());
            StepFrames(1);
        }
        EXPECT_FALSE(HasErrors());
    }

    void Save(const std::string& name) {
        engine::PixelBuffer frame;
        ASSERT_TRUE(display->ReadPixels(frame));
        const char* dir = std::getenv("FISHING_LOOK_DIR");
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(frame.SavePng((std::filesystem::path(dir) / (name + ".png")).string()));
    }

    std::unique_ptr<engine::Display> display;
    engine::Canvas* canvas = nullptr;
};

TEST_F(RewardPopupLookTest, CatchPopup) {
    Look<RewardUi>("catch", [](RewardUi& popup) { popup.GetReward(32); });
}

TEST_F(RewardPopupLookTest, FreeCoinPopupBeforeAndAfterItsNoThanksShows) {
    dataUser->SetCurrentLevel(12);
    Look<RewardCoinUI>("coins-early");
    Look<RewardCoinUI>("coins", [this](RewardCoinUI&) { StepSeconds(3, kLookDt); });
}

TEST_F(RewardPopupLookTest, TrialRodPopup) {
    Look<RewardTryRodPopup>("try-rod", [this](RewardTryRodPopup&) { StepSeconds(2, kLookDt); });
}

TEST_F(RewardPopupLookTest, RateUsPopupUnratedRatedAndThanked) {
    Look<RateUsPopup>("rate-us");
    Look<RateUsPopup>("rate-us-3-stars", [this](RateUsPopup& popup) {
        popup.buttonRate[2]->Press();
        StepSeconds(0.5, kLookDt);
    });
    Look<RateUsPopup>("rate-us-thanks", [this](RateUsPopup& popup) {
        popup.buttonRate[4]->Press();
        popup.rateBtn->Press();
        store.DeleteAll();
    });
}

TEST_F(RewardPopupLookTest, TakeABreakPopup) {
    Look<PopupTakeABreak>("take-a-break");
}

TEST_F(RewardPopupLookTest, NoInternetPopup) {
    Look<PopupNotConnected>("no-internet");
}

TEST_F(RewardPopupLookTest, ConfirmDialog) {
    Look<ConfirmDialogUI>("confirm", [](ConfirmDialogUI& dialog) {
        dialog.ShowMessage(engine::Localization::GetTranslation("NoInternet/Message"), nullptr, nullptr);
    });
}

// Every fish and rod record names a picture that exists.
TEST_F(RewardPopupLookTest, EveryFishAndRodIconIsDrawn) {
    for (int id = 0; id < dataFish->GetCountFish(); ++id) {
        const DataFishConfig* fish = dataFish->GetFishConfig(id);
        ASSERT_NE(fish, nullptr) << id;
        EXPECT_TRUE(engine::Sprites::Exists(fish->Icon)) << fish->Icon;
    }
    for (int id = 0; id < dataRod->GetTotalRod(); ++id) {
        const DataRodConfig* rod = dataRod->GetRodConfig(id);
        ASSERT_NE(rod, nullptr) << id;
        EXPECT_TRUE(engine::Sprites::Exists(rod->Icon)) << rod->Icon;
    }
    // A sheet of them all, to look at.
    constexpr float kCell = 150;
    for (int id = 0; id < dataFish->GetCountFish() + dataRod->GetTotalRod(); ++id) {
        const bool isFish = id < dataFish->GetCountFish();
        const std::string& icon = isFish ? dataFish->GetFishConfig(id)->Icon
                                         : dataRod->GetRodConfig(id - dataFish->GetCountFish())->Icon;
        engine::Image* image =
            engine::UiBuilder::CreateImage("Icon", canvas->GetTransform(), icon, {140, 100});
        image->preserveAspect = true;
        engine::UiBuilder::Place(engine::RectTransform::Of(image->GetGameObject()), {0, 1}, {0, 1},
                                 {10 + (id % 7) * kCell, -10 - (id / 7) * (kCell * 0.75f)});
    }
    StepFrames(1);
    Save("icons");
    EXPECT_FALSE(HasErrors());
}

}  // namespace
