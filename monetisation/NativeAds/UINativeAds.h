#pragma once
// A native-ad panel for a unit chosen at design time, its paid impressions reported as native revenue.
// Every part it shows, the call to action too, is registered with the ad.
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/NativeAds/NativeAdCard.h"

// imgAdsLogo and txtStar are not filled from the ad.
class UINativeAds : public NativeAdCardView {
public:
    int idNative = 0;  // the unit asked for

    // A 900 x 440 card: the icon beside the headline and the advertiser, the call to action across the foot
    // and the ad-choices logo in its corner (UINativeAdsTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;
    void UpdateUI_NativeAds() override;
    void OnTrackingRevenue(const AdValueEventArgs& e) override;
};
