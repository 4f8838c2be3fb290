/*
 * Builds a native banner, an open-game popup and their manager from the real templates, steps the
 * world in fixed frames and reads back active flags, button texts, colours and scales. The manager
 * reads the remove-ads flag and the remote flags when the scene first runs, so a test sets them
 * before it steps a frame. Those flags are static and outlive a scene, which is how one scene's
 * popup can keep the next scene's popup closed. The countdown and pulse tests leave the manager
 * out and drive the popup or the effect directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NativeAdViewsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/NativeAds/BannerNativeAds.h"
#include "monetisation/NativeAds/BannerNativeManager.h"
#include "monetisation/NativeAds/EffectButton.h"
#include "monetisation/NativeAds/PopupNative.h"
#include "monetisation/NativeAds/UINativeAds.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"

namespace {

using engine::LogLevel;

// A quarter second is exact in binary, so four steps add up to exactly one second and the
// countdown's boundaries fall on whole frames.
constexpr float kDt = 0.25f;

class NativePopupTest : public monet_test::NativeAdViewsFixture {
protected:
    // One scene's native banner, open-game popup and their manager, the manager first so that a banner it
    // hides never starts.
    struct SceneParts {
        engine::Ref<BannerNativeManager> manager;
        engine::Ref<BannerNativeAds> banner;
        engine::Ref<PopupNative> popup;
    };
    // Both references are handed to the manager before any frame is stepped, so they are in place
    // when it starts. The popup is instantiated through its GameObject because the manager holds
    // objects, not components, and it stays inactive until the manager opens it.
    SceneParts BuildScene() {
        SceneParts parts;
        parts.manager =
            engine::GameObject::Create("BannerNativeManager")->AddComponent<BannerNativeManager>();
        parts.banner =
            BannerNativeAds::CreateTemplate()->Instantiate<BannerNativeAds>(canvas->GetTransform());
        engine::GameObject* popupObject = PopupNative::CreateTemplate()->Instantiate(canvas->GetTransform());
        parts.popup = popupObject->GetComponent<PopupNative>();
        parts.manager->bannerNative = parts.banner->GetGameObject();
        parts.manager->popupNative = popupObject;
        return parts;
    }
    // The parts are separate objects, so each is destroyed by itself. The frame at the end lets
    // the old scene go before a caller builds the next one.
    void DropScene(const SceneParts& parts) {
        engine::Destroy(parts.manager->GetGameObject());
        engine::Destroy(parts.banner->GetGameObject());
        engine::Destroy(parts.popup->GetGameObject());
        StepFrames(1, kDt);
    }
    static bool Shown(const engine::Component* part) { return part->GetGameObject()->ActiveSelf(); }
};

TEST_F(NativePopupTest, TheManagerHidesTheBannerAndOpensThePopupAsTheFlagsSay) {
    struct Case {
        bool removeAds, bannerOrNative, popupNative, openGame;
        bool bannerShown, popupShown, openGameAfter;
    };
    // The rows follow three rules. The banner shows when ads are not removed and bannerOrNative is
    // set. The popup shows when ads are not removed and both popupNative and openGame are set. The
    // openGame flag is cleared by an opening and otherwise keeps its value: row one opens the
    // popup and ends false, row three has popupNative off and stays true.
    const Case cases[] = {
        {false, true, true, true, true, true, false},      {false, false, true, true, false, true, false},
        {false, true, false, true, true, false, true},     {false, true, true, false, true, false, false},
        {false, false, false, false, false, false, false}, {true, true, true, true, false, false, true},
        {true, false, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "removeAds " << c.removeAds << " bannerOrNative " << c.bannerOrNative
                     << " popupNative " << c.popupNative << " openGame " << c.openGame);
        DataGame::IsRemoveAds = c.removeAds;
        RemoteConfig::enable_banner_or_native = c.bannerOrNative;
        RemoteConfig::enable_popup_native = c.popupNative;
        RemoteConfig::open_game = c.openGame;
        SceneParts parts = BuildScene();
        EXPECT_FALSE(Shown(parts.popup.Get())) << "the popup waits for the manager";
        StepFrames(1, kDt);
        EXPECT_EQ(Shown(parts.banner.Get()), c.bannerShown);
        EXPECT_EQ(Shown(parts.popup.Get()), c.popupShown);
        EXPECT_EQ(RemoteConfig::open_game, c.openGameAfter);
        DropScene(parts);
    }
    EXPECT_FALSE(HasErrors());
}

// The banner is hidden before it starts, so it never asks for an ad; a panel elsewhere still shows one.
TEST_F(NativePopupTest, RemovedAdsHideTheBannerButNotAPanelElsewhere) {
    DataGame::IsRemoveAds = true;
    RemoteConfig::enable_banner_or_native = true;
    Stock(1, 1);
    SceneParts parts = BuildScene();
    auto* panel = UINativeAds::CreateTemplate()->Instantiate<UINativeAds>(canvas->GetTransform());
    // Chosen before the first frame, so the panel's first request already goes to this id.
    panel->idNative = 1;
    StepFrames(2, kDt);
    EXPECT_FALSE(Shown(parts.banner.Get()));
    // The panel below does get an ad from the same stock, so the null here means that the banner
    // did not ask, not that nothing was available.
    EXPECT_EQ(parts.banner->nativeAdsInfo, nullptr);
    ASSERT_NE(panel->nativeAdsInfo, nullptr);
    EXPECT_EQ(monet_test::TagOf(panel->nativeAdsInfo->nativeAd.get()), 1);
}

// Opening the popup clears the static open_game flag, and neither closing the popup nor destroying
// the scene sets it again. The second scene therefore finds it false, although enable_popup_native
// is still on.
TEST_F(NativePopupTest, TheOpenGamePopupOpensOncePerLaunch) {
    RemoteConfig::enable_popup_native = true;
    RemoteConfig::open_game = true;
    SceneParts lobby = BuildScene();
    StepFrames(1, kDt);
    ASSERT_TRUE(Shown(lobby.popup.Get()));
    lobby.popup->ButtonClose();
    EXPECT_FALSE(Shown(lobby.popup.Get()));
    DropScene(lobby);

    SceneParts mainGame = BuildScene();
    StepFrames(1, kDt);
    EXPECT_FALSE(Shown(mainGame.popup.Get()));
    EXPECT_FALSE(RemoteConfig::open_game);
}

// Not pressable for its first 4 s of game time; from the first second the button counts 3, 2, 1.
TEST_F(NativePopupTest, ThePopupsButtonCountsDownOnGameTimeAndThenClosesThePopup) {
    auto* popup = PopupNative::CreateTemplate()->Instantiate<PopupNative>(canvas->GetTransform());
    popup->colorButton = {0.9f, 1, 0.8f, 1};
    engine::Button* button = popup->buttonPlayGame.Get();
    engine::Image* image = button->GetGameObject()->GetComponent<engine::Image>();
    // Kept from before the start, to show that the tint stays unchanged through the countdown and
    // changes to colorButton when the button becomes pressable.
    const engine::Color waiting = image->color;
    // There is no manager in this test, so the popup is activated by hand.
    popup->GetGameObject()->SetActive(true);
    StepFrames(1, kDt);  // starts
    EXPECT_FALSE(button->Interactable());

    struct Step {
        int frames;
        const char* text;
    };
    std::vector<std::string> seen;
    // Frames since the start add up to 3, 4, 8, 12 and 15, which is 0.75, 1, 2, 3 and 3.75 s. The
    // last step stops one frame short of 4 s to show that "NEXT (1)" holds until the very end.
    for (Step step : {Step{3, "NEXT"}, Step{1, "NEXT (3)"}, Step{4, "NEXT (2)"}, Step{4, "NEXT (1)"},
                      Step{3, "NEXT (1)"}}) {
        StepFrames(step.frames, kDt);
        EXPECT_EQ(popup->textButton->text, step.text) << engine::Time::Now();
        EXPECT_FALSE(button->Interactable());
        EXPECT_FALSE(popup->effectButton->IsEnabled());
        // A press during the wait must do nothing. The check after it is an ASSERT because the
        // later steps would be meaningless on a closed popup.
        button->Press();
        ASSERT_TRUE(Shown(popup)) << "not pressable yet";
        if (std::string(step.text) == "NEXT (3)") {
            engine::Time::SetTimeScale(0);
            // Eight frames are 2 s of unscaled time, enough to move the text on to "NEXT (1)" if
            // the countdown ignored the time scale.
            StepFrames(8, kDt);
            EXPECT_EQ(popup->textButton->text, "NEXT (3)") << "paused game time holds the countdown";
            // Without this the remaining steps would add no game time and the countdown would stay
            // at 3.
            engine::Time::SetTimeScale(1);
        }
    }
    EXPECT_EQ(image->color, waiting);

    StepFrames(1, kDt);  // 4 s of game time since the start
    EXPECT_EQ(popup->textButton->text, "NEXT");
    EXPECT_EQ(popup->textTitle->text, "Brassfin");
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(popup->effectButton->IsEnabled());
    EXPECT_EQ(image->color, popup->colorButton);
    button->Press();
    EXPECT_FALSE(Shown(popup));
    EXPECT_FALSE(HasErrors());
}

// One swing lasts blinkDuration, 0.5 s or two frames here: out to 1.05 in the first two, back to 1
// in the next two.
TEST_F(NativePopupTest, TheEffectButtonPulsesFromItsWakingScaleWhileEnabled) {
    engine::GameObject* object = engine::GameObject::Create("Button");
    auto* effect = object->AddComponent<EffectButton>();
    EXPECT_FLOAT_EQ(effect->maxScale, 1.05f);
    EXPECT_FLOAT_EQ(effect->blinkDuration, 0.5f);
    EXPECT_EQ(effect->originalScale, (engine::Vector3{1, 1, 1}));
    auto scale = [object] { return object->GetTransform()->LocalScale(); };

    StepFrames(2, kDt);  // 0.5 s: out
    EXPECT_NEAR(scale().x, 1.05f, 1e-5f);
    EXPECT_NEAR(scale().y, 1.05f, 1e-5f);
    EXPECT_NEAR(scale().z, 1.05f, 1e-5f);
    StepFrames(2, kDt);  // back
    EXPECT_NEAR(scale().x, 1.0f, 1e-5f);
    StepFrames(1, kDt);
    // One frame into a swing of two. The test pins just the range, not the value, so it does not
    // depend on the easing curve.
    const float midway = scale().x;
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 1.05f);

    effect->SetEnabled(false);
    StepFrames(3, kDt);
    EXPECT_FLOAT_EQ(scale().x, midway) << "a disabled effect stops pulsing";
    effect->SetEnabled(true);
    // Read without stepping a frame, so the reset happens inside SetEnabled. The two frames that
    // follow reach the full 1.05 again, which shows that the swing restarts too and does not
    // resume from midway.
    EXPECT_EQ(scale(), effect->originalScale) << "each enabling starts from the waking scale";
    StepFrames(2, kDt);
    EXPECT_NEAR(scale().x, 1.05f, 1e-5f);
}

// The build's SDK never fills: with the package's own log off, a scene with the banner, an open popup and
// a panel shows no ad and logs no error.
TEST_F(NativePopupTest, WithTheStandInSdkNothingShowsAndNoErrorIsLogged) {
    INativeAdSdk::SetCurrent(nullptr);
    Settings()->isLog = false;
    RemoteConfig::enable_banner_or_native = true;
    RemoteConfig::enable_popup_native = true;
    RemoteConfig::open_game = true;
    SceneParts parts = BuildScene();
    StepFrames(1, kDt);
    ASSERT_TRUE(Shown(parts.popup.Get()));
    // A minute is 240 frames, so an ad or an error that arrives late would still be caught.
    StepSeconds(60, kDt);
    // The popup carries its own ad panel as a child; the popup must be open for this panel to have
    // run at all, hence the ASSERT before the wait.
    UINativeAds* panel = parts.popup->GetGameObject()->GetComponentInChildren<UINativeAds>();
    ASSERT_NE(panel, nullptr);
    for (const NativeAdsUnitBase* view : {static_cast<const NativeAdsUnitBase*>(parts.banner.Get()),
                                          static_cast<const NativeAdsUnitBase*>(panel)})
        EXPECT_EQ(view->nativeAdsInfo, nullptr);
    EXPECT_EQ(parts.banner->txtHeadline->text, "");
    EXPECT_EQ(panel->txtHeadline->text, "");
    EXPECT_FALSE(HasErrors());
    DropScene(parts);
}

}  // namespace
