/*
 * Keeps process-wide state from passing between monetisation tests. Construction copies the
 * RemoteConfig values, points the static SDK and clock slots at objects the fixture owns and
 * answers the consent question with yes; destruction undoes this once the world is gone. Derived
 * fixtures build their managers and views in their own constructors, which run after this one, so
 * that code finds the fakes in place.
 */
#pragma once
// A headless world whose SDKs are the fakes or fresh stand-ins, with RemoteConfig at its defaults, a
// manual wall clock and the native-ad settings asset reloaded for each test.
#include <memory>

#include "FakeSdks.h"
#include "engine/assets/Assets.h"
#include "engine/time/WallClock.h"
#include "monetisation/Consent/AdConsent.h"
#include "monetisation/NativeAds/TirvaneNativeAdsSettings.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"
#include "monetisation/Sdk/AttributionSdkStandIn.h"
#include "monetisation/Sdk/SocialSdkStandIn.h"
#include "support/WorldFixture.h"

namespace monet_test {

// Every RemoteConfig value, so a test can restore them all.
struct RemoteConfigValues {
    // The initialisers run when the object is built, so each member copies the static's value at
    // that moment and is not a fixed default. If camp_time_inter holds 30 then and a test sets it
    // to 5, Restore() brings back 30.
    int camp_time_inter = RemoteConfig::camp_time_inter;
    int camp_time_inter_trigger = RemoteConfig::camp_time_inter_trigger;
    int camp_time_inter_trigger_D0_S2 = RemoteConfig::camp_time_inter_trigger_D0_S2;
    int camp_time_inter_trigger_D1 = RemoteConfig::camp_time_inter_trigger_D1;
    int camp_time_popup_reward_rod = RemoteConfig::camp_time_popup_reward_rod;
    int show_popup_try_rod_when_catch_fail_at = RemoteConfig::show_popup_try_rod_when_catch_fail_at;
    int time_auto_inter = RemoteConfig::time_auto_inter;
    int time_auto_inter_1 = RemoteConfig::time_auto_inter_1;
    bool enable_banner_or_native = RemoteConfig::enable_banner_or_native;
    bool enable_banner_admob_or_max = RemoteConfig::enable_banner_admob_or_max;
    bool enable_mrec_or_native = RemoteConfig::enable_mrec_or_native;
    bool enable_inter_or_appopen = RemoteConfig::enable_inter_or_appopen;
    bool enable_popup_native = RemoteConfig::enable_popup_native;
    float origin_price_localize_remove_ads = RemoteConfig::origin_price_localize_remove_ads;
    bool open_game = RemoteConfig::open_game;
    bool IsFetchRemoteComplete = RemoteConfig::IsFetchRemoteComplete;

    // Pairs with the initialisers above: a value added to only one of the two lists would not be
    // put back after a test.
    void Restore() const {
        RemoteConfig::camp_time_inter = camp_time_inter;
        RemoteConfig::camp_time_inter_trigger = camp_time_inter_trigger;
        RemoteConfig::camp_time_inter_trigger_D0_S2 = camp_time_inter_trigger_D0_S2;
        RemoteConfig::camp_time_inter_trigger_D1 = camp_time_inter_trigger_D1;
        RemoteConfig::camp_time_popup_reward_rod = camp_time_popup_reward_rod;
        RemoteConfig::show_popup_try_rod_when_catch_fail_at = show_popup_try_rod_when_catch_fail_at;
        RemoteConfig::time_auto_inter = time_auto_inter;
        RemoteConfig::time_auto_inter_1 = time_auto_inter_1;
        RemoteConfig::enable_banner_or_native = enable_banner_or_native;
        RemoteConfig::enable_banner_admob_or_max = enable_banner_admob_or_max;
        RemoteConfig::enable_mrec_or_native = enable_mrec_or_native;
        RemoteConfig::enable_inter_or_appopen = enable_inter_or_appopen;
        RemoteConfig::enable_popup_native = enable_popup_native;
        RemoteConfig::origin_price_localize_remove_ads = origin_price_localize_remove_ads;
        RemoteConfig::open_game = open_game;
        RemoteConfig::IsFetchRemoteComplete = IsFetchRemoteComplete;
    }
};

class MonetisationFixture : public testing_support::WorldFixture {
protected:
    MonetisationFixture() {
        IAnalyticsSdk::SetCurrent(&analytics);
        IConsentSdk::SetCurrent(&consent);
        INativeAdSdk::SetCurrent(&nativeAds);
        IAttributionSdk::SetCurrent(&attribution);
        ISocialSdk::SetCurrent(&social);
        engine::WallClock::SetCurrent(&clock);
        // Drops any copy loaded earlier, because tests set flags such as isTest on the shared
        // object and they would otherwise carry over.
        engine::Assets::Release(TirvaneNativeAdsSettings::kResourceName);
        AdConsent::SetAnswer(true);  // the consent tests start from an unknown answer themselves
    }
    ~MonetisationFixture() override {
        world_.reset();  // the components go first: they hold loaders of the fakes below
        defaults.Restore();
        engine::Assets::Release(TirvaneNativeAdsSettings::kResourceName);
        // The slots were given addresses of members, which die right after this body, so they are
        // cleared while those objects still exist.
        engine::WallClock::SetCurrent(nullptr);
        IAnalyticsSdk::SetCurrent(nullptr);
        IConsentSdk::SetCurrent(nullptr);
        INativeAdSdk::SetCurrent(nullptr);
        IAttributionSdk::SetCurrent(nullptr);
        ISocialSdk::SetCurrent(nullptr);
        AdConsent::Reset();
    }

    // The shared settings asset the package and the remote configuration use.
    std::shared_ptr<TirvaneNativeAdsSettings> Settings() { return TirvaneNativeAdsSettings::Load(); }

    // Declared first and initialised before the constructor body, so the snapshot precedes any
    // change made by a derived fixture or a test.
    const RemoteConfigValues defaults;
    FakeAnalytics analytics;
    FakeConsent consent;
    FakeNativeAdSdk nativeAds;
    AttributionSdkStandIn attribution;
    SocialSdkStandIn social;
    // A fixed start keeps results independent of the machine's date. The same 420 goes to the
    // instant and to the clock, so change both together.
    engine::ManualWallClock clock{engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0, 0, 420), 420};
};

}  // namespace monet_test
