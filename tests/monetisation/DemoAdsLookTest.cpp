// The developer scenes drawn on the software renderer: the countdown, the ad test scene and the native-ad
// sample with both views filled by a fake ad. Every text fits its rect and every picture exists. With
// FISHING_LOOK_DIR set, each frame is also saved there as a PNG.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NativeAdViewsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetisation/DevTools/NativeAdsUnitTest.h"
#include "monetisation/DevTools/SampleScene.h"
#include "scenes/GameScenes.h"
#include "support/LookCamera.h"

namespace {

// An eighth of a second is exact in binary: 2.5 s are 20 frames and 3 s are 24.
constexpr float kLookDt = 0.125f;

// Adds a headless display and the registered game scenes to the native-ad fixture, so that scenes
// can be loaded by name, checked for fit and drawn without a window.
class DemoAdsLookTest : public monet_test::NativeAdViewsFixture {
protected:
    DemoAdsLookTest() {
        RegisterGameScenes(world().Scenes());
        display = engine::Display::Create(world(), {.headless = true});
    }
    ~DemoAdsLookTest() override {
        // The display belongs to the world made by the base fixture, so it goes while that world
        // still stands, and before the sorting layers are reset.
        display.reset();
        engine::SortingLayers::Reset();
    }

    std::string ActiveScene() const {
        engine::Scene* scene = world_->Scenes().GetActiveScene();
        // With no active scene the empty name makes the comparison fail, where a null pointer
        // would end the run.
        return scene ? scene->Name() : "";
    }

    // Every text shows whole in its rect; every image with a sprite has real art.
    void CheckFits(engine::GameObject* root) {
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
            if (text->text.empty()) continue;
            const std::string name = text->GetGameObject()->GetName() + " \"" + text->text + "\"";
            // Text of a fixed size is measured: its preferred height and width may pass the rect
            // by at most half a unit, which leaves room for rounding.
            if (!text->resizeTextForBestFit) {
                const engine::RectTransform* rect = engine::RectTransform::Of(text->GetGameObject());
                EXPECT_LE(text->PreferredHeight(), rect->Size().y + 0.5f) << name << " is cut";
                EXPECT_LE(text->PreferredWidth(), rect->Size().x + 0.5f) << name << " is cut";
                continue;
            }
            std::string shown;
            // Best-fit text changes its size to suit the rect, so its preferred size tells
            // nothing. The laid-out lines are joined with spaces instead: "SHOP" and "NOW" give
            // "SHOP NOW" again, while a dropped line leaves the result short.
            for (const std::string& line : text->CachedLines()) shown += (shown.empty() ? "" : " ") + line;
            EXPECT_EQ(shown, text->text) << name << " is cut";
        }
        for (engine::Image* image : root->GetComponentsInChildren<engine::Image>()) {
            // An image without a sprite is a plain coloured area and has no art to miss.
            if (!image->sprite) continue;
            EXPECT_FALSE(image->sprite->IsPlaceholder()) << image->GetGameObject()->GetName();
        }
    }

    void Save(const std::string& name) { testing_support::SaveToLookDir(*display, name); }

    std::unique_ptr<engine::Display> display;
};

TEST_F(DemoAdsLookTest, CountdownAndTestScene) {
    world().Scenes().LoadScene("DemoAdsCountdown");
    // Halfway through a second the number is steady, so the check doesn't hang on which frame
    // changes it.
    StepSeconds(2.5, kLookDt);
    engine::GameObject* countdown = engine::GameObject::Find("DemoAdsCountdownCanvas");
    ASSERT_NE(countdown, nullptr);
    ASSERT_EQ(engine::GameObject::Find("TextTime")->GetComponent<engine::Text>()->text, "3");
    CheckFits(countdown);
    Save("demoads-countdown");

    // 5.5 s have now passed in all, enough for the countdown to run out and load the next scene by
    // itself.
    StepSeconds(3, kLookDt);
    ASSERT_EQ(ActiveScene(), "DemoAds");
    StepFrames(1, kLookDt);
    engine::GameObject* scene = engine::GameObject::Find("DemoAdsCanvas");
    ASSERT_NE(scene, nullptr);
    CheckFits(scene);
    Save("demoads-scene");
    EXPECT_FALSE(HasErrors());
}

TEST_F(DemoAdsLookTest, NativeAdsSampleWithBothViews) {
    Settings()->isTest = false;
    // Both ads are stocked before the sample scene loads, so they are there when its views ask.
    // Each gets texts of its own to give the fit check something real to measure.
    monet_test::ShownAd* panelAd = Stock(0, 1);
    panelAd->headline = "Reel Masters: Lake Cup";
    panelAd->advertiser = "Bright Hook Games";
    panelAd->callToAction = "INSTALL";
    monet_test::ShownAd* testAd = Stock(1, 2);
    testAd->headline = "Harbour Tackle Shop";
    testAd->callToAction = "SHOP NOW";
    canvas->GetGameObject()->SetActive(false);  // the fixture's own canvas stays out of the picture
    // Loaded beside the fixture's scene, which stays in place with its canvas hidden.
    world().Scenes().LoadScene("NativeAdsSample", engine::LoadSceneMode::Additive);
    StepFrames(1, kLookDt);
    auto* sample = engine::GameObject::Find("NativeAdsSampleCanvas")->GetComponent<SampleScene>();
    sample->ShowN1();
    sample->ShowN2();
    sample->nativeAdsUnitN2->Fetch(1);
    StepFrames(2, kLookDt);
    // Both views must hold an ad by now; without one the fit check would pass judgement on views
    // that were never filled.
    ASSERT_NE(sample->nativeAdsUnitN1->nativeAdsInfo, nullptr);
    ASSERT_NE(sample->nativeAdsUnitN2->nativeAdsInfo, nullptr);
    CheckFits(sample->GetGameObject());
    Save("native-ads-sample");
    EXPECT_FALSE(HasErrors());
}

}  // namespace
