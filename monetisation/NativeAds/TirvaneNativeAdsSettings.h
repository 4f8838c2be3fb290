#pragma once
// Design-time settings of the native-ad package, a data asset loaded by its resource name. The remote
// configuration may swap lstNativeAdsID for a list of the same length at run time.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class TirvaneNativeAdsSettings {
public:
    static constexpr const char* kResourceName = "TirvaneNativeAdsSettings";

    bool isTest = false;                         // every request uses the test unit identifier
    bool isLog = false;                          // the package's own log lines are written only when set
    std::vector<std::string> lstNativeAdsID;     // a unit's index here is its id in the package
    bool activeRequestRealTime = false;          // every request goes to the network
    float requestTimeOut = 3;                    // seconds of a real-time request; -1: no time-out
    int timeRequestAdsAddToCacheWhenEmpty = 20;  // seconds between the cache's empty checks

    // The one shared asset, or null when the resources do not hold it (a malformed file is logged).
    static std::shared_ptr<TirvaneNativeAdsSettings> Load();
};

// Missing members keep their defaults; a member of the wrong type throws.
void FromJson(const nlohmann::json& json, TirvaneNativeAdsSettings& settings);
