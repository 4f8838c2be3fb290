/*
 * Fetches an ad when the banner starts or LoadAds is called, and hands the card's images and texts
 * to the base class to fill.
 */
#include "monetisation/NativeAds/BannerNativeAds.h"

#include "monetisation/Analytics/TrackingRevenueConnector.h"

namespace {
constexpr int kBannerUnit = 1;
}

void BannerNativeAds::LoadAds() {
    Fetch(kBannerUnit);
}

void BannerNativeAds::Start() {
    Fetch(kBannerUnit);
}

void BannerNativeAds::OnDestroy() {
    NativeAdsUnitBase::OnDestroy();
}

void BannerNativeAds::UpdateUI_NativeAds() {
    NativeAdsUnitBase::UpdateUI_NativeAds();
    ShowNativeAd(imgAdsIcon.Get(), imgAdsChoise.Get(), txtHeadline.Get(), txtAdsAdvertiser.Get(),
                 txtCallToAction.Get(), false);
}

void BannerNativeAds::OnTrackingRevenue(const AdValueEventArgs& e) {
    // The pointer leads into the event's own arguments, so it is good only while they exist.
    TrackingRevenueConnector::OnAdRevenuePaidEvent(&e.AdValue, AdType::NativeBanner);
}
