#pragma once
// One loaded native ad and its use. A record is in one cache, held by one view, or destroyed; it owns
// the SDK's ad until the ad is destroyed.
#include <memory>

#include "engine/time/DateTime.h"
#include "monetisation/Sdk/NativeAdSdk.h"

class NativeAdsInfo {
public:
    int nativeAdsID = 0;                  // serial number from the unit's cache loader (log lines only)
    std::unique_ptr<INativeAd> nativeAd;  // null once destroyed
    engine::DateTime dateTime;            // local time of the load; kept when the ad comes back
    bool recordImpression = false;        // the SDK reported a paid impression
    int countTimesFillToUI = 0;           // times a view displayed it
    bool showing = false;                 // a view displays it now

    NativeAdsInfo(int nativeAdsID, std::unique_ptr<INativeAd> nativeAd, engine::DateTime dateTime,
                  bool recordImpression, int countTimesFillToUI, bool showing);

    void DestroyNativeAds();
    void SetRecordImpression() { recordImpression = true; }
    void SetTimesFillToUI() { ++countTimesFillToUI; }
    void SetShowing(bool value) { showing = value; }
    // Spent: it has a paid impression or was displayed more than once.
    bool Old() const { return recordImpression || countTimesFillToUI > 1; }
};
