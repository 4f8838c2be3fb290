/*
 * Converts a paid impression from millionths to currency units and reports the same amount,
 * currency and format to analytics and then to attribution. Each sender checks for null and
 * converts by itself, so either can be called alone. When both run, an amount at or over the limit
 * is therefore logged twice.
 */
#include "monetisation/Analytics/TrackingRevenueConnector.h"

#include <charconv>

#include "engine/core/Log.h"
#include "monetisation/Sdk/AnalyticsSdk.h"
#include "monetisation/Sdk/AttributionSdk.h"

namespace {

// An SDK value that names no currency is read as dollars, the network's reporting currency.
constexpr const char* kDefaultCurrency = "USD";

std::string CurrencyOf(const AdValue& adValue) {
    return adValue.CurrencyCode.empty() ? std::string(kDefaultCurrency) : adValue.CurrencyCode;
}

// The shortest text that reads back as the same double.
std::string ShortestText(double value) {
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // 32 are enough.
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminator, so the text is built from the range up to ptr.
    return ec == std::errc() ? std::string(buffer, ptr) : std::to_string(value);
}

}  // namespace

void TrackingRevenueConnector::OnAdRevenuePaidEvent(const AdValue* adValue, AdType adType) {
    SendRevenue_ToFirebase_Admob(adValue, adType);
    SendRevenue_ToAppflyer_Admob(adValue, adType);
}

void TrackingRevenueConnector::SendRevenue_ToFirebase_Admob(const AdValue* adValue, AdType adType) {
    if (!adValue) return;
    const double value = ConvertRevenue(static_cast<double>(adValue->Value), RevenueSource::Admob);
    IAnalyticsSdk::Current().LogEvent("ad_impression", {
                                                           {"ad_platform", std::string("Android")},
                                                           {"ad_format", AdTypeName(adType)},
                                                           {"value", value},
                                                           {"currency", CurrencyOf(*adValue)},
                                                       });
}

void TrackingRevenueConnector::SendRevenue_ToAppflyer_Admob(const AdValue* adValue, AdType adType) {
    if (!adValue) return;
    AdRevenueData data;
    data.monetizationNetwork = kAdNetworkName;
    data.mediationNetwork = MediationNetwork::GoogleAdMob;
    data.currencyIso4217Code = CurrencyOf(*adValue);
    data.eventRevenue = ConvertRevenue(static_cast<double>(adValue->Value), RevenueSource::Admob);
    IAttributionSdk::Current().LogAdRevenue(
        data, {{"ad_source", kAdNetworkName}, {"ad_format", AdTypeName(adType)}});
}

double TrackingRevenueConnector::ConvertRevenue(double revenue, RevenueSource revenueSource) {
    // Only ad-network amounts are scaled: 2500000 becomes 2.5, while an amount marked Any passes
    // through unchanged.
    const double amount = revenueSource == RevenueSource::Admob ? revenue / 1000000.0 : revenue;
    // Checked after scaling and without regard to currency: 1000000000 millionths is exactly 1000
    // and is logged, 999999999 is not.
    if (amount >= 1000)
        engine::Log::Error("Impression Fail: " + ShortestText(amount) +
                           "////////////////// Check /////////////////////////"
                           "------------------------------------------");
    return amount;
}
