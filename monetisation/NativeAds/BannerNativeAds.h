#pragma once
// The native banner: one native ad of unit 1 in a strip, its paid impressions reported as native-banner
// revenue. The call to action is shown but not registered with the ad.
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/NativeAds/NativeAdsUnitBase.h"

class BannerNativeAds : public NativeAdsUnitBase {
public:
    // Design time. imgAdsLogo and txtStar are not filled from the ad.
    engine::Ref<engine::Image> imgAdsIcon;
    engine::Ref<engine::Image> imgAdsLogo;  // a large image
    engine::Ref<engine::Image> imgAdsChoise;
    engine::Ref<engine::Text> txtHeadline;
    engine::Ref<engine::Text> txtAdsAdvertiser;
    engine::Ref<engine::Text> txtCallToAction;
    engine::Ref<engine::Text> txtStar;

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
