/*
 * Sends one paid mediation impression to analytics and then to attribution, both filled from the
 * same ad info so that network, unit, format and amount agree. The network filter sits only in
 * OnAdRevenuePaidEvent; calling a sender directly bypasses it.
 */
#include "monetisation/Analytics/MaxRevenueReport.h"

#include "monetisation/Sdk/AnalyticsSdk.h"
#include "monetisation/Sdk/AttributionSdk.h"

namespace {
constexpr const char* kCurrency = "USD";
}

void MaxRevenueReport::OnAdRevenuePaidEvent(const std::string& adUnitId, const MaxAdInfo& adInfo) {
    // The name must match exactly; an impression under any other spelling is reported from here.
    if (adInfo.NetworkName == MaxAdInfo::kAdNetworkName) return;
    OnAdRevenueSendToFirebase(adUnitId, adInfo);
    OnAdRevenueSendToAppflyer(adUnitId, adInfo);
}

// The unit identifier is taken from the ad info, and the separate argument is ignored.
void MaxRevenueReport::OnAdRevenueSendToFirebase(const std::string&, const MaxAdInfo& adInfo) {
    IAnalyticsSdk::Current().LogEvent("ad_impression",
                                      {
                                          {"ad_platform", std::string(MaxAdInfo::kCompanyName)},
                                          {"ad_source", adInfo.NetworkName},
                                          {"ad_unit_name", adInfo.AdUnitIdentifier},
                                          {"ad_format", adInfo.AdFormat},
                                          {"value", adInfo.Revenue},
                                          {"currency", std::string(kCurrency)},
                                      });
}

void MaxRevenueReport::OnAdRevenueSendToAppflyer(const std::string&, const MaxAdInfo& adInfo) {
    AdRevenueData data;
    data.monetizationNetwork = adInfo.NetworkName;
    data.mediationNetwork = MediationNetwork::ApplovinMax;
    data.currencyIso4217Code = kCurrency;
    // Passed on unscaled, unlike the ad-network SDK's values, which arrive in millionths.
    data.eventRevenue = adInfo.Revenue;
    IAttributionSdk::Current().LogAdRevenue(
        data, {{"ad_unit", adInfo.AdUnitIdentifier}, {"ad_type", adInfo.AdFormat}});
}
