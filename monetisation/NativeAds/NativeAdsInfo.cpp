/*
 * Builds the record of a loaded ad, taking ownership of the SDK's object, and ends that ad's life
 * on request.
 */
#include "monetisation/NativeAds/NativeAdsInfo.h"

NativeAdsInfo::NativeAdsInfo(int _nativeAdsID, std::unique_ptr<INativeAd> _nativeAd,
                             engine::DateTime _dateTime, bool _recordImpression, int _countTimesFillToUI,
                             bool _showing)
    : nativeAdsID(_nativeAdsID),
      nativeAd(std::move(_nativeAd)),
      dateTime(_dateTime),
      recordImpression(_recordImpression),
      countTimesFillToUI(_countTimesFillToUI),
      showing(_showing) {}

void NativeAdsInfo::DestroyNativeAds() {
    if (!nativeAd) return;
    nativeAd->Destroy();
    // Leaves the pointer null, which makes a second call do nothing and lets the cache recognise a
    // destroyed record.
    nativeAd.reset();
}
