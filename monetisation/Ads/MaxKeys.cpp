/*
 * Copies the mediation unit identifiers into statics, so they keep their old values until Load
 * runs.
 */
#include "monetisation/Ads/MaxKeys.h"

#include "monetisation/Ads/AdUnitSettings.h"

void MaxKeys::Load() {
    const AdUnitSettings::Mediation& units = AdUnitSettings::Load()->mediation;
    bannerID = units.bannerID;
    interstitialID = units.interstitialID;
    rewardedID = units.rewardedID;
    mRecID = units.mRecID;
}
