/*
 * Drives the banner and panel ad views through an ad's life: taken from the unit's cache or
 * awaited from the ad SDK, shown, paid, refreshed, then given back or destroyed. A test stocks ads
 * under integer tags or delivers them to an open loader, steps frames so that the view starts and
 * its timers run, and then reads the view, the cache and the list of destroyed tags. The order
 * matters: a view asks for its ad in its first frame, so the ad, the settings and the panel's unit
 * must be in place before that step. Views and cache share one manager, so a cache refill can add
 * loaders beside those a view opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "NativeAdViewsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/NativeAds/BannerNativeAds.h"
#include "monetisation/NativeAds/UINativeAds.h"

namespace {

using engine::LogLevel;
using monet_test::ShownAd;
using monet_test::TagOf;

// A quarter second is exact in binary, so sums of steps carry no rounding error: twelve steps make
// exactly 3 s, which the time-out checks depend on.
constexpr float kDt = 0.25f;

class NativeAdViewsTest : public monet_test::NativeAdViewsFixture {
protected:
    // The banner gets no unit here; the tests stock unit 1 for it because that is the one it
    // requests without being told.
    BannerNativeAds* Banner() {
        return BannerNativeAds::CreateTemplate()->Instantiate<BannerNativeAds>(canvas->GetTransform());
    }
    // The unit is written after instantiation but before any frame is stepped. The view requests
    // in its first frame, so setting it later would come after the request had gone out.
    UINativeAds* Panel(int idNative) {
        auto* panel = UINativeAds::CreateTemplate()->Instantiate<UINativeAds>(canvas->GetTransform());
        panel->idNative = idNative;
        return panel;
    }
    // Gives -1 when the view holds no record, which no stocked tag equals, so one comparison tells
    // both whether an ad is held and which.
    static int HeldTag(const NativeAdsUnitBase* view) {
        return view->nativeAdsInfo ? TagOf(view->nativeAdsInfo->nativeAd.get()) : -1;
    }
    // Null means that the view holds nothing or that its ad is not a ShownAd. The pointer is
    // borrowed from the view's record and lasts only as long as the ad does.
    static ShownAd* HeldAd(const NativeAdsUnitBase* view) {
        return view->nativeAdsInfo ? dynamic_cast<ShownAd*>(view->nativeAdsInfo->nativeAd.get()) : nullptr;
    }
    // The extra frame lets the destruction complete, so that callers can check at once whether the
    // ad went back to the cache or was destroyed. The view pointer must not be used afterwards.
    void Drop(engine::Component* view) {
        engine::Destroy(view->GetGameObject());
        StepFrames(1, kDt);
    }
    // The format of the one "ad_impression" event, or empty.
    std::string ReportedFormat() const {
        // Anything but exactly one event gives an empty string, so an impression reported twice
        // fails the format check just as a missing one does.
        if (analytics.events.size() != 1 || analytics.events[0].name != "ad_impression") return {};
        for (const AnalyticsParameter& p : analytics.events[0].parameters)
            if (p.name == "ad_format") return std::get<std::string>(p.value);
        return {};
    }
};

// Each view takes its unit's ad when it starts, shows its assets and registers its parts in order; only
// the panel registers the call to action.
TEST_F(NativeAdViewsTest, AViewShowsItsUnitsAdAndRegistersItsParts) {
    // Unit 1 appears twice, for the banner and for a panel, which separates what depends on the
    // view type (registering the action) from what depends on the unit.
    struct Case {
        const char* name;
        bool banner;
        int unit;
        bool registersAction;
    };
    const Case cases[] = {
        {"banner", true, 1, false}, {"panel 0", false, 0, true}, {"panel 1", false, 1, true}};
    int tag = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping a view after one unpaid display returns its ad. Without this, the third case
        // would find tag 1 from the banner still in unit 1 next to its own tag 3, and the
        // empty-cache check would fail.
        manager->lstNativeAdsLoader_Cache[c.unit]->lstNativeAdInfo.clear();  // what the last case gave back
        ShownAd* ad = Stock(c.unit, ++tag);
        NativeAdsUnitBase* view = nullptr;
        // Both branches copy their parts into these references, so one set of checks serves two
        // view types that are read through their own class.
        engine::Ref<engine::Image> icon, choices;
        engine::Ref<engine::Text> headline, advertiser, action, star;
        if (c.banner) {
            BannerNativeAds* banner = Banner();
            view = banner;
            icon = banner->imgAdsIcon, choices = banner->imgAdsChoise, headline = banner->txtHeadline;
            advertiser = banner->txtAdsAdvertiser, action = banner->txtCallToAction, star = banner->txtStar;
        } else {
            UINativeAds* panel = Panel(c.unit);
            view = panel;
            icon = panel->imgAdsIcon, choices = panel->imgAdsChoise, headline = panel->txtHeadline;
            advertiser = panel->txtAdsAdvertiser, action = panel->txtCallToAction, star = panel->txtStar;
        }
        // Instantiating alone requests nothing; the ad is taken only in the frame stepped next.
        EXPECT_EQ(HeldTag(view), -1) << "it asks when it starts";
        StepFrames(1, kDt);

        ASSERT_EQ(HeldTag(view), tag);
        EXPECT_EQ(view->id, c.unit);
        EXPECT_TRUE(CachedTags(c.unit).empty());
        EXPECT_TRUE(view->nativeAdsInfo->showing);
        // The display count starts the give-back rule: an ad at 1 may return to the cache, an ad
        // at 2 may not.
        EXPECT_EQ(view->nativeAdsInfo->countTimesFillToUI, 1);
        // Exactly one listener, since a second subscription would report the same payment twice.
        EXPECT_EQ(ad->OnPaidEvent.ListenerCount(), 1);

        EXPECT_EQ(icon->sprite->Size(), (engine::Vector2{96, 96}));
        EXPECT_EQ(choices->sprite->Size(), (engine::Vector2{24, 24}));
        EXPECT_NE(icon->sprite, choices->sprite);
        EXPECT_EQ(headline->text, "Harbour Tackle");
        EXPECT_EQ(advertiser->text, "Tackle Co.");
        EXPECT_EQ(action->text, "INSTALL");
        EXPECT_EQ(star->text, "") << "the star line is not filled";

        // Compared as a whole vector, so the order of registration counts as well as its content.
        // The call to action comes last, and only for the panels.
        std::vector<std::string> expected = {"icon AdsIcon", "choices AdChoices", "headline Headline",
                                             "advertiser Advertiser"};
        if (c.registersAction) expected.push_back("action Text");
        EXPECT_EQ(ad->registered, expected);
        Drop(view);
    }
    EXPECT_FALSE(HasErrors());
}

TEST_F(NativeAdViewsTest, AnAdWithoutPicturesLeavesTheDesignPictures) {
    ShownAd* ad = Stock(1, 1);
    // The pictures are emptied before the first frame, because the view reads them when it takes
    // the ad.
    ad->icon = {};
    ad->choices = {};
    BannerNativeAds* banner = Banner();
    // Sprite pointers are compared instead of sizes, so even an equal-sized replacement would be
    // noticed.
    const engine::Sprite* iconBefore = banner->imgAdsIcon->sprite;
    const engine::Sprite* choicesBefore = banner->imgAdsChoise->sprite;
    StepFrames(1, kDt);
    ASSERT_EQ(HeldTag(banner), 1);
    EXPECT_EQ(banner->imgAdsIcon->sprite, iconBefore);
    EXPECT_EQ(banner->imgAdsChoise->sprite, choicesBefore);
    EXPECT_EQ(banner->txtHeadline->text, "Harbour Tackle");
}

// With an empty cache the view waits for the SDK; a later request that fails leaves the ad it shows.
TEST_F(NativeAdViewsTest, AnAdThatFillsLateIsShownWhenItArrivesAndAFailureKeepsIt) {
    BannerNativeAds* banner = Banner();
    StepFrames(1, kDt);
    // Stops the test before the index below if no request went out.
    ASSERT_EQ(nativeAds.loaders.size(), 1u);
    EXPECT_EQ(nativeAds.loaders[0].unit, "native-ad-unit-1");
    EXPECT_EQ(HeldTag(banner), -1);
    EXPECT_EQ(banner->txtHeadline->text, "");

    // In cache mode the request has no time-out, so the view simply stays empty until the ad is
    // delivered ten seconds later.
    StepSeconds(10, kDt);
    Deliver(5);
    EXPECT_EQ(HeldTag(banner), 5);
    EXPECT_EQ(banner->txtHeadline->text, "Harbour Tackle");

    banner->LoadAds();
    // Counted after LoadAds, so the comparison below shows that the failure itself starts no
    // further request.
    const size_t loaders = nativeAds.loaders.size();
    nativeAds.Fail();
    EXPECT_EQ(nativeAds.loaders.size(), loaders);
    EXPECT_EQ(HeldTag(banner), 5);
    EXPECT_EQ(banner->txtHeadline->text, "Harbour Tackle");
    EXPECT_TRUE(nativeAds.destroyed.empty());
}

// In real-time mode the time-out hands over the newest cached ad, and an ad arriving after it replaces
// that one, which is destroyed outright.
TEST_F(NativeAdViewsTest, InRealTimeModeALateAdReplacesTheOneShownAtTheTimeOut) {
    // Set before the view's first frame so that its request already runs in real-time mode, where
    // the stocked ad is held back until the time-out.
    Settings()->activeRequestRealTime = true;
    Stock(1, 1);
    BannerNativeAds* banner = Banner();
    StepFrames(1, kDt);
    EXPECT_EQ(HeldTag(banner), -1) << "a real-time request waits for the network";
    // Thirteen steps of 0.25 s. After twelve, the 3 s countdown stands at exactly zero, and it
    // fires only once it is below zero.
    StepSeconds(3.25, kDt);
    ASSERT_EQ(HeldTag(banner), 1);

    // Taking the cache's last ad made the cache ask for another: the view's request is the first loader.
    ASSERT_EQ(nativeAds.loaders.size(), 2u);
    // Index 0 picks the view's own request. Filling the other loader would answer the cache's
    // refill instead of replacing the shown ad.
    Deliver(2, 0);
    EXPECT_EQ(HeldTag(banner), 2);
    EXPECT_EQ(banner->nativeAdsInfo->countTimesFillToUI, 1);
    // Tag 1 had a single unpaid display and would have gone back to the cache if its view had been
    // destroyed; being replaced by a newer ad ends it instead.
    EXPECT_EQ(nativeAds.destroyed, std::vector<int>{1});
    EXPECT_TRUE(CachedTags(1).empty());
}

TEST_F(NativeAdViewsTest, AnAdThatArrivesAfterItsViewIsGoneGoesToTheCache) {
    BannerNativeAds* first = Banner();
    StepFrames(1, kDt);
    // The view goes while its request is still open, so the ad delivered next has no view to
    // receive it.
    Drop(first);
    Deliver(8);
    EXPECT_EQ(CachedTags(1), std::vector<int>{8});
    EXPECT_TRUE(nativeAds.destroyed.empty());
    // The ad was never displayed, so its count is still 0 and it keeps both of its displays; the
    // second view brings it to 1.
    EXPECT_EQ(manager->lstNativeAdsLoader_Cache[1]->lstNativeAdInfo[0]->countTimesFillToUI, 0);

    BannerNativeAds* second = Banner();
    StepFrames(1, kDt);
    EXPECT_EQ(HeldTag(second), 8);
    EXPECT_EQ(second->nativeAdsInfo->countTimesFillToUI, 1);
}

// A view destroyed after one display without a paid impression gives the ad back; the next view displays
// it a second time, and then it is spent.
TEST_F(NativeAdViewsTest, ADestroyedViewGivesItsAdBackForOneMoreDisplay) {
    // This pointer outlives the first view because ownership of the ad passes back to the cache.
    // It must not be followed after the second drop, which destroys the ad.
    ShownAd* ad = Stock(1, 3);
    BannerNativeAds* first = Banner();
    StepFrames(1, kDt);
    ASSERT_EQ(HeldTag(first), 3);
    Drop(first);

    ASSERT_EQ(CachedTags(1), std::vector<int>{3});
    // Refers to the record while the cache owns it, so it is read only before the second view
    // takes that record.
    const NativeAdsInfo& cached = *manager->lstNativeAdsLoader_Cache[1]->lstNativeAdInfo[0];
    EXPECT_FALSE(cached.showing);
    EXPECT_EQ(cached.countTimesFillToUI, 1);
    // The old view must have unsubscribed; otherwise a payment during the second display would
    // call into a destroyed view.
    EXPECT_EQ(ad->OnPaidEvent.ListenerCount(), 0);
    EXPECT_TRUE(nativeAds.destroyed.empty());

    BannerNativeAds* second = Banner();
    StepFrames(1, kDt);
    ASSERT_EQ(HeldTag(second), 3);
    // The count travels with the record: 1 from the first view plus 1 here makes 2, and the drop
    // below therefore destroys the ad.
    EXPECT_EQ(second->nativeAdsInfo->countTimesFillToUI, 2);
    Drop(second);
    EXPECT_TRUE(CachedTags(1).empty());
    EXPECT_EQ(nativeAds.destroyed, std::vector<int>{3});
}

// The paid event reports the ad value with the view's format, marks the record and lights the impression
// light; a view holding a paid ad destroys it when it goes.
TEST_F(NativeAdViewsTest, APaidImpressionIsReportedAsTheViewsRevenue) {
    struct Case {
        bool banner;
        int unit;
        const char* format;
    };
    // Test mode turns the status lights red when the view is enabled, which gives the colour
    // checks a known starting point.
    Settings()->isTest = true;
    for (const Case& c : {Case{true, 1, "nativebanner"}, Case{false, 0, "nativenormal"}}) {
        SCOPED_TRACE(c.format);
        // Both cases use tag 4 and expect exactly one event, one record and one destroyed ad, so
        // leftovers from the first would break the second.
        analytics.events.clear();
        attribution.records.clear();
        nativeAds.destroyed.clear();
        ShownAd* ad = Stock(c.unit, 4);
        // The cast gives the conditional expression a common type, as the two view pointers do not
        // convert to each other.
        NativeAdsUnitBase* view = c.banner ? static_cast<NativeAdsUnitBase*>(Banner()) : Panel(c.unit);
        StepFrames(1, kDt);
        ASSERT_EQ(HeldAd(view), ad);
        EXPECT_EQ(view->TirvaneNativeAdsStatus->impressionNotice->color, (engine::Color{1, 0, 0, 1}));

        // The amount is in millionths of the currency unit: 2,500,000 / 1,000,000 gives the 2.5
        // expected as revenue.
        ad->Pay(2500000);
        EXPECT_EQ(ReportedFormat(), c.format);
        ASSERT_EQ(attribution.records.size(), 1u);
        EXPECT_DOUBLE_EQ(attribution.records[0].data.eventRevenue, 2.5);
        EXPECT_TRUE(view->nativeAdsInfo->recordImpression);
        EXPECT_EQ(view->TirvaneNativeAdsStatus->impressionNotice->color, (engine::Color{0, 1, 0, 1}));
        // A payment changes only the impression light; the click light stays red.
        EXPECT_EQ(view->TirvaneNativeAdsStatus->ClickNotice->color, (engine::Color{1, 0, 0, 1}));
        EXPECT_FALSE(view->isRecordImpression) << "no refresh time, no refresh";
        EXPECT_TRUE(log().Contains(LogLevel::Error, "NativeAds: Impresstion" + std::to_string(c.unit)));

        // One display would normally send the ad back to the cache, but the recorded impression
        // outweighs the count and the ad is destroyed.
        Drop(view);
        EXPECT_EQ(nativeAds.destroyed, std::vector<int>{4});
        EXPECT_TRUE(CachedTags(c.unit).empty());
    }
}

TEST_F(NativeAdViewsTest, TheStatusLightsShowInTestModeOnly) {
    for (bool isTest : {false, true}) {
        SCOPED_TRACE(isTest);
        Settings()->isTest = isTest;
        BannerNativeAds* banner = Banner();
        ::TirvaneNativeAdsStatus* status = banner->TirvaneNativeAdsStatus.Get();
        EXPECT_EQ(status->GetGameObject()->ActiveSelf(), isTest);
        // Turns the light green first, so that a reset to red on the next enabling can be seen.
        // Outside test mode nothing resets it and it stays green.
        status->SetImpressionNotice(true);
        banner->GetGameObject()->SetActive(false);
        banner->GetGameObject()->SetActive(true);
        const engine::Color expected = isTest ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1};
        EXPECT_EQ(status->impressionNotice->color, expected)
            << "enabling again turns the lights off in test mode";
        Drop(banner);
    }
}

// A refresh armed by a paid impression is consumed by the first enabling after refreshTimeAfterImpression
// seconds of game time; the old ad stays until the new one arrives, and is then destroyed for good.
TEST_F(NativeAdViewsTest, AViewEnabledAgainAfterTheRefreshTimeAsksForANewAd) {
    ShownAd* first = Stock(1, 1);
    BannerNativeAds* banner = Banner();
    // Must be set before the payment, since the impression arms the refresh only if the time is
    // positive by then.
    banner->refreshTimeAfterImpression = 30;
    StepFrames(1, kDt);
    first->Pay(1000);
    EXPECT_TRUE(banner->isRecordImpression);
    EXPECT_FLOAT_EQ(banner->curTimeImpression, static_cast<float>(engine::Time::Now()));

    engine::GameObject* object = banner->GetGameObject();
    // The view is checked for a refresh only on being enabled, so hiding and showing it is what
    // triggers the check; game time runs on in between.
    object->SetActive(false);
    StepSeconds(10, kDt);
    // Taken after the wait, so that requests the empty cache made meanwhile are not mistaken for
    // one by the view.
    const size_t loaders = nativeAds.loaders.size();
    object->SetActive(true);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Check Refresh Ads: 10/30"));
    EXPECT_EQ(nativeAds.loaders.size(), loaders) << "too early: no request";
    EXPECT_TRUE(banner->isRecordImpression);
    EXPECT_EQ(HeldTag(banner), 1);

    object->SetActive(false);
    // The elapsed time counts from the payment, not from the last check: 10 + 21 = 31 s, which is
    // past 30.
    StepSeconds(21, kDt);
    object->SetActive(true);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Check Refresh Ads: 31/30"));
    EXPECT_FALSE(banner->isRecordImpression);
    EXPECT_FLOAT_EQ(banner->curTimeImpression, static_cast<float>(engine::Time::Now()));
    // Only an increase is required, because the empty cache may have opened loaders of its own
    // during the 21 s.
    ASSERT_GT(nativeAds.loaders.size(), loaders);
    EXPECT_EQ(nativeAds.loaders.back().unit, "native-ad-unit-1");
    EXPECT_EQ(HeldTag(banner), 1) << "kept until the new ad arrives";

    Deliver(2);
    EXPECT_EQ(HeldTag(banner), 2);
    EXPECT_EQ(nativeAds.destroyed, std::vector<int>{1});
    EXPECT_TRUE(CachedTags(1).empty());
}

TEST_F(NativeAdViewsTest, WithoutAPositiveRefreshTimeAViewNeverRefreshes) {
    for (int refresh : {-1, 0}) {
        SCOPED_TRACE(refresh);
        log().Clear();
        // Gives tags 9 and 10, so the two cases cannot be confused and neither tag equals the -1
        // of an empty view.
        ShownAd* ad = Stock(1, 10 + refresh);
        BannerNativeAds* banner = Banner();
        banner->refreshTimeAfterImpression = refresh;
        StepFrames(1, kDt);
        ad->Pay(1000);
        EXPECT_FALSE(banner->isRecordImpression);
        banner->GetGameObject()->SetActive(false);
        StepSeconds(120, kDt);
        // Again counted after the wait, leaving out requests by the cache; only enabling the view
        // lies between this and the comparison.
        const size_t loaders = nativeAds.loaders.size();
        banner->GetGameObject()->SetActive(true);
        EXPECT_EQ(nativeAds.loaders.size(), loaders);
        EXPECT_EQ(HeldTag(banner), 10 + refresh);
        EXPECT_FALSE(log().Contains("Check Refresh Ads"));
        Drop(banner);
    }
    // A view built directly, outside any template, shows the default: refreshing is off unless a
    // time is set.
    EXPECT_EQ(BannerNativeAds().refreshTimeAfterImpression, -1);
}

TEST_F(NativeAdViewsTest, AViewWithoutStatusLightsLogsItAndStillShowsAds) {
    Stock(1, 6);
    // Adding the component to a plain object skips the template that supplies the status lights.
    // The error is logged while it is being added, before any frame.
    auto* view = engine::GameObject::Create("Bare")->AddComponent<BannerNativeAds>();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "NativeAdsUnitBase: Bare has no TirvaneNativeAdsStatus"));
    StepFrames(1, kDt);
    EXPECT_EQ(HeldTag(view), 6);
}

}  // namespace
