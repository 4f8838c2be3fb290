/*
 * Loads native ads of one unit ahead of need and hands them to callers as owned records. Init sets
 * up two countdowns and Update drives them: one prunes old ads, the other requests an ad when the
 * stock is empty. A request goes through RequestNativeAd to an SDK loader, whose events add the ad
 * to the stock or report the failure, and both end the request. The requesting flag keeps it to
 * one request at a time.
 */
#include "monetisation/NativeAds/NativeAdsLoader_Cache.h"

#include "engine/time/WallClock.h"
#include "monetisation/Consent/AdConsent.h"
#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"

// Has to run before Update. The countdowns call back into this object, so it must stay at the same
// address afterwards.
void NativeAdsLoader_Cache::Init(int _id, TirvaneNativeAdsManager* _tirvaneNativeAdsManager) {
    id = _id;
    tirvaneNativeAdsManager = _tirvaneNativeAdsManager;
    lstNativeAdInfo.clear();
    const float outOfDate = static_cast<float>(timeCheckAdsOutOfDate);
    slowUpdate_CheckAdsOutOfDate = NativeAdsSlowUpdate(
        outOfDate, outOfDate,
        engine::Action::Bind(this, &NativeAdsLoader_Cache::CheckAndRemoveCacheOutOfDate), true);
    // The period in seconds when there is no manager or it has no settings.
    float emptyCheck = 20;
    if (TirvaneNativeAdsManager* manager = this->tirvaneNativeAdsManager.Get())
        if (manager->TirvaneNativeAdsSetting)
            emptyCheck =
                static_cast<float>(manager->TirvaneNativeAdsSetting->timeRequestAdsAddToCacheWhenEmpty);
    slowUpdate_CheckEmptyAndRequestAdsAddToCache = NativeAdsSlowUpdate(
        emptyCheck, emptyCheck,
        engine::Action::Bind(this, &NativeAdsLoader_Cache::OnCheckAdsEmptyAndRequestAds), true);
    slowUpdate_CheckAdsOutOfDate.ResetTime();
    slowUpdate_CheckEmptyAndRequestAdsAddToCache.ResetTime();
}

void NativeAdsLoader_Cache::Update() {
    slowUpdate_CheckAdsOutOfDate.Update();
    slowUpdate_CheckEmptyAndRequestAdsAddToCache.Update();
}

std::unique_ptr<NativeAdsInfo> NativeAdsLoader_Cache::GetNativeAdsByUnit() {
    // Destroyed records go first, so the one taken from the back still has its ad.
    CheckAndRemoveCacheIfNull();
    if (lstNativeAdInfo.empty()) return nullptr;
    std::unique_ptr<NativeAdsInfo> info = std::move(lstNativeAdInfo.back());
    lstNativeAdInfo.pop_back();
    if (TirvaneNativeAdsManager* manager = tirvaneNativeAdsManager.Get())
        manager->Log("Get: + " + std::to_string(id) + " id=" + std::to_string(info->nativeAdsID) +
                     " _ Count=" + std::to_string(lstNativeAdInfo.size()));
    // Taking the last ad asks for its replacement at once. With ads 3 and 4 in stock, the first
    // call returns 4 and requests nothing; the second returns 3 and starts a request.
    OnCheckAdsEmptyAndRequestAds();
    return info;
}

void NativeAdsLoader_Cache::RequestAdsAddToCache() {
    if (TirvaneNativeAdsManager* manager = tirvaneNativeAdsManager.Get())
        RequestNativeAd(manager->GetNativeAdsIDByID(id));
}

// Returns without an error when there is no manager, no consent or a request already under way.
// These checks come before the flag is set, so a refused call does not block later ones.
void NativeAdsLoader_Cache::RequestNativeAd(const std::string& adsId) {
    TirvaneNativeAdsManager* manager = tirvaneNativeAdsManager.Get();
    if (!manager) return;
    if (!AdConsent::CanRequestAds()) return;  // the empty-cache check asks again later
    if (requesting) {
        manager->Log("Requesting");
        return;
    }
    manager->Log("Load Ads Cache");
    // Set before LoadAd, so that a loader which answers at once finds the flag up and its handler
    // can clear it.
    requesting = true;
    retiredLoader_ = std::move(adLoader_);
    adLoader_ = INativeAdSdk::Current().CreateLoader(manager->RequestIdentifier(adsId));
    // The handlers are attached before loading starts, so that no result is missed.
    adLoader_->OnNativeAdLoaded = engine::Delegate<void(std::unique_ptr<INativeAd>)>::Bind(
        this, &NativeAdsLoader_Cache::HandleNativeAdLoaded);
    adLoader_->OnAdFailedToLoad = engine::Delegate<void(const std::string&)>::Bind(
        this, &NativeAdsLoader_Cache::HandleNativeAdFailedToLoad);
    adLoader_->OnNativeAdClicked = engine::Action::Bind(this, &NativeAdsLoader_Cache::OnNativeAdClicked);
    adLoader_->LoadAd(AdRequest{});
}

// Wraps a fresh ad in a record with the next serial number and the current time, not yet displayed
// or paid.
void NativeAdsLoader_Cache::AddNativeAdsToCache(std::unique_ptr<INativeAd> nativeAd) {
    lstNativeAdInfo.push_back(std::make_unique<NativeAdsInfo>(
        nativeAdsID, std::move(nativeAd), engine::WallClock::Current().LocalNow(), false, 0, false));
    ++nativeAdsID;
}

// Takes back an existing record with its load time and counters unchanged. It goes to the back, so
// it is the next one handed out.
void NativeAdsLoader_Cache::AddNativeAdsToCache(std::unique_ptr<NativeAdsInfo> nativeAdsInfo) {
    lstNativeAdInfo.push_back(std::move(nativeAdsInfo));
}

void NativeAdsLoader_Cache::CheckAndRemoveCacheIfNull() {
    // Runs from the end, so an erase shifts only entries already visited. The test comes before
    // the decrement takes effect, so an empty list ends the loop without using an index.
    for (size_t i = lstNativeAdInfo.size(); i-- > 0;)
        if (!lstNativeAdInfo[i] || !lstNativeAdInfo[i]->nativeAd)
            lstNativeAdInfo.erase(lstNativeAdInfo.begin() + i);
}

void NativeAdsLoader_Cache::CheckAndRemoveCacheOutOfDate() {
    const engine::DateTime now = engine::WallClock::Current().LocalNow();
    for (size_t i = lstNativeAdInfo.size(); i-- > 0;) {
        NativeAdsInfo& info = *lstNativeAdInfo[i];
        // The age's components, not its total: 70 minutes reads as 1 hour and 10 minutes.
        const int64_t age = (now - info.dateTime).Ticks;
        const int64_t days = age / engine::TimeSpan::TicksPerDay;
        const int64_t hours = age / engine::TimeSpan::TicksPerHour % 24;
        const int64_t minutes = age / engine::TimeSpan::TicksPerMinute % 60;
        const bool outOfDate = days > 0 || hours > 1 || minutes > 30;
        // An ad that a view is displaying is kept whatever its age.
        if (outOfDate && !info.showing) {
            info.DestroyNativeAds();
            lstNativeAdInfo.erase(lstNativeAdInfo.begin() + i);
        }
    }
    // Starts the next period from the end of this pass.
    slowUpdate_CheckAdsOutOfDate.ResetTime();
}

void NativeAdsLoader_Cache::OnCheckAdsEmptyAndRequestAds() {
    if (lstNativeAdInfo.empty()) RequestAdsAddToCache();
    // The countdown restarts whether or not a request was made, so a check made by
    // GetNativeAdsByUnit also puts off the next timed one.
    slowUpdate_CheckEmptyAndRequestAdsAddToCache.ResetTime();
}

void NativeAdsLoader_Cache::HandleNativeAdLoaded(std::unique_ptr<INativeAd> nativeAd) {
    AddNativeAdsToCache(std::move(nativeAd));
    // Cleared once the ad is in stock, so an empty check from here on can request again.
    requesting = false;
    if (TirvaneNativeAdsManager* manager = tirvaneNativeAdsManager.Get())
        manager->Log("Native Ads Cache: Loaded");
}

// Does not retry by itself: the stock stays as it was, and the next empty check makes the new
// request.
void NativeAdsLoader_Cache::HandleNativeAdFailedToLoad(const std::string&) {
    requesting = false;
    if (TirvaneNativeAdsManager* manager = tirvaneNativeAdsManager.Get())
        manager->Log("Native Ads Cache: Failed");
}

// Passes the unit index on, so the manager can tell which unit's ad was clicked.
void NativeAdsLoader_Cache::OnNativeAdClicked() {
    if (TirvaneNativeAdsManager* manager = tirvaneNativeAdsManager.Get()) manager->OnNativeAdClicked(id);
}
