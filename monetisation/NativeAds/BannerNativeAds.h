#pragma once
// The native banner: one native ad of unit 1 in a strip, its paid impressions reported as native-banner
// revenue. The call to action is shown but not registered with the ad.
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/NativeAds/NativeAdCard.h"

// imgAdsLogo and txtStar are not filled from the ad.
class BannerNativeAds : public NativeAdCardView {
public:
    // Asks for a new ad of unit 1.
    void LoadAds();

    // A 1080 x 180 strip with the icon, the headline over the advertiser, the call to action on the right
    // and the ad-choices logo in its corner, anchored to the bottom of its parent
    // (BannerNativeAdsTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;
    void UpdateUI_NativeAds() override;
    void OnTrackingRevenue(const AdValueEventArgs& e) override;
};
