#pragma once
// The mediation SDK of a build without ads: initialisation completes on the next frame, every load fails on
// the next frame (no fill), no ad is ever ready or shown, and no impression is paid. The banner and the
// medium rectangle keep only their shown state. The screen density is the one the editor previews with
// (less on a screen lower than 9:16). The SDK's screen is the logical one, 1080 pixels wide.
//
// In the SDK test mode (SdkTestMode) every unit fills after a short load with a test creative drawn by
// TestAdScreen: a shown interstitial or rewarded ad raises its displayed and revenue events, covers the
// screen until its close button is pressed, and then raises hidden (a rewarded ad its reward first); a
// shown banner or medium rectangle is drawn where the SDK puts it and pays one impression each time it
// comes into view.
#include <map>
#include <memory>

#include "monetisation/Sdk/MediationSdk.h"

class MediationSdkStandIn : public IMediationSdk {
public:
    static constexpr float kDensity = 2.75f;
    static constexpr int kNoFill = 204;
    static constexpr int kNotReady = -24;  // shown before it loaded, or over another full-screen ad
    static constexpr const char* kTestNetwork = "AppLovin";
    static constexpr double kTestRevenue = 0.001;  // US dollars an impression
    static constexpr float kMRecWidth = 300;       // density-independent units
    static constexpr float kMRecHeight = 250;

    void InitializeSdk() override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    void LoadAppOpenAd(const std::string&) override {}
    bool IsAppOpenAdReady(const std::string&) const override { return false; }
    void ShowAppOpenAd(const std::string&) override {}

    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void CreateBanner(const std::string& adUnitId, MaxBannerPosition) override;
    void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void CreateMRec(const std::string& adUnitId, float x, float y) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;
    void UpdateMRecPosition(const std::string& adUnitId, float x, float y) override;

    // The editor's density on a screen of the reference width that holds the 1080 x 1920 frame; a lower
    // screen is a smaller phone of that width, as the popups' canvases shrink the frame to fit it.
    float GetScreenDensity() const override;

    // Whether a banner or medium rectangle of that unit was last asked to show.
    std::map<std::string, bool> shown;

private:
    // A full-screen unit in the test mode.
    struct Slot {
        bool loading = false;
        bool ready = false;
    };
    // A banner or medium rectangle in the test mode.
    struct View {
        bool loaded = false;
        bool drawn = false;
        float x = 0, y = 0;  // the medium rectangle's top-left corner, density-independent units
    };

    static void FailLater(const MaxAdErrorEvent& event, const std::string& adUnitId);
    void LoadFullScreen(MaxFullscreenEvents& events, std::map<std::string, Slot>& slots,
                        const std::string& adUnitId, const char* format);
    void ShowFullScreen(MaxFullscreenEvents& events, std::map<std::string, Slot>& slots,
                        const std::string& adUnitId, const char* format, bool rewarded);
    void LoadView(MaxAdViewEvents& events, const std::string& adUnitId, const char* format, bool isMRec);
    // Draws or hides the view as `shown` says, paying an impression when it comes into view.
    void SyncView(MaxAdViewEvents& events, const std::string& adUnitId, const char* format, bool isMRec);
    void DrawMRec(const std::string& adUnitId, const View& view, bool show);
    // Runs fn on the next frame while this stand-in lives.
    void Later(std::function<void()> fn);

    std::map<std::string, Slot> interstitials_;
    std::map<std::string, Slot> rewardeds_;
    std::map<std::string, View> views_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
