/*
 * Asks for the ad of idNative on start, passes the card's parts to the base class when the ad's
 * content is to be shown, and forwards each paid value as native revenue.
 */
#include "monetisation/NativeAds/UINativeAds.h"

#include "monetisation/Analytics/TrackingRevenueConnector.h"

void UINativeAds::Start() {
    Fetch(idNative);
}

void UINativeAds::OnDestroy() {
    NativeAdsUnitBase::OnDestroy();
}

void UINativeAds::UpdateUI_NativeAds() {
    NativeAdsUnitBase::UpdateUI_NativeAds();
    ShowNativeAd(imgAdsIcon.Get(), imgAdsChoise.Get(), txtHeadline.Get(), txtAdsAdvertiser.Get(),
                 txtCallToAction.Get(), true);
}

void UINativeAds::OnTrackingRevenue(const AdValueEventArgs& e) {
    TrackingRevenueConnector::OnAdRevenuePaidEvent(&e.AdValue, AdType::NativeNormal);
}
