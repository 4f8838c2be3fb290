#pragma once
// The ad unit identifiers of both ad SDKs and the mediation SDK key: build settings, kept in a data asset
// rather than in the code. A missing member is empty.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

class AdUnitSettings {
public:
    static constexpr const char* kAddress = "AdUnitSettings";

    struct Mediation {
        std::string sdkKey;
        std::string bannerID;
        std::string interstitialID;
        std::string rewardedID;
        std::string mRecID;
    };
    struct AdNetwork {
        std::string bannerID;
        std::string appOpenID;
        std::string interNotVideoID;
        std::string nativeTestID;  // the network's sample native-ad unit, filled by its test mode
    };

    Mediation mediation;
    AdNetwork adNetwork;

    // The shared asset. When it cannot be read the error is logged and every identifier is empty: no ad
    // fills and the game goes on.
    static std::shared_ptr<const AdUnitSettings> Load();
};

// A member of the wrong type throws.
void FromJson(const nlohmann::json& json, AdUnitSettings& settings);
