#pragma once
// The mediation SDK of a build without ads: initialisation completes on the next frame, every load fails on
// the next frame (no fill), no ad is ever ready or shown, and no impression is paid. The banner and the
// medium rectangle keep only their shown state. The screen density is the one the editor previews with.
#include <map>

#include "monetisation/Sdk/MediationSdk.h"

class MediationSdkStandIn : public IMediationSdk {
public:
    static constexpr float kDensity = 2.75f;
    static constexpr int kNoFill = 204;

    void InitializeSdk() override;

    void LoadInterstitial(const std::string& adUnitId) override {
        FailLater(Interstitial.LoadFailed, adUnitId);
    }
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&) override {}

    void LoadRewardedAd(const std::string& adUnitId) override { FailLater(Rewarded.LoadFailed, adUnitId); }
    bool IsRewardedAdReady(const std::string&) const override { return false; }
    void ShowRewardedAd(const std::string&) override {}

    void LoadAppOpenAd(const std::string&) override {}
    bool IsAppOpenAdReady(const std::string&) const override { return false; }
    void ShowAppOpenAd(const std::string&) override {}

    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void CreateBanner(const std::string& adUnitId, MaxBannerPosition) override;
    void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
    void ShowBanner(const std::string& adUnitId) override { shown[adUnitId] = true; }
    void HideBanner(const std::string& adUnitId) override { shown[adUnitId] = false; }

    void CreateMRec(const std::string& adUnitId, float x, float y) override;
    void ShowMRec(const std::string& adUnitId) override { shown[adUnitId] = true; }
    void HideMRec(const std::string& adUnitId) override { shown[adUnitId] = false; }
    void UpdateMRecPosition(const std::string&, float, float) override {}

    float GetScreenDensity() const override { return kDensity; }

    // Whether a banner or medium rectangle of that unit was last asked to show.
    std::map<std::string, bool> shown;

private:
    static void FailLater(const MaxAdErrorEvent& event, const std::string& adUnitId);
};
