// The ad SDKs wait for the consent check: nothing is started or loaded while its answer is unknown, and
// nothing ever is when it refuses.
#include "monetisation/Consent/AdConsent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "AdSdkFixture.h"
#include "engine/core/GameObject.h"
#include "monetisation/Consent/UMPManager.h"
#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"

namespace {

using engine::LogLevel;
constexpr float kDt = 1.0f / 64.0f;

class AdConsentTest : public monet_test::AdSdkFixture {
protected:
    AdConsentTest() {
        AdConsent::Reset();  // as at launch
        max = MaxAdsManager::Instance();
        admob = AdmobAdsManager::Instance();
        natives = engine::GameObject::Create("Natives")->AddComponent<TirvaneNativeAdsManager>();
        engine::GameObject::Create("UMPManager")->AddComponent<UMPManager>();
    }

    // What the ad SDKs have been asked for so far.
    int AdRequests() {
        int loads = 0;
        for (const auto& loader : nativeAds.loaders) loads += loader.loads;
        return mediation.Count("init") + adNetwork.initCalls + static_cast<int>(adNetwork.banners.size()) +
               static_cast<int>(nativeAds.loaders.size()) + loads;
    }
    // A native request as a view makes it; true when it yielded a record.
    std::optional<bool> RequestNative() {
        std::optional<bool> got;
        natives->RequestNativeAdsByUnit(
            0, TirvaneNativeAdsManager::NativeAdsCallback(
                   [&got](std::unique_ptr<NativeAdsInfo> record) { got = record != nullptr; }));
        return got;
    }
    // Everything that could ask for an ad, while the answer is unknown or refused.
    void TryEverything() {
        admob->LoadBanner();
        EXPECT_EQ(RequestNative(), std::optional<bool>(false));
        StepSeconds(30, kDt);  // past every native refill check
    }

    MaxAdsManager* max = nullptr;
    AdmobAdsManager* admob = nullptr;
    TirvaneNativeAdsManager* natives = nullptr;
};

TEST_F(AdConsentTest, NoAdSdkStartsOrLoadsUntilConsentSaysAdsMayBeRequested) {
    StepSeconds(1, kDt);
    ASSERT_EQ(consent.updates.size(), 1u);  // the check is asked, not yet answered
    EXPECT_FALSE(AdConsent::IsKnown());
    TryEverything();
    EXPECT_EQ(AdRequests(), 0);
    EXPECT_FALSE(adNetwork.pendingInit);

    consent.canRequestAds = true;
    consent.AnswerUpdate(std::nullopt);
    consent.AnswerForm(std::nullopt);
    EXPECT_TRUE(AdConsent::CanRequestAds());
    StepFrames(1, kDt);
    EXPECT_EQ(mediation.Count("init"), 1);
    EXPECT_EQ(adNetwork.initCalls, 1);
    adNetwork.AnswerInit();
    EXPECT_EQ(adNetwork.appOpenUnits.size(), 1u);
    admob->LoadBanner();
    EXPECT_EQ(adNetwork.banners.size(), 1u);
}

struct RefusalCase {
    const char* name;
    std::optional<std::string> updateError;
    bool canRequestAds;
    bool adsStart;
};

class ConsentAnswerTest : public AdConsentTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ConsentAnswerTest, TheAnswerDecidesWhetherAnyAdIsEverRequested) {
    const RefusalCase& c = GetParam();
    StepSeconds(1, kDt);
    consent.canRequestAds = c.canRequestAds;
    consent.AnswerUpdate(c.updateError);
    if (!c.updateError) consent.AnswerForm(std::nullopt);
    StepFrames(1, kDt);
    if (c.adsStart) {
        EXPECT_EQ(mediation.Count("init"), 1);
        EXPECT_EQ(adNetwork.initCalls, 1);
        return;
    }
    TryEverything();
    EXPECT_EQ(AdRequests(), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "MaxAdsManager: ads may not be requested"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "AdmobAdsManager: ads may not be requested"));
    // The facade's requests find nothing to show and run their refusals as they do without an ad.
    mediation.calls.clear();
    max->ShowInterstitialAds(nullptr);
    max->ShowRewardedAds(nullptr, nullptr);
    admob->ShowInterNoVideo();
    StepSeconds(5, kDt);
    for (const std::string& call : mediation.calls)
        EXPECT_EQ(call.rfind("load", 0), std::string::npos) << call;
    EXPECT_EQ(AdRequests(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswerTest,
                         ::testing::Values(RefusalCase{"refused", std::nullopt, false, false},
                                           RefusalCase{"granted", std::nullopt, true, true},
                                           RefusalCase{"error", std::string("no answer"), false, true}),
                         [](const ::testing::TestParamInfo<RefusalCase>& p) { return p.param.name; });

}  // namespace
