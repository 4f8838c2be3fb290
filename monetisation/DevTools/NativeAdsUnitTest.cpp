/*
 * Fills the card in three steps: the base view's update, then the first large image if the ad
 * offers any, then the icon, texts and ad-choices logo.
 */
#include "monetisation/DevTools/NativeAdsUnitTest.h"

#include <vector>

#include "monetisation/DevTools/INativeAdImages.h"

NativeAdsUnitTest::NativeAdsUnitTest() {
    refreshTimeAfterImpression = -1;
}

void NativeAdsUnitTest::UpdateUI_NativeAds() {
    NativeAdsUnitBase::UpdateUI_NativeAds();
    INativeAd* ad = nativeAdsInfo ? nativeAdsInfo->nativeAd.get() : nullptr;
    if (!ad) return;
    // An ad without the images interface, or with an empty list, leaves imgAdsLogo untouched here.
    if (const auto* images = dynamic_cast<const INativeAdImages*>(ad)) {
        const std::vector<const engine::PixelBuffer*> textures = images->GetImageTextures();
        if (!textures.empty()) ConvertTextureToSpriteAndShow(imgAdsLogo.Get(), textures.front());
    }
    ShowNativeAd(imgAdsIcon.Get(), imgAdsChoise.Get(), txtHeadline.Get(), txtAdsAdvertiser.Get(),
                 txtCallToAction.Get(), true);
}
