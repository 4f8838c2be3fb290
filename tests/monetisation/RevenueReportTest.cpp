/*
 * Feeds ad impressions and clicks into the revenue and click reporters and reads back what the
 * recording analytics, attribution and social services received. An ad-network impression arrives
 * in millionths of a currency unit and is converted first, while a mediation impression already
 * comes in whole units and is passed on as it is. The recorders keep adding to their lists, so a
 * test that loops clears them before each pass.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "MonetisationFixture.h"
#include "monetisation/Analytics/AdClickTracking.h"
#include "monetisation/Analytics/MaxRevenueReport.h"
#include "monetisation/Analytics/TrackingRevenueConnector.h"

namespace {

using engine::LogLevel;

// Parameters as "name=value" in order, doubles printed exactly enough to compare.
std::vector<std::string> Flat(const std::vector<AnalyticsParameter>& parameters) {
    std::vector<std::string> out;
    for (const AnalyticsParameter& p : parameters) {
        // A parameter that is not a string is taken to be a double; another type would make
        // std::get throw and fail the test. std::to_string writes six decimals, so 0.0125 reads
        // "0.012500", and the expected values go through the same call.
        if (const auto* text = std::get_if<std::string>(&p.value))
            out.push_back(p.name + "=" + *text);
        else
            out.push_back(p.name + "=" + std::to_string(std::get<double>(p.value)));
    }
    return out;
}

class RevenueReportTest : public monet_test::MonetisationFixture {};

TEST_F(RevenueReportTest, AnAdNetworkImpressionIsReportedInTheSdksCurrencyToBothServices) {
    // The format name must be the same in both services, so one table feeds both checks.
    const std::pair<AdType, const char*> formats[] = {
        {AdType::AppOpen, "appopen"},           {AdType::Banner, "banner"},
        {AdType::Interstitial, "interstitial"}, {AdType::NativeNormal, "nativenormal"},
        {AdType::NativeBanner, "nativebanner"},
    };
    for (auto [adType, name] : formats) {
        SCOPED_TRACE(name);
        analytics.events.clear();
        attribution.records.clear();
        // The amount is in millionths: 1500000 becomes 1.5 in both reports, and the currency stays
        // EUR without being converted.
        const AdValue value{1500000, "EUR", 2};
        TrackingRevenueConnector::OnAdRevenuePaidEvent(&value, adType);

        ASSERT_EQ(analytics.events.size(), 1u);
        EXPECT_EQ(analytics.events[0].name, "ad_impression");
        EXPECT_EQ(Flat(analytics.events[0].parameters),
                  (std::vector<std::string>{"ad_platform=Android", std::string("ad_format=") + name,
                                            "value=" + std::to_string(1.5), "currency=EUR"}));
        ASSERT_EQ(attribution.records.size(), 1u);
        const AdRevenueData& data = attribution.records[0].data;
        EXPECT_EQ(data.monetizationNetwork, "admob");
        EXPECT_EQ(data.mediationNetwork, MediationNetwork::GoogleAdMob);
        EXPECT_EQ(data.currencyIso4217Code, "EUR");
        EXPECT_DOUBLE_EQ(data.eventRevenue, 1.5);
        EXPECT_EQ(attribution.records[0].additional,
                  (std::map<std::string, std::string>{{"ad_source", "admob"}, {"ad_format", name}}));
    }
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

TEST_F(RevenueReportTest, EachAdNetworkImpressionCarriesItsOwnCurrencyAndNoneReadsAsDollars) {
    // The code is passed on as the SDK gave it; an empty one is reported as USD.
    const std::pair<const char*, const char*> cases[] = {
        {"USD", "USD"}, {"VND", "VND"}, {"JPY", "JPY"}, {"", "USD"}};
    for (auto [sdkCode, reported] : cases) {
        SCOPED_TRACE(sdkCode);
        analytics.events.clear();
        attribution.records.clear();
        const AdValue value{250000, sdkCode, 1};
        TrackingRevenueConnector::OnAdRevenuePaidEvent(&value, AdType::Banner);
        ASSERT_EQ(analytics.events.size(), 1u);
        // Relies on currency being the last parameter of the event.
        EXPECT_EQ(Flat(analytics.events[0].parameters).back(), std::string("currency=") + reported);
        ASSERT_EQ(attribution.records.size(), 1u);
        EXPECT_EQ(attribution.records[0].data.currencyIso4217Code, reported);
    }
}

TEST_F(RevenueReportTest, NoPaidValueReportsNothing) {
    TrackingRevenueConnector::OnAdRevenuePaidEvent(nullptr, AdType::Banner);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(attribution.records.empty());
}

TEST_F(RevenueReportTest, AnImplausibleAmountIsLoggedAndStillReported) {
    // 2000000000 millionths are 2000 units, above the plausible limit of 1000. The error is a
    // notice only: the amount still goes out unchanged.
    const AdValue value{2000000000, "USD", 3};
    TrackingRevenueConnector::OnAdRevenuePaidEvent(&value, AdType::Interstitial);
    const std::string line =
        "Impression Fail: 2000////////////////// Check /////////////////////////"
        "------------------------------------------";
    EXPECT_TRUE(log().Contains(LogLevel::Error, line));
    // The conversion runs separately for the analytics and the attribution report, so one
    // impression logs the line twice.
    EXPECT_EQ(log().Count("Impression Fail: "), 2);  // once per report
    ASSERT_EQ(attribution.records.size(), 1u);
    EXPECT_DOUBLE_EQ(attribution.records[0].data.eventRevenue, 2000.0);
    ASSERT_EQ(analytics.events.size(), 1u);
}

TEST_F(RevenueReportTest, ConvertRevenueByItsSource) {
    using Source = TrackingRevenueConnector::RevenueSource;
    // The limit is tested from both sides. 999999999 millionths give 999.999999, and 999.5 from
    // another source passes undivided; both stay below 1000 and log nothing. Exactly 1000 already
    // logs, so the limit itself counts as implausible, yet the value is still returned.
    EXPECT_DOUBLE_EQ(TrackingRevenueConnector::ConvertRevenue(999999999, Source::Admob), 999.999999);
    EXPECT_DOUBLE_EQ(TrackingRevenueConnector::ConvertRevenue(999.5, Source::Any), 999.5);
    EXPECT_FALSE(log().Contains("Impression Fail"));
    EXPECT_DOUBLE_EQ(TrackingRevenueConnector::ConvertRevenue(1000, Source::Any), 1000);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Impression Fail: 1000//"));
}

TEST_F(RevenueReportTest, AMediationImpressionIsReportedAsDelivered) {
    // MaxAdInfo is given no currency here, so the USD expected below comes from the reporter
    // itself.
    const MaxAdInfo info{"Other Network", "unit-42", "REWARDED", 0.0125};
    MaxRevenueReport::OnAdRevenuePaidEvent("unit-42", info);

    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "ad_impression");
    EXPECT_EQ(
        Flat(analytics.events[0].parameters),
        (std::vector<std::string>{"ad_platform=AppLovin", "ad_source=Other Network", "ad_unit_name=unit-42",
                                  "ad_format=REWARDED", "value=" + std::to_string(0.0125), "currency=USD"}));
    ASSERT_EQ(attribution.records.size(), 1u);
    const AdRevenueData& data = attribution.records[0].data;
    EXPECT_EQ(data.monetizationNetwork, "Other Network");
    EXPECT_EQ(data.mediationNetwork, MediationNetwork::ApplovinMax);
    EXPECT_EQ(data.currencyIso4217Code, "USD");
    EXPECT_DOUBLE_EQ(data.eventRevenue, 0.0125);
    EXPECT_EQ(attribution.records[0].additional,
              (std::map<std::string, std::string>{{"ad_unit", "unit-42"}, {"ad_type", "REWARDED"}}));
}

// Impressions served by the ad network are left out of the mediation report, since the ad-network
// path above has its own report and they would count twice. The amount of 5000 is over the limit
// on purpose: with no error logged, the reporter must have returned before converting it.
TEST_F(RevenueReportTest, AMediationImpressionServedByTheAdNetworkIsNotReported) {
    MaxRevenueReport::OnAdRevenuePaidEvent("unit-1",
                                           MaxAdInfo{MaxAdInfo::kAdNetworkName, "unit-1", "BANNER", 5000});
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(attribution.records.empty());
    EXPECT_FALSE(log().Contains("Impression Fail"));
}

// The click events carry the ad type as their one parameter and no amount, so valueToSum must be
// absent rather than zero. The parameter strings are compared literally, spelling included.
TEST_F(RevenueReportTest, FullScreenAdClicksAreToldToTheSocialSdk) {
    AdClickTracking::OnAppOpenAdClicked();
    AdClickTracking::OnInterstitialNoVideoClicked();
    ASSERT_EQ(social.events.size(), 2u);
    for (const auto& event : social.events) {
        EXPECT_EQ(event.name, "EVENT_NAME_AD_CLICK");
        EXPECT_FALSE(event.valueToSum.has_value());
    }
    EXPECT_EQ(social.events[0].parameters,
              (std::map<std::string, std::string>{{"Ad Type", "OPEN_ADS_DEFAULT"}}));
    EXPECT_EQ(social.events[1].parameters,
              (std::map<std::string, std::string>{{"Ad Type", "OPEN_ADS_INTERTITIAL"}}));
}

}  // namespace
