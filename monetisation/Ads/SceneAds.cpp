/*
 * Passes the scene flow's ad requests on to the ad managers and the pacing service, keeping no
 * state of its own.
 */
#include "monetisation/Ads/SceneAds.h"

#include "framework/Services/ServiceLocator.h"
#include "monetisation/Ads/AdmobAdsManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Pacing/IMonetService.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"

void SceneAds::ShowInterTrigger() {
    AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, nullptr);
}

bool SceneAds::IsOpenGameAdReady() {
    AdmobAdsManager* admob = AdmobAdsManager::Instance();
    // The readiness check follows the remote flag: the non-video interstitial when it is on, the
    // app-open ad when off.
    return RemoteConfig::enable_inter_or_appopen ? admob->HasInterNoVideo() : admob->HasAppOpenAd();
}

void SceneAds::ShowAdsOpenGame() {
    AdsManager::Instance()->ShowAdsOpenGame();
    // Emptied after the request, so a callback still held there is dropped.
    AdmobAdsManager::Instance()->OnComplete = nullptr;
}

void SceneAds::StartAds() {
    AdmobAdsManager::Instance()->SetActiveForeground();
    ServiceLocator::Get<IMonetService>()->StartService();
}
