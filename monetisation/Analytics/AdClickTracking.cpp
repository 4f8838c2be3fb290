/*
 * Both clicks are sent under one event name, so only the ad type parameter tells the two formats
 * apart.
 */
#include "monetisation/Analytics/AdClickTracking.h"

#include "monetisation/Sdk/SocialSdk.h"

void AdClickTracking::OnAppOpenAdClicked() {
    ISocialSdk::Current().LogAppEvent(kEventName, std::nullopt, {{kAdTypeParameter, "OPEN_ADS_DEFAULT"}});
}

void AdClickTracking::OnInterstitialNoVideoClicked() {
    ISocialSdk::Current().LogAppEvent(kEventName, std::nullopt, {{kAdTypeParameter, "OPEN_ADS_INTERTITIAL"}});
}
