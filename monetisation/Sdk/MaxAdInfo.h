#pragma once
// What the ad-mediation SDK tells of an ad with its revenue event (the parts the game reads), and the
// SDK's own names used in the reports.
#include <string>

struct MaxAdInfo {
    static constexpr const char* kCompanyName = "AppLovin";
    // The network name the mediation SDK gives impressions served by the ad-network SDK.
    static constexpr const char* kAdNetworkName = "Google AdMob";

    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    double Revenue = 0;  // US dollars
};
