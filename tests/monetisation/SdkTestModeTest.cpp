// The SDK stand-ins in their test mode, driven through the game's own ad managers: test creatives that
// load after a short wait, cover the screen until closed and pay their impressions; the native-ad test
// unit; and the sandbox store. Without the test mode the same stand-ins never fill.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "IAPFixture.h"
#include "MonetisationFixture.h"
#include "engine/assets/NextFrameQueue.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Toast/IToastService.h"
#include "monetisation/Ads/AdUnitSettings.h"
#include "monetisation/Ads/AdmobAdsManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/MaxAdsManager.h"
#include "monetisation/Ads/MaxKeys.h"
#include "monetisation/IAP/IAPManager.h"
#include "monetisation/IAP/KeysPackageIAP.h"
#include "monetisation/IAP/PurchasingSdkStandIn.h"
#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"
#include "monetisation/Sdk/AdNetworkSdkStandIn.h"
#include "monetisation/Sdk/MediationSdkStandIn.h"
#include "monetisation/Sdk/NativeAdSdkStandIn.h"
#include "monetisation/Sdk/SdkTestMode.h"
#include "monetisation/Sdk/TestAdScreen.h"

namespace monet_test {
namespace {

// A power of two, so summed frame times carry no rounding error; one second is exactly 64 frames.
constexpr float kDt = 1.0f / 64.0f;

// Fresh stand-ins of both ad SDKs in place of the build's, with the test mode on.
class SdkTestModeTest : public MonetisationFixture {
protected:
    // The members are already built when this body runs, so their addresses can be installed. It
    // must happen before a test creates a manager, because the managers subscribe to whichever SDK
    // is current.
    SdkTestModeTest() {
        SdkTestMode::SetEnabled(true);
        IMediationSdk::SetCurrent(&mediation);
        IAdNetworkSdk::SetCurrent(&adNetwork);
        DataGame::IsRemoveAds = false;
    }
    ~SdkTestModeTest() override {
        world_.reset();  // the managers unsubscribe from the stand-ins below
        SdkTestMode::SetEnabled(false);
        IMediationSdk::SetCurrent(nullptr);
        IAdNetworkSdk::SetCurrent(nullptr);
        DataGame::IsRemoveAds = false;
    }

    // Test mode and the current SDK must be settled before this call. It returns with the manager
    // initialised but its ads still loading, so callers wait kLoadSeconds before they expect one.
    MaxAdsManager* StartedMax() {
        MaxAdsManager* manager = MaxAdsManager::Instance();
        StepFrames(3, kDt);  // start, initialisation on the next frame
        return manager;
    }
    // Null until something has needed the screen, which the test without test mode relies on.
    // Other tests use the result directly after an ad has been requested.
    TestAdScreen* Screen() { return TestAdScreen::Find(); }
    // Without a format, events are matched by name alone. With one, the event must also carry an
    // equal ad_format, compared case-sensitively: "BANNER" from the mediation and "banner" from
    // the ad network are counted apart.
    int AnalyticsEvents(const std::string& name, const std::string& format = "") const {
        int n = 0;
        for (const auto& event : analytics.events) {
            if (event.name != name) continue;
            bool matches = format.empty();
            for (const AnalyticsParameter& p : event.parameters)
                if (p.name == "ad_format" && std::get<std::string>(p.value) == format) matches = true;
            n += matches;
        }
        return n;
    }

    // The managers in the world hold subscriptions to these two, which is why the destructor
    // resets the world before the members go.
    MediationSdkStandIn mediation;
    AdNetworkSdkStandIn adNetwork;
};

TEST_F(SdkTestModeTest, RewardedTestAdShowsAfterItsLoadAndPaysThroughTheFacadeWhenClosed) {
    MaxAdsManager* max = StartedMax();
    AdsManager* ads = AdsManager::Instance();
    ads->isTest = false;  // the creative itself, not the facade's switch
    int paid = 0;
    // A request without a ready ad is dropped, not queued. Two requests are made in this test, yet
    // paid ends at 1.
    ads->ShowReward([&] { ++paid; }, "unlock_rod");
    EXPECT_EQ(paid, 0) << "no ad has loaded yet";

    // The extra 0.1 s is a margin of about six frames over the load time, so the check does not
    // hang on a single frame.
    StepSeconds(TestAdScreen::kLoadSeconds + 0.1, kDt);
    ASSERT_TRUE(mediation.IsRewardedAdReady(MaxKeys::rewardedID));
    ads->ShowReward([&] { ++paid; }, "unlock_rod");
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->IsFullScreenShowing());
    EXPECT_NE(Screen()->ShownText().find("Rewarded video"), std::string::npos) << Screen()->ShownText();
    EXPECT_TRUE(max->adsIsShowing);
    StepFrames(2, kDt);
    EXPECT_EQ(AnalyticsEvents("ad_impression", "REWARDED"), 1);
    ASSERT_EQ(attribution.records.size(), 1u);
    EXPECT_EQ(attribution.records[0].data.monetizationNetwork, MediationSdkStandIn::kTestNetwork);

    // Not closable at first; closing pays at the end of that frame and sends the placement's event.
    StepSeconds(TestAdScreen::kCloseDelaySeconds - 0.5, kDt);
    // The two frames above add about 0.03 s, so roughly 0.47 s of the close delay is left and the
    // press is refused. The next 0.6 s carry it past the delay.
    EXPECT_FALSE(Screen()->PressClose());
    StepSeconds(0.6, kDt);
    EXPECT_TRUE(Screen()->PressClose());
    EXPECT_FALSE(Screen()->IsFullScreenShowing());
    EXPECT_EQ(paid, 0);
    StepFrames(1, kDt);
    EXPECT_EQ(paid, 1);
    // The event name is "reward_" followed by the placement passed to ShowReward.
    EXPECT_EQ(AnalyticsEvents("reward_unlock_rod"), 1);
    EXPECT_FALSE(ads->allowShowInter) << "a rewarded close restarts the cool-down";
    // The next one loads.
    EXPECT_FALSE(mediation.IsRewardedAdReady(MaxKeys::rewardedID));
    // A shown ad is used up, so readiness drops on closing and returns after another full load
    // time.
    StepSeconds(TestAdScreen::kLoadSeconds + 0.1, kDt);
    EXPECT_TRUE(mediation.IsRewardedAdReady(MaxKeys::rewardedID));
}

TEST_F(SdkTestModeTest, InterstitialCompletesOnCloseOnlyAndAnotherFullScreenAdCannotShowOverIt) {
    MaxAdsManager* max = StartedMax();
    StepSeconds(TestAdScreen::kLoadSeconds + 0.1, kDt);
    int closed = 0;
    // The manager keeps one completion for the ad on screen, and a later request overwrites it.
    max->ShowInterstitialAds([&] { ++closed; });
    ASSERT_TRUE(Screen()->IsFullScreenShowing());
    StepSeconds(TestAdScreen::kCloseDelaySeconds + 0.1, kDt);
    // The creative is closable by now, yet the completion waits for the close itself.
    EXPECT_EQ(closed, 0);

    // A rewarded ad asked for meanwhile fails to display: nothing is drawn over the interstitial.
    int failed = 0;
    // The mediation does have a rewarded ad loaded, so the failure comes from the interstitial
    // that already covers the screen, not from a lack of fill.
    max->ShowRewardedAds([] {}, [&] { ++failed; });
    StepFrames(2, kDt);
    EXPECT_EQ(failed, 1);

    ASSERT_TRUE(Screen()->PressClose());
    StepFrames(1, kDt);
    EXPECT_EQ(closed, 0) << "the rewarded request replaced the stored completion, as the manager does";
    EXPECT_EQ(AnalyticsEvents("ad_impression", "INTER"), 1);
    StepSeconds(TestAdScreen::kLoadSeconds + 0.1, kDt);
    // A second round without a competing request shows that the completion does arrive when
    // nothing has replaced it.
    max->ShowInterstitialAds([&] { ++closed; });
    StepSeconds(TestAdScreen::kCloseDelaySeconds + 0.1, kDt);
    ASSERT_TRUE(Screen()->PressClose());
    StepFrames(1, kDt);
    EXPECT_EQ(closed, 1);
}

TEST_F(SdkTestModeTest, BannerAndMediumRectangleAreDrawnOnceLoadedAndPayEachTimeTheyComeIntoView) {
    MaxAdsManager* max = StartedMax();
    // The request is remembered: the banner appears when its load ends, with no second call.
    max->ShowBanner();  // asked before the banner has loaded
    EXPECT_FALSE(Screen()->IsBannerShown(MaxKeys::bannerID));
    StepSeconds(TestAdScreen::kLoadSeconds + 0.1, kDt);
    EXPECT_TRUE(Screen()->IsBannerShown(MaxKeys::bannerID));
    StepFrames(1, kDt);
    EXPECT_EQ(AnalyticsEvents("ad_impression", "BANNER"), 1);

    max->HideBanner();
    EXPECT_FALSE(Screen()->IsBannerShown(MaxKeys::bannerID));
    max->ShowBanner();
    max->ShowBanner();  // already in view: no second impression
    StepFrames(2, kDt);
    // One impression from the first view and one from the return after HideBanner make two; the
    // repeated ShowBanner adds none.
    EXPECT_EQ(AnalyticsEvents("ad_impression", "BANNER"), 2);

    max->ShowMRec();
    EXPECT_TRUE(Screen()->IsMRecShown(MaxKeys::mRecID));
    max->UpdateRectPosition(10, 20);  // moved, not shown again
    StepFrames(2, kDt);
    EXPECT_EQ(AnalyticsEvents("ad_impression", "MREC"), 1);
    max->HideMRec();
    EXPECT_FALSE(Screen()->IsMRecShown(MaxKeys::mRecID));
}

// A full-screen creative covers the whole screen, the banner and the medium rectangle too, and its card fits
// a square screen: drawn on a headless display of 540 x 540, the banner's strip and the screen's top and
// bottom edges show the backdrop.
TEST_F(SdkTestModeTest, AFullScreenCreativeCoversTheBannerAndItsCardFitsASquareScreen) {
    // Created before the ads so that they lay out for the square size, and kept alive to the end
    // because the pixels are read from it.
    const std::unique_ptr<engine::Display> display =
        engine::Display::Create(world(), {.headless = true, .width = 540, .height = 540});
    MaxAdsManager* max = StartedMax();
    max->ShowBanner();
    max->ShowMRec();
    max->UpdateRectPosition(20, 200);  // down to the banner
    StepSeconds(TestAdScreen::kLoadSeconds + 0.1, kDt);
    ASSERT_TRUE(Screen()->IsBannerShown(MaxKeys::bannerID));
    max->ShowInterstitialAds([] {});
    ASSERT_TRUE(Screen()->IsFullScreenShowing());
    // Pixels come from the last drawn frame, so one must be drawn after the creative appears.
    StepFrames(1, kDt);
    engine::PixelBuffer frame(display->Width(), display->Height());
    ASSERT_TRUE(display->ReadPixels(frame));
    // Accepts a range of dark colours instead of one exact value, so small shade differences do
    // not matter while a light card or banner fails.
    auto backdrop = [&](int x, int y) {
        const engine::Rgba8 p = frame.At(x, y);
        return p.r < 40 && p.g < 40 && p.b < 60;
    };
    // Left, middle and right of the 540 pixel width, each tested one pixel inside the top and
    // bottom edges.
    for (int x : {10, 270, 530}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(backdrop(x, 1)) << "the card reaches the top edge";
        EXPECT_TRUE(backdrop(x, 538)) << "the banner or the card shows at the bottom edge";
    }
    EXPECT_TRUE(backdrop(30, 470)) << "the banner's strip shows over the creative";
}

TEST_F(SdkTestModeTest, AdNetworkAppOpenAdAndBannerRunThroughTheManagersCallbacks) {
    AdmobAdsManager* admob = AdmobAdsManager::Instance();
    StepFrames(3, kDt);
    StepSeconds(TestAdScreen::kLoadSeconds + 0.1, kDt);
    ASSERT_TRUE(admob->HasAppOpenAd());
    ASSERT_TRUE(admob->HasInterNoVideo());

    // Optional, so a callback that never came can be told from one that reported false.
    std::optional<bool> completed;
    // Set before the ad is shown, since the manager reports the result through this member when
    // the ad closes.
    admob->OnComplete = [&](bool value) { completed = value; };
    admob->ShowAppOpenAds();
    ASSERT_TRUE(Screen()->IsFullScreenShowing());
    EXPECT_NE(Screen()->ShownText().find("App-open ad"), std::string::npos) << Screen()->ShownText();
    StepFrames(2, kDt);
    EXPECT_EQ(AnalyticsEvents("ad_impression", "appopen"), 1);
    StepSeconds(TestAdScreen::kCloseDelaySeconds + 0.1, kDt);
    ASSERT_TRUE(Screen()->PressClose());
    StepFrames(1, kDt);
    EXPECT_EQ(completed, std::optional<bool>(true));
    StepSeconds(TestAdScreen::kLoadSeconds + 0.1, kDt);
    EXPECT_TRUE(admob->HasAppOpenAd()) << "the next one loads after the close";

    admob->LoadBanner();
    // A second load while a banner view exists must not create another one; the single impression
    // below confirms it.
    admob->LoadBanner();  // one view
    StepSeconds(TestAdScreen::kLoadSeconds + 0.1, kDt);
    EXPECT_NE(Screen()->ShownText().find("Ad network banner"), std::string::npos);
    EXPECT_EQ(AnalyticsEvents("ad_impression", "banner"), 1);
    admob->DestroyBannerView();
    // The text is gone without a frame being stepped, so the view is removed inside
    // DestroyBannerView.
    EXPECT_EQ(Screen()->ShownText().find("Ad network banner"), std::string::npos);
}

TEST_F(SdkTestModeTest, WithoutTheTestModeNothingFillsAndNothingIsDrawn) {
    // The fixture has already turned the mode on, so it goes off before the managers exist and
    // make their first requests.
    SdkTestMode::SetEnabled(false);
    MaxAdsManager* max = StartedMax();
    AdmobAdsManager* admob = AdmobAdsManager::Instance();
    StepFrames(3, kDt);
    StepSeconds(TestAdScreen::kLoadSeconds + 0.5, kDt);
    EXPECT_FALSE(mediation.IsInterstitialReady(MaxKeys::interstitialID));
    EXPECT_FALSE(mediation.IsRewardedAdReady(MaxKeys::rewardedID));
    // Shows that the load was tried and its failure came back to the manager; without it, the
    // missing ads could also mean that nothing was requested.
    EXPECT_GE(max->retryAttemptInterstitial, 1);
    EXPECT_FALSE(admob->HasAppOpenAd());
    max->ShowBanner();
    admob->LoadBanner();
    StepSeconds(TestAdScreen::kLoadSeconds + 0.5, kDt);
    // Even the banner requests must not create the test screen object.
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(SdkTestModeTest, FacadeTestSwitchPaysAtOnceWithoutAnAdOrAnEventAndSaysSo) {
    // Records messages instead of drawing them. The locator is given the address of this local
    // object, so it is unregistered before the test ends.
    struct Toasts : IToastService {
        std::vector<std::string> shown;
        void Show(const std::string& message, float) override { shown.push_back(message); }
    } toasts;
    ServiceLocator::Register<IToastService>(&toasts);
    StartedMax();
    // An ad is ready by now, so the fact that none is shown comes from the isTest switch and not
    // from an empty stock.
    StepSeconds(TestAdScreen::kLoadSeconds + 0.1, kDt);
    AdsManager* ads = AdsManager::Instance();
    ads->isTest = true;
    int paid = 0;
    ads->ShowReward([&] { ++paid; }, "daily_reward");
    ServiceLocator::Unregister<IToastService>();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(toasts.shown,
              std::vector<std::string>{engine::Localization::GetTranslation(AdsManager::kTestRewardToast)});
    EXPECT_FALSE(Screen()->IsFullScreenShowing());
    StepFrames(2, kDt);
    // A reward granted by the switch must not be counted as an ad that was watched, so no
    // placement event goes out even after further frames.
    EXPECT_EQ(AnalyticsEvents("reward_daily_reward"), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "AdsManager: test mode: reward_daily_reward is paid at once, without an ad"));
}

// The native-ad stand-in fills the network's sample unit only, as the real network's test mode does.
class NativeTestModeTest : public MonetisationFixture {
protected:
    NativeTestModeTest() {
        SdkTestMode::SetEnabled(true);
        INativeAdSdk::SetCurrent(&standIn);
    }
    ~NativeTestModeTest() override {
        world_.reset();
        SdkTestMode::SetEnabled(false);
        INativeAdSdk::SetCurrent(nullptr);
    }
    NativeAdSdkStandIn standIn;
};

TEST_F(NativeTestModeTest, TheTestUnitLoadsATestAdWithItsAssetsAndPaysOnceShown) {
    // The id is read from the settings asset, so the test keeps working when the sample unit is
    // changed there. An empty id would make the rest pointless, hence the ASSERT.
    const std::string testUnit = AdUnitSettings::Load()->adNetwork.nativeTestID;
    ASSERT_FALSE(testUnit.empty());
    TestAdScreen::Get();  // the timer host, as the first load would make it

    // Both results are declared before the loaders, so they outlive the callbacks that capture
    // them by reference. Ownership of the ad moves in here through the callback.
    std::unique_ptr<INativeAd> loaded;
    std::optional<std::string> failed;
    std::unique_ptr<INativeAdLoader> loader = standIn.CreateLoader(testUnit);
    loader->OnNativeAdLoaded = [&](std::unique_ptr<INativeAd> ad) { loaded = std::move(ad); };
    loader->LoadAd(AdRequest{});
    std::unique_ptr<INativeAdLoader> other = standIn.CreateLoader("native-ad-unit-0");
    other->OnAdFailedToLoad = [&](const std::string& error) { failed = error; };
    other->LoadAd(AdRequest{});
    // Two frames are enough for the refusal to arrive but far less than the load time, so the
    // failure is already known while the good unit is still loading.
    StepFrames(2, kDt);
    EXPECT_TRUE(failed.has_value()) << "only the sample unit fills";
    EXPECT_EQ(loaded, nullptr);
    StepSeconds(TestAdScreen::kLoadSeconds + 0.1, kDt);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->GetIconTexture(), nullptr);
    EXPECT_GT(loaded->GetIconTexture()->Width(), 0);
    EXPECT_NE(loaded->GetAdChoicesLogoTexture(), nullptr);
    EXPECT_EQ(loaded->GetHeadlineText(), NativeAdSdkStandIn::kTestHeadline);
    EXPECT_EQ(loaded->GetAdvertiserText(), NativeAdSdkStandIn::kTestBody);
    EXPECT_EQ(loaded->GetCallToActionText(), NativeAdSdkStandIn::kTestCallToAction);

    int paid = 0;
    // The amount is checked inside the listener, which alone would pass if the event never fired;
    // the count at the end covers that.
    loaded->OnPaidEvent.AddListener([&](INativeAd*, const AdValueEventArgs& e) {
        ++paid;
        EXPECT_EQ(e.AdValue.Value, NativeAdSdkStandIn::kTestImpressionValue);
    });
    // Registering the headline object is what makes the ad count as shown. It is done twice
    // because a view may register again, and the impression must still be paid once.
    engine::GameObject* headline = engine::GameObject::Create("Headline");
    EXPECT_TRUE(loaded->RegisterHeadlineTextGameObject(headline));
    EXPECT_TRUE(loaded->RegisterHeadlineTextGameObject(headline));
    StepFrames(2, kDt);
    EXPECT_EQ(paid, 1);
}

// No frame is stepped, so the switch is already applied when the component has been added. From
// then on the requested id is replaced by the sample unit, whatever id was passed in.
TEST_F(NativeTestModeTest, TheTestModeTurnsThePackagesSwitchOnSoRequestsUseTheTestUnit) {
    auto* manager =
        engine::GameObject::Create("TirvaneNativeAdsManager")->AddComponent<TirvaneNativeAdsManager>();
    ASSERT_NE(manager->TirvaneNativeAdsSetting, nullptr);
    EXPECT_TRUE(manager->TirvaneNativeAdsSetting->isTest);
    EXPECT_EQ(manager->RequestIdentifier("native-ad-unit-1"), AdUnitSettings::Load()->adNetwork.nativeTestID);
}

TEST_F(NativeTestModeTest, WithoutTheTestModeThePackageKeepsItsDesignTimeSwitch) {
    // Turned off before the component is added, because the package's switch takes the mode over
    // at that moment. With it off, the requested id passes through unchanged.
    SdkTestMode::SetEnabled(false);
    auto* manager =
        engine::GameObject::Create("TirvaneNativeAdsManager")->AddComponent<TirvaneNativeAdsManager>();
    ASSERT_NE(manager->TirvaneNativeAdsSetting, nullptr);
    EXPECT_FALSE(manager->TirvaneNativeAdsSetting->isTest);
    EXPECT_EQ(manager->RequestIdentifier("native-ad-unit-1"), "native-ad-unit-1");
}

// The purchasing stand-in as a sandbox store behind the game's purchase manager.
class SandboxStoreTest : public IAPFixture {
protected:
    // The sandbox must be current before StartManager, which initialises the store through it.
    SandboxStoreTest() {
        SdkTestMode::SetEnabled(true);
        IPurchasingSdk::SetCurrent(&sandbox);
    }
    ~SandboxStoreTest() override {
        SdkTestMode::SetEnabled(false);
        // The purchase manager's store handles are static and came from the sandbox, which is
        // destroyed right after this body.
        IAPManager::m_StoreController = nullptr;
        IAPManager::m_StoreExtensionProvider = nullptr;
    }
    PurchasingSdkStandIn sandbox;
};

TEST_F(SandboxStoreTest, RemoveAdsHasAPriceAPurchaseWaitsForItsConfirmationAndRestoreRedeliversIt) {
    StartManager(false);
    StepFrames(2, kDt);
    ASSERT_TRUE(IAPManager::IsInitialized());
    // The pointer is kept for the whole test and read again after the purchase, so it must refer
    // to the store's own entry, whose hasReceipt then changes in place.
    const Product* product = IAPManager::GetProductById(KeysPackageIAP::remove_ads);
    ASSERT_NE(product, nullptr);
    ASSERT_TRUE(product->metadata.has_value());
    EXPECT_DOUBLE_EQ(product->metadata->localizedPrice, PurchasingSdkStandIn::kTestPrice);
    EXPECT_EQ(product->metadata->isoCurrencyCode, "USD");
    EXPECT_TRUE(product->availableToPurchase);
    EXPECT_FALSE(product->hasReceipt);

    // Restore before a purchase: no receipt.
    IAPManager::OnRestore.Invoke();
    StepFrames(5, kDt);
    // Restoring still runs without a receipt but grants nothing.
    EXPECT_EQ(removedAdsEvents, 0);

    // Cancelled at the confirmation: the failure callback.
    int bought = 0, failedBuys = 0;
    manager->BuyProductID(
        KeysPackageIAP::remove_ads, [&] { ++bought; }, [&] { ++failedBuys; });
    // The dialog is open as soon as BuyProductID returns. The first half of the condition guards
    // against the screen object not having been created.
    ASSERT_TRUE(TestAdScreen::Find() && TestAdScreen::Find()->IsPurchaseDialogShowing());
    EXPECT_NE(TestAdScreen::Find()->ShownText().find("$4.99"), std::string::npos);
    EXPECT_EQ(bought + failedBuys, 0) << "nothing happens before the answer";
    ASSERT_TRUE(TestAdScreen::Find()->PressPurchase(false));
    // The answer is delivered inside PressPurchase, so the counters can be read without stepping a
    // frame. A refusal leaves no receipt.
    EXPECT_EQ(failedBuys, 1);
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(product->hasReceipt);

    // Bought: the success callback, the receipt, the purchase event.
    manager->BuyProductID(
        KeysPackageIAP::remove_ads, [&] { ++bought; }, [&] { ++failedBuys; });
    ASSERT_TRUE(TestAdScreen::Find()->PressPurchase(true));
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(product->hasReceipt);
    ASSERT_FALSE(attribution.events.empty());
    // The purchase event is the last one recorded, and its revenue is sent as text, hence the
    // comparison with a string.
    EXPECT_EQ(attribution.events.back().name, "af_purchase");
    EXPECT_EQ(attribution.events.back().values.at("af_revenue"), "4.99");

    // Restore now finds the receipt and grants the entitlement again.
    const int before = removedAdsEvents;
    IAPManager::OnRestore.Invoke();
    StepFrames(5, kDt);
    EXPECT_EQ(removedAdsEvents, before + 1);
    EXPECT_TRUE(DataGame::IsRemoveAds);
}

TEST_F(SandboxStoreTest, WithoutTheTestModeTheStoreStaysUnavailable) {
    // Turned off before the manager starts, so the store's initialisation meets an unavailable
    // sandbox.
    SdkTestMode::SetEnabled(false);
    StartManager(false);
    StepFrames(2, kDt);
    EXPECT_FALSE(IAPManager::IsInitialized());
    int failedBuys = 0;
    manager->BuyProductID(
        KeysPackageIAP::remove_ads, [] {}, [&] { ++failedBuys; });
    // An uninitialised store fails the purchase within the call, with no dialog to answer, so a
    // waiting caller still gets its callback.
    EXPECT_EQ(failedBuys, 1);
    EXPECT_EQ(TestAdScreen::Find(), nullptr);
}

}  // namespace
}  // namespace monet_test
