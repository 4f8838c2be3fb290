#pragma once
// The monetisation world with the fake mediation, ad-network and social SDKs in place (the social SDK
// already initialised), and helpers that start the two ad managers.
#include "FakeAdSdks.h"
#include "MonetisationFixture.h"
#include "data/Services/DataGame.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "monetisation/Ads/AdmobAdsManager.h"
#include "monetisation/Ads/MaxAdsManager.h"
#include "monetisation/Ads/MaxKeys.h"

namespace monet_test {

class AdSdkFixture : public MonetisationFixture {
protected:
    AdSdkFixture() {
        IMediationSdk::SetCurrent(&mediation);
        IAdNetworkSdk::SetCurrent(&adNetwork);
        ISocialSdk::SetCurrent(&fakeSocial);
        fakeSocial.SetInitialized(true);
        DataGame::IsRemoveAds = false;
    }
    ~AdSdkFixture() override {
        world_.reset();  // the managers unsubscribe from the fakes below
        DataGame::IsRemoveAds = false;
        engine::Screen::ResetToReference();
        IMediationSdk::SetCurrent(nullptr);
        IAdNetworkSdk::SetCurrent(nullptr);
    }

    // The mediation manager after its Start and the SDK's initialisation.
    MaxAdsManager* StartedMax() {
        MaxAdsManager* manager = MaxAdsManager::Instance();
        StepFrames(1);
        mediation.SdkInitialized.Raise();
        return manager;
    }
    // The ad-network manager after its Start and the SDK's initialisation: both loads are pending.
    AdmobAdsManager* StartedAdmob() {
        AdmobAdsManager* manager = AdmobAdsManager::Instance();
        StepFrames(1);
        adNetwork.AnswerInit();
        return manager;
    }
    static MaxAdInfo Info(const std::string& network = "SomeNetwork") {
        return MaxAdInfo{network, "unit", "INTER", 0.25};
    }

    FakeMediationSdk mediation;
    FakeAdNetworkSdk adNetwork;
    FakeSocialSdk fakeSocial;
};

}  // namespace monet_test
