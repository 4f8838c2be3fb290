#pragma once
// The mediation SDK's ad unit identifiers, read from the ad-unit settings asset (AdUnitSettings).
#include <string>

class MaxKeys {
public:
    MaxKeys() = delete;

    static inline std::string bannerID;
    static inline std::string interstitialID;
    static inline std::string rewardedID;
    static inline std::string mRecID;

    // Fills the four identifiers from the settings asset; a missing asset leaves them empty (logged).
    static void Load();
};
