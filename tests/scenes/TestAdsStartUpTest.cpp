// The game's own loading scene under the SDK test mode (the app's --test-ads): the design's test switches
// are set by the scene's builder, consent is asked with the debug geography, the open-game ad is the ad
// network's test creative over the lobby and the lobby's banner is drawn; the store is the sandbox. Without
// the test mode the same start-up leaves every switch off and shows no ad.
#include <gtest/gtest.h>

#include "data/Services/DataGame.h"
#include "engine/assets/Assets.h"
#include "engine/core/SceneManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Consent/UMPManager.h"
#include "monetisation/IAP/IAPManager.h"
#include "monetisation/IAP/KeysPackageIAP.h"
#include "monetisation/IAP/PurchasingSdkStandIn.h"
#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"
#include "monetisation/Sdk/AdNetworkSdkStandIn.h"
#include "monetisation/Sdk/ConsentSdkStandIn.h"
#include "monetisation/Sdk/MediationSdkStandIn.h"
#include "monetisation/Sdk/NativeAdSdkStandIn.h"
#include "monetisation/Sdk/SdkTestMode.h"
#include "monetisation/Sdk/TestAdScreen.h"
#include "support/GameScenesFixture.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class TestAdsStartUpTest : public testing_support::GameScenesFixture {
protected:
    TestAdsStartUpTest() {
        IMediationSdk::SetCurrent(&mediation);
        IAdNetworkSdk::SetCurrent(&adNetwork);
        INativeAdSdk::SetCurrent(&nativeAds);
        IConsentSdk::SetCurrent(&consent);
        IPurchasingSdk::SetCurrent(&purchasing);
    }
    ~TestAdsStartUpTest() override {
        world_.reset();
        SdkTestMode::SetEnabled(false);
        // The test mode switched the shared settings asset's test switch on for the run.
        engine::Assets::Release(TirvaneNativeAdsSettings::kResourceName);
        IMediationSdk::SetCurrent(nullptr);
        IAdNetworkSdk::SetCurrent(nullptr);
        INativeAdSdk::SetCurrent(nullptr);
        IConsentSdk::SetCurrent(nullptr);
        IPurchasingSdk::SetCurrent(nullptr);
        IAPManager::m_StoreController = nullptr;
        IAPManager::m_StoreExtensionProvider = nullptr;
    }

    // Boots from the loading scene; the consent manager, which the lobby does not keep, is seen on the way.
    void Boot() {
        world().Scenes().LoadScene("Loading");
        StepFrames(1, kDt);
        ASSERT_NE(UMPManager::Instance(), nullptr);
        umpIsTest = UMPManager::Instance()->isTest;
        StepSeconds(12.0, kDt);
        ASSERT_TRUE(log().Contains(engine::LogLevel::Info, "ServicesBootstrap: All services registered."));
    }

    bool umpIsTest = false;
    MediationSdkStandIn mediation;
    AdNetworkSdkStandIn adNetwork;
    NativeAdSdkStandIn nativeAds;
    ConsentSdkStandIn consent;
    PurchasingSdkStandIn purchasing;
};

TEST_F(TestAdsStartUpTest, TheTestModeSetsTheDesignsSwitchesAndTheOpenGameAdIsATestCreative) {
    SdkTestMode::SetEnabled(true);
    Boot();
    EXPECT_TRUE(AdsManager::Instance()->isTest);
    EXPECT_TRUE(umpIsTest);
    ASSERT_NE(TirvaneNativeAdsManager::Instance(), nullptr);
    EXPECT_TRUE(TirvaneNativeAdsManager::Instance()->TirvaneNativeAdsSetting->isTest);
    ASSERT_FALSE(consent.updates.empty());
    ASSERT_TRUE(consent.updates.back().debugSettings.has_value());
    EXPECT_EQ(consent.updates.back().debugSettings->debugGeography, DebugGeography::EEA);
    EXPECT_EQ(consent.updates.back().debugSettings->testDeviceHashedIds.size(), 1u);

    // The loader found the ad network's test interstitial ready and showed it over the lobby.
    TestAdScreen* screen = TestAdScreen::Find();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsFullScreenShowing());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[AdNetwork] test interstitial shown"));
    EXPECT_NE(screen->ShownText().find("Ad network banner"), std::string::npos) << screen->ShownText();
    EXPECT_TRUE(screen->PressClose());
    StepFrames(2, kDt);
    EXPECT_FALSE(screen->IsFullScreenShowing());

    const Product* removeAds = IAPManager::GetProductById(KeysPackageIAP::remove_ads);
    ASSERT_NE(removeAds, nullptr);
    EXPECT_TRUE(removeAds->availableToPurchase);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "")) << "a clean start-up";
}

TEST_F(TestAdsStartUpTest, WithoutTheTestModeTheSwitchesStayOffAndNoAdShows) {
    Boot();
    EXPECT_FALSE(AdsManager::Instance()->isTest);
    EXPECT_FALSE(umpIsTest);
    EXPECT_FALSE(TirvaneNativeAdsManager::Instance()->TirvaneNativeAdsSetting->isTest);
    ASSERT_FALSE(consent.updates.empty());
    EXPECT_FALSE(consent.updates.back().debugSettings.has_value());
    EXPECT_EQ(TestAdScreen::Find(), nullptr);
    EXPECT_FALSE(IAPManager::IsInitialized());
}

}  // namespace
