#include "monetisation/NativeAds/NativeAdsInfo.h"

NativeAdsInfo::NativeAdsInfo(int nativeAdsID, std::unique_ptr<INativeAd> nativeAd, engine::DateTime dateTime,
                             bool recordImpression, int countTimesFillToUI, bool showing)
    : nativeAdsID(nativeAdsID),
      nativeAd(std::move(nativeAd)),
      dateTime(dateTime),
      recordImpression(recordImpression),
      countTimesFillToUI(countTimesFillToUI),
      showing(showing) {}

void NativeAdsInfo::DestroyNativeAds() {
    if (!nativeAd) return;
    nativeAd->Destroy();
    nativeAd.reset();
}
