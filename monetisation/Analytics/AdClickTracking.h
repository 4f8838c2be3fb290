#pragma once
// Clicks on the ad-network SDK's full-screen ads, told to the social SDK; the ad-network manager's click
// handlers call these. Banner and mediation clicks are not reported.
class AdClickTracking {
public:
    AdClickTracking() = delete;

    static constexpr const char* kEventName = "EVENT_NAME_AD_CLICK";
    static constexpr const char* kAdTypeParameter = "Ad Type";

    static void OnAppOpenAdClicked();
    static void OnInterstitialNoVideoClicked();
};
