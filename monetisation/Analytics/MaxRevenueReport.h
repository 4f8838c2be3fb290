#pragma once
// The mediation SDK's revenue events as reports: one analytics "ad_impression" event and one attribution
// ad-revenue record per paid impression, in US dollars as delivered. Impressions that the mediation SDK
// attributes to the ad-network SDK are reported by that SDK's own paid events, so they are skipped here.
// The mediation ad manager's revenue handler forwards every event of every format to
// OnAdRevenuePaidEvent.
#include <string>

#include "monetisation/Sdk/MaxAdInfo.h"

class MaxRevenueReport {
public:
    MaxRevenueReport() = delete;

    static void OnAdRevenuePaidEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    static void OnAdRevenueSendToFirebase(const std::string& adUnitId, const MaxAdInfo& adInfo);
    static void OnAdRevenueSendToAppflyer(const std::string& adUnitId, const MaxAdInfo& adInfo);
};
