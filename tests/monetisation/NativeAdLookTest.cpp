// The native banner and the open-game popup, filled by a fake ad, drawn on the software renderer over the
// lobby's backdrop: every text fits its rect and every picture exists. With FISHING_LOOK_DIR set, each
// frame is also saved there as a PNG.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NativeAdViewsFixture.h"
#include "engine/render/Display.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetisation/NativeAds/BannerNativeAds.h"
#include "monetisation/NativeAds/PopupNative.h"
#include "support/LookCamera.h"

namespace {

// An eighth of a second is exact in binary, so repeated steps add up without rounding: 1.5 seconds
// is 12 frames and 3 seconds is 24.
constexpr float kLookDt = 0.125f;

constexpr const char* kIconArt = R"({
  "size": [128, 128],
  "shapes": [
    { "type": "rect", "rect": [0, 0, 128, 128], "radius": 28, "fill": { "linear": [0, 0, 0, 128], "stops": [[0, "#7CCBFF"], [1, "#1B5CA8"]] } },
    { "type": "circle", "center": [88, 40], "radius": 18, "fill": "#FFE883" },
    { "type": "polygon", "points": [[0, 84], [32, 72], [64, 84], [96, 72], [128, 84], [128, 100], [0, 100]], "fill": "#E8FBFF" },
    { "type": "ellipse", "center": [60, 108], "radii": [26, 10], "fill": "#FF8C42" },
    { "type": "polygon", "points": [[84, 108], [100, 98], [100, 118]], "fill": "#D4602A" }
  ]
})";

constexpr const char* kAdChoicesArt = R"({
  "size": [40, 40],
  "shapes": [
    { "type": "polygon", "points": [[4, 4], [36, 20], [4, 36]], "fill": "#00AECD" },
    { "type": "circle", "center": [13, 13], "radius": 3, "fill": "#FFFFFF" },
    { "type": "rect", "rect": [10.5, 18, 5, 12], "radius": 2.5, "fill": "#FFFFFF" }
  ]
})";

class NativeAdLookTest : public monet_test::NativeAdViewsFixture {
protected:
    NativeAdLookTest() {
        display = engine::Display::Create(world(), {.headless = true});
        // Created before any view, directly under the canvas that later holds the banner or popup.
        // CheckFits is given the view's own root, so the backdrop is not among the images it
        // checks.
        engine::Image* backdrop =
            engine::UiBuilder::CreateImage("Backdrop", canvas->GetTransform(), "world/lobby_background");
        engine::RectTransform::Of(backdrop->GetGameObject())->StretchToParent();
    }
    ~NativeAdLookTest() override {
        // The display was created over the world, and this body runs before the base fixture
        // resets that world, so the display has to go here.
        display.reset();
        engine::SortingLayers::Reset();
    }

    // An app icon and an ad-choices triangle as the SDK's textures.
    monet_test::ShownAd* StockLookAd(int unit, int tag, const std::string& headline,
                                     const std::string& advertiser, const std::string& action) {
        // Stock has already cached the ad with flat squares as its textures; the lines below
        // overwrite them through the pointer it returns. Call this before creating the view, so
        // that the view finds the final pictures and texts. The pointer is good only while the
        // cache or a view owns the ad.
        monet_test::ShownAd* ad = Stock(unit, tag);
        ad->icon = engine::Sprites::FromJsonText("look/icon", kIconArt)->Pixels();
        ad->choices = engine::Sprites::FromJsonText("look/adchoices", kAdChoicesArt)->Pixels();
        ad->headline = headline;
        ad->advertiser = advertiser;
        ad->callToAction = action;
        return ad;
    }

    // Every text shows whole; with `allowCut`, best-fit texts may drop what does not fit at their least size.
    void CheckFits(engine::GameObject* root, bool allowCut = false) {
        // Callers step frames first, since nothing here asks for a layout. Fixed-size texts are
        // judged by height with half a unit of tolerance: in a rect 40 high, 40.5 passes and 40.6
        // fails. allowCut does not relax that check.
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
            if (text->text.empty()) continue;
            const std::string name = text->GetGameObject()->GetName() + " \"" + text->text + "\"";
            if (!text->resizeTextForBestFit) {
                const engine::Vector2 size = engine::RectTransform::Of(text->GetGameObject())->Size();
                EXPECT_LE(text->PreferredHeight(), size.y + 0.5f) << name << " is cut";
                continue;
            }
            std::string shown;
            // Wrapped lines are joined with one space to rebuild the sentence, so "Reel Masters:"
            // and "Lake Cup" compare equal to "Reel Masters: Lake Cup". This relies on single
            // spaces between words in the source text.
            for (const std::string& line : text->CachedLines()) shown += (shown.empty() ? "" : " ") + line;
            // rfind with position 0 can match only at the start, so the shown part must be a
            // prefix: "The Grand Summer" passes for the long headline, "Grand Summer" does not.
            if (allowCut)
                EXPECT_EQ(text->text.rfind(shown, 0), 0u) << name << " shows " << shown;
            else
                EXPECT_EQ(shown, text->text) << name << " is cut";
        }
        for (engine::Image* image : root->GetComponentsInChildren<engine::Image>()) {
            // An image without a sprite is allowed; one whose sprite is the placeholder fails.
            if (!image->sprite) continue;
            EXPECT_FALSE(image->sprite->IsPlaceholder()) << image->GetGameObject()->GetName();
        }
    }

    void Save(const std::string& name) { testing_support::SaveToLookDir(*display, name); }

    std::unique_ptr<engine::Display> display;
};

TEST_F(NativeAdLookTest, NativeBanner) {
    struct Case {
        const char* name;
        const char* headline;
        const char* advertiser;
        const char* action;
        bool allowCut;
    };
    const Case cases[] = {
        {"native-banner", "Reel Masters: Lake Cup", "Bright Hook Games", "INSTALL", false},
        {"native-banner-long", "The Grand Summer Fishing Tournament Is Open To Everyone Now",
         "A Very Long Advertiser Name Studios International", "DOWNLOAD NOW", true},
    };
    Settings()->isTest = false;
    int tag = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ad is stocked before the banner exists, so it is waiting when the banner looks for
        // one. The banner tests stock unit 1, the popup test unit 0.
        StockLookAd(1, ++tag, c.headline, c.advertiser, c.action);
        auto* banner =
            BannerNativeAds::CreateTemplate()->Instantiate<BannerNativeAds>(canvas->GetTransform());
        StepFrames(2, kLookDt);
        // Stops the test if the banner took no ad, since the fit check and the saved frame would
        // then say nothing about this case's texts.
        ASSERT_NE(banner->nativeAdsInfo, nullptr);
        CheckFits(banner->GetGameObject(), c.allowCut);
        Save(c.name);
        // Each case gets its own banner on the same canvas, so the old one is destroyed and a
        // frame is run before the next is made. The banner pointer must not be used after this.
        engine::Destroy(banner->GetGameObject());
        StepFrames(1, kLookDt);
    }
    EXPECT_FALSE(HasErrors());
}

TEST_F(NativeAdLookTest, OpenGamePopupCountingDownAndReady) {
    StockLookAd(0, 1, "Reel Masters: Lake Cup", "Bright Hook Games", "PLAY FREE");
    auto* popup = PopupNative::CreateTemplate()->Instantiate<PopupNative>(canvas->GetTransform());
    popup->GetGameObject()->SetActive(true);
    // At 1.5 seconds the button still carries a number; 3 more seconds, 4.5 in all, bring the bare
    // label. The label is asserted before each save, so each picture shows the state in its name.
    StepSeconds(1.5, kLookDt);
    ASSERT_EQ(popup->textButton->text, "NEXT (3)");
    CheckFits(popup->GetGameObject());
    Save("native-popup-countdown");
    StepSeconds(3, kLookDt);
    ASSERT_EQ(popup->textButton->text, "NEXT");
    CheckFits(popup->GetGameObject());
    Save("native-popup-ready");
    EXPECT_FALSE(HasErrors());
}

TEST_F(NativeAdLookTest, NativeBannerInTestMode) {
    Settings()->isTest = true;
    monet_test::ShownAd* ad = StockLookAd(1, 1, "Reel Masters: Lake Cup", "Bright Hook Games", "INSTALL");
    auto* banner = BannerNativeAds::CreateTemplate()->Instantiate<BannerNativeAds>(canvas->GetTransform());
    StepFrames(2, kLookDt);
    // Pays 1000 millionths, or 0.001 dollars. The two frames before it give the banner time to
    // take the ad and attach its handlers, as an event raised earlier would reach no listener; the
    // frame after it lets any changed text be laid out before the check.
    ad->Pay(1000);
    StepFrames(1, kLookDt);
    CheckFits(banner->GetGameObject());
    Save("native-banner-test-mode");
}

}  // namespace
