#pragma once
// The seam to the attribution SDK: ad-revenue records and in-app events. Current() is the stand-in of this
// build unless a test sets its own.
#include <map>
#include <string>

// The attribution SDK's names for the two ad SDKs that can have served an impression.
enum class MediationNetwork {
    GoogleAdMob,
    ApplovinMax,
};

struct AdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
    std::string currencyIso4217Code;
    double eventRevenue = 0;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void LogAdRevenue(const AdRevenueData& data,
                              const std::map<std::string, std::string>& additional) = 0;
    // An in-app event ("af_purchase") with its text values.
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;

    // Non-owning; nullptr restores the stand-in.
    static IAttributionSdk& Current();
    static void SetCurrent(IAttributionSdk* sdk);
};
