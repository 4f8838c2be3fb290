#include "monetisation/Ads/AdsManager.h"

#include "engine/core/Log.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"

void AdsManager::ShowInter(TypeAdsInter typeAdsInter, engine::Action onComplete) {
    interRequests.push_back(typeAdsInter);
    if (onComplete) onComplete();
}

void AdsManager::ShowReward(engine::Action onComplete, const std::string& strEvent) {
    rewardRequests.push_back({strEvent, std::move(onComplete)});
}

void AdsManager::ShowBanner() {
    ++bannerRequests;
}

void AdsManager::HideBanner() {
    ++bannerHides;
}

void AdsManager::ShowAdsOpenGame() {
    engine::Log::Info(std::string("AdsManager: ShowAdsOpenGame enable_inter_or_appopen=") +
                      (RemoteConfig::enable_inter_or_appopen ? "true" : "false"));
}
