// The popups drawn by the look camera over the lobby's backdrop, in English and Vietnamese: every text they
// show fits its rect. With FISHING_LOOK_DIR set, each frame is also saved there as a PNG.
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
#include "support/LookCamera.h"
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
    // Opens the popup under the popup root, lets its show animation end, draws it in each language and
    // checks that every text it shows fits and every picture has its art.
    template <typename T>
    void Look(const std::string& name, const std::function<void(T&)>& fill = nullptr) {
        for (const char* language : {"English", "Vietnamese"}) {
            SCOPED_TRACE(name + " " + language);
            engine::Localization::SetCurrentLanguage(language);
            T* popup = T::CreateTemplate()->template Instantiate<T>(camera.PopupRoot());
            popup->Init(nullptr, nullptr);
            popup->Show(true);
            if (fill) fill(*popup);
            StepSeconds(0.5, kLookDt);
            testing_support::LookCamera::ExpectTextsFit(popup->GetGameObject());
            for (engine::Image* image :
                 popup->GetGameObject()->template GetComponentsInChildren<engine::Image>()) {
                if (!image->sprite) continue;
                EXPECT_FALSE(image->sprite->IsPlaceholder()) << image->GetGameObject()->GetName();
            }
            camera.Shoot(name + "-" + (std::string(language) == "English" ? "en" : "vi"));
            engine::Destroy(popup->GetGameObject());
            StepFrames(1);
        }
        EXPECT_FALSE(HasErrors());
    }

    testing_support::LookCamera camera{world()};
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
        engine::Image* image = engine::UiBuilder::CreateImage("Icon", camera.PopupRoot(), icon, {140, 100});
        image->preserveAspect = true;
        engine::UiBuilder::Place(engine::RectTransform::Of(image->GetGameObject()), {0, 1}, {0, 1},
                                 {10 + (id % 7) * kCell, -10 - (id / 7) * (kCell * 0.75f)});
    }
    StepFrames(1);
    camera.Shoot("icons");
    EXPECT_FALSE(HasErrors());
}

}  // namespace
