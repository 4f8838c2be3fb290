#pragma once
// Turns the ad-network SDK's paid impressions (app-open, non-video interstitial, banner and native ads)
// into one analytics "ad_impression" event and one attribution ad-revenue record each, in the currency the
// SDK names for the value.
#include "monetisation/Analytics/AdType.h"
#include "monetisation/Sdk/AdValue.h"

class TrackingRevenueConnector {
public:
    TrackingRevenueConnector() = delete;

    // The unit of a revenue amount: the ad network's millionths, or currency units already.
    enum class RevenueSource : int32_t {
        Admob = 0,
        Any = 1,
    };

    // The short name of the ad network, as both reports name it.
    static constexpr const char* kAdNetworkName = "admob";

    // Both reports, analytics first. A null value reports nothing.
    static void OnAdRevenuePaidEvent(const AdValue* adValue, AdType adType);
    static void SendRevenue_ToFirebase_Admob(const AdValue* adValue, AdType adType);
    static void SendRevenue_ToAppflyer_Admob(const AdValue* adValue, AdType adType);
    // The amount in currency units. An amount of 1000 or more is logged as an error and returned all
    // the same.
    static double ConvertRevenue(double revenue, RevenueSource revenueSource);
};
