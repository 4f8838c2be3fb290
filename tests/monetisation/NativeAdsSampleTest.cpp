/*
 * Checks the developer test view and the sample scene built around it. The test view takes an ad
 * only through Fetch, which serves a stocked ad at once, whereas the panel asks by itself when
 * first shown. Tests therefore stock the cache first, then fetch or press a scene button, and read
 * the view's parts and the held tag. The running manager owns the cache throughout, also after the
 * sample scene has been loaded beside it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NativeAdViewsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/DevTools/INativeAdImages.h"
#include "monetisation/DevTools/NativeAdsUnitTest.h"
#include "monetisation/DevTools/SampleScene.h"
#include "monetisation/NativeAds/UINativeAds.h"
#include "scenes/GameScenes.h"

namespace {

using monet_test::ShownAd;
using monet_test::TagOf;

constexpr float kDt = 0.25f;

// A native ad that also lists large images.
class PicturedAd : public ShownAd, public INativeAdImages {
public:
    // Owns the pixels; their order decides which one the view shows, as it uses the first.
    std::vector<engine::PixelBuffer> images;

    PicturedAd(int _tag, std::vector<int>* _destroyed) : ShownAd(_tag, _destroyed) {}
    // The returned pointers lead into the images vector, so they hold only while the ad lives and
    // the vector is unchanged. An ad with no images returns an empty list, not null entries.
    std::vector<const engine::PixelBuffer*> GetImageTextures() const override {
        std::vector<const engine::PixelBuffer*> out;
        // The loop variable must be a reference: the address of a copy would dangle after each
        // turn.
        for (const engine::PixelBuffer& image : images) out.push_back(&image);
        return out;
    }
};

class NativeAdsSampleTest : public monet_test::NativeAdViewsFixture {
protected:
    // Accepts a null view as well, and gives -1 for it as for a view without an ad.
    static int HeldTag(const NativeAdsUnitBase* view) {
        return view && view->nativeAdsInfo ? TagOf(view->nativeAdsInfo->nativeAd.get()) : -1;
    }
    // Puts `ad` in the unit's cache and returns it while the package or a view owns it.
    template <typename Ad>
    Ad* StockAd(int unit, std::unique_ptr<Ad> ad) {
        // Taken before the move below, which leaves the unique pointer null. The caller's pointer
        // is only borrowed from then on.
        Ad* raw = ad.get();
        raw->icon = monet_test::Square(96, {40, 160, 220, 255});
        raw->choices = monet_test::Square(24, {90, 90, 90, 255});
        // An unknown unit throws here, so a wrong index in a test cannot pass unnoticed.
        manager->lstNativeAdsLoader_Cache.at(unit)->AddNativeAdsToCache(std::move(ad));
        return raw;
    }
    // No unit is set, because the caller names it in Fetch.
    NativeAdsUnitTest* TestView() {
        return NativeAdsUnitTest::CreateTemplate()->Instantiate<NativeAdsUnitTest>(canvas->GetTransform());
    }
};

// The test view fills what the panel fills, plus the first large image; it registers the call to action,
// never touches the star line, never refreshes and reports no revenue of its own.
TEST_F(NativeAdsSampleTest, TheTestViewShowsTheAdWithItsFirstImage) {
    auto pictured = std::make_unique<PicturedAd>(3, &nativeAds.destroyed);
    // The two images differ in size (300 and 10), so the logo's size reveals which of them was
    // used.
    pictured->images.push_back(monet_test::Square(300, {200, 120, 40, 255}));
    pictured->images.push_back(monet_test::Square(10, {0, 0, 0, 255}));
    PicturedAd* ad = StockAd(1, std::move(pictured));

    NativeAdsUnitTest* view = TestView();
    EXPECT_EQ(view->refreshTimeAfterImpression, -1);
    // Filled beforehand, since an empty line could not show the difference between being left
    // alone and being cleared.
    view->txtStar->text = "4.5";
    // Two frames are enough for a view that requests on starting, so holding nothing now shows
    // that this one does not.
    StepFrames(2, kDt);
    EXPECT_EQ(HeldTag(view), -1) << "it asks for nothing by itself";

    view->Fetch(1);
    // No frame is stepped after Fetch: a cached ad is handed over within the call.
    ASSERT_EQ(HeldTag(view), 3);
    EXPECT_TRUE(view->nativeAdsInfo->showing);
    EXPECT_EQ(view->imgAdsIcon->sprite->Size(), (engine::Vector2{96, 96}));
    EXPECT_EQ(view->imgAdsLogo->sprite->Size(), (engine::Vector2{300, 300}));
    EXPECT_EQ(view->imgAdsChoise->sprite->Size(), (engine::Vector2{24, 24}));
    EXPECT_EQ(view->txtHeadline->text, "Harbour Tackle");
    EXPECT_EQ(view->txtAdsAdvertiser->text, "Tackle Co.");
    EXPECT_EQ(view->txtCallToAction->text, "INSTALL");
    EXPECT_EQ(view->txtStar->text, "4.5");
    EXPECT_EQ(ad->registered,
              (std::vector<std::string>{"icon AdsIcon", "choices AdChoices", "headline Headline",
                                        "advertiser Advertiser", "action Text"}));

    EXPECT_FALSE(HasErrors());

    // The payment still marks the record, which later decides whether the ad may be reused, but
    // sends no analytics event.
    ad->Pay(1500);
    EXPECT_TRUE(view->nativeAdsInfo->recordImpression);
    EXPECT_FALSE(view->isRecordImpression) << "no refresh is armed";
    EXPECT_TRUE(analytics.events.empty());
}

// Without large images the design picture stays, whether the ad lists none or cannot list any.
TEST_F(NativeAdsSampleTest, AnAdWithoutImagesLeavesTheDesignPicture) {
    // The two cases reach the same result differently: PicturedAd returns an empty list, while
    // ShownAd lacks the image interface altogether.
    struct Case {
        const char* name;
        bool lists;
    };
    int tag = 0;
    for (const Case& c : {Case{"lists none", true}, Case{"cannot list", false}}) {
        SCOPED_TRACE(c.name);
        if (c.lists)
            StockAd(1, std::make_unique<PicturedAd>(++tag, &nativeAds.destroyed));
        else
            StockAd(1, std::make_unique<ShownAd>(++tag, &nativeAds.destroyed));
        NativeAdsUnitTest* view = TestView();
        StepFrames(1, kDt);
        // Read before Fetch, and required to be non-null, so the later comparison cannot succeed
        // by matching null with null.
        const engine::Sprite* design = view->imgAdsLogo->sprite;
        ASSERT_NE(design, nullptr);
        view->Fetch(1);
        ASSERT_EQ(HeldTag(view), tag);
        EXPECT_EQ(view->imgAdsLogo->sprite, design);
        EXPECT_EQ(view->imgAdsIcon->sprite->Size(), (engine::Vector2{96, 96}));
        EXPECT_EQ(view->txtHeadline->text, "Harbour Tackle");
        // Even if this ad returns to unit 1, the next case stocks a newer one, and the newest is
        // handed out first.
        engine::Destroy(view->GetGameObject());
        StepFrames(1, kDt);
    }
    EXPECT_FALSE(HasErrors());
}

// Both views start hidden, so neither takes an ad; the scene's buttons show and hide each one alone, and
// the panel asks for its ad when it is first shown. The scene's own manager gives way to the running one.
TEST_F(NativeAdsSampleTest, TheSampleSceneHidesBothViewsAndItsButtonsShowAndHideEach) {
    // The scene is loaded by name below, so the names must be registered first.
    RegisterGameScenes(world().Scenes());
    Stock(0, 1);
    // Loaded additively so that the fixture's manager stays alive and the scene's own one meets
    // it.
    world().Scenes().LoadScene("NativeAdsSample", engine::LoadSceneMode::Additive);
    StepFrames(2, kDt);
    EXPECT_EQ(TirvaneNativeAdsManager::Instance(), manager.Get());

    engine::GameObject* canvasObject = engine::GameObject::Find("NativeAdsSampleCanvas");
    ASSERT_NE(canvasObject, nullptr);
    auto* sample = canvasObject->GetComponent<SampleScene>();
    ASSERT_NE(sample, nullptr);
    NativeAdsUnitBase* n1 = sample->nativeAdsUnitN1.Get();
    NativeAdsUnitBase* n2 = sample->nativeAdsUnitN2.Get();
    // The fields have the base type; the casts pin down that N1 is the panel, which asks by
    // itself, and N2 the test view, which does not.
    ASSERT_NE(dynamic_cast<UINativeAds*>(n1), nullptr);
    ASSERT_NE(dynamic_cast<NativeAdsUnitTest*>(n2), nullptr);
    auto shown = [&] {
        return std::vector<bool>{n1->GetGameObject()->ActiveSelf(), n2->GetGameObject()->ActiveSelf()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    EXPECT_EQ(CachedTags(0), std::vector<int>{1}) << "a hidden panel has not asked";

    // An ASSERT inside a lambda leaves only the lambda, so a missing button is reported and the
    // test goes on. The frame after the press lets a newly shown view start and ask.
    auto press = [&](const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->Press();
        StepFrames(1, kDt);
    };
    press("ShowN1");
    EXPECT_EQ(shown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(HeldTag(n1), 1);
    press("ShowN2");
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
    press("HideN1");
    EXPECT_EQ(shown(), (std::vector<bool>{false, true}));
    press("HideN2");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    // N2 was shown but never fetched, so it still holds nothing.
    EXPECT_EQ(HeldTag(n2), -1);
    EXPECT_FALSE(HasErrors());
}

}  // namespace
