#pragma once
// The native-ad sample's test view: like the panel view, and also the ad's first large image on
// imgAdsLogo. It never refreshes after an impression and never asks for an ad by itself; a developer
// calls Fetch. txtStar is not filled from the ad.
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/NativeAds/NativeAdCard.h"

class NativeAdsUnitTest : public NativeAdCardView {
public:
    NativeAdsUnitTest();

    // A 900 x 760 card: the icon beside the headline and the advertiser, the large image under them, the
    // call to action across the foot and the ad-choices logo in its corner (NativeAdsUnitTestTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void UpdateUI_NativeAds() override;
};
