// The popups as the game opens them: through the popup service of the real loading scene, each kind
// yields its own class, shows, and leaves the service's stack when its own way out closes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"
#include "support/GameScenesFixture.h"
#include "ui/Reward/IRewardFishPopup.h"
#include "ui/Reward/PopupNotConnected.h"
#include "ui/Reward/PopupTakeABreak.h"
#include "ui/Reward/RateUsPopup.h"
#include "ui/Reward/RewardCoinUI.h"
#include "ui/Reward/RewardTryRodPopup.h"
#include "ui/Reward/RewardUi.h"

namespace {

// Passed to each step call here, so 30 frames last half a second.
constexpr float kDt = 1.0f / 60.0f;

// Runs the loading scene in the constructor and takes the popup service from it, so the popups
// come from the game's own setup instead of being built by the test.
class RewardPopupServiceTest : public testing_support::GameScenesFixture {
protected:
    RewardPopupServiceTest() {
        world().Scenes().LoadScene("Loading");
        StepSeconds(12.0, kDt);
        popups = ServiceLocator::TryGet<IPopupSerive>();
    }

    // Opens the kind through the service, then closes it the popup's own way.
    template <typename T>
    void OpenAndClose(TypePopup type, const std::function<void(T&)>& close) {
        SCOPED_TRACE(TypePopupName(type));
        engine::Task<engine::Ref<T>> show = popups->ShowAsync<T>(type);
        // Opening is asynchronous and needs frames to progress. The loop stops as soon as the task
        // is done and gives up after 30 frames, so a stuck opening fails instead of hanging.
        for (int i = 0; i < 30 && !show.IsDone(); ++i) StepFrames(1, kDt);
        // Result is read only once the task is done. A failed ASSERT returns from this helper
        // alone, so the calling test goes on with the next kind.
        ASSERT_TRUE(show.IsDone());
        T* popup = show.Result().Get();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isShow);
        EXPECT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
        EXPECT_TRUE(popups->HasPopupShow());
        StepSeconds(0.5, kDt);
        close(*popup);
        EXPECT_FALSE(popup->isShow);
        // The popup leaves the stack within the close itself, while its object turns inactive only
        // after the hide has played.
        EXPECT_FALSE(popups->HasPopupShow());
        StepSeconds(0.5, kDt);
        EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
        // Matters most for the break and no-internet popups, which set the scale to 0 while open.
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }

    // Can be null after the constructor, where ASSERT macros cannot be used, so each test checks
    // it first.
    IPopupSerive* popups = nullptr;
};

TEST_F(RewardPopupServiceTest, EachKindOpensItsOwnPopupAndClosesOffTheStack) {
    ASSERT_NE(popups, nullptr);
    OpenAndClose<RewardUi>(TypePopup::PopupGetFish, [](RewardUi& popup) {
        popup.GetReward(3);
        popup.closeBtn->Press();
    });
    OpenAndClose<RewardCoinUI>(TypePopup::PopupRewardCoin, [this](RewardCoinUI& popup) {
        // The no-thanks button is hidden for the first three seconds.
        StepSeconds(3, kDt);
        popup.claimBtn->Press();
    });
    OpenAndClose<RewardTryRodPopup>(TypePopup::PopupRewardTryRod,
                                    [this](RewardTryRodPopup&) { StepSeconds(6, kDt); });
    OpenAndClose<RateUsPopup>(TypePopup::PopupRateUs, [](RateUsPopup& popup) {
        // The later button is disabled until a star is chosen.
        popup.buttonRate[0]->Press();
        popup.laterBtn->Press();
    });
    OpenAndClose<PopupTakeABreak>(TypePopup::PopupTakeABreak,
                                  [this](PopupTakeABreak&) { StepSeconds(1.5, kDt); });
    OpenAndClose<PopupNotConnected>(TypePopup::PopupNoInternet, [](PopupNotConnected& popup) {
        // The service's caller supplies the re-check; this one closes at once, without asking for
        // the network state.
        popup.InitActionCheck([&popup] { popup.Show(false); });
        popup.btnCheck->Press();
    });
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// A caught fish opens the catch popup as a plain popup and fills it through its reward interface.
TEST_F(RewardPopupServiceTest, TheCatchPopupIsFilledThroughTheFishsRewardInterface) {
    ASSERT_NE(popups, nullptr);
    engine::Task<engine::Ref<UiCanvas>> show = popups->ShowAsync<UiCanvas>(TypePopup::PopupGetFish);
    for (int i = 0; i < 30 && !show.IsDone(); ++i) StepFrames(1, kDt);
    ASSERT_TRUE(show.IsDone());
    // The popup is held as a UiCanvas, so the interface is reached by dynamic_cast, which gives
    // null if the class does not implement it.
    auto* reward = dynamic_cast<IRewardFishPopup*>(show.Result().Get());
    ASSERT_NE(reward, nullptr);
    reward->GetReward(3);
    auto* popup = dynamic_cast<RewardUi*>(show.Result().Get());
    ASSERT_NE(popup, nullptr);
    // Looks for the unit only, so the test does not depend on the weight shown.
    EXPECT_NE(popup->rewardInfoTxt->text.find(" Kg"), std::string::npos) << popup->rewardInfoTxt->text;
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
