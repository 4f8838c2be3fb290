#pragma once
// Keeps a small stock of loaded native ads of one unit in the background: every empty-check period it
// requests an ad when the stock is empty, and every 30 s it prunes ads that have grown old. Both
// countdowns run on real time, from the moment the manager wakes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "monetisation/NativeAds/NativeAdsInfo.h"
#include "monetisation/NativeAds/NativeAdsSlowUpdate.h"
#include "monetisation/Sdk/NativeAdSdk.h"

class TirvaneNativeAdsManager;

class NativeAdsLoader_Cache {
public:
    engine::Ref<TirvaneNativeAdsManager> tirvaneNativeAdsManager;
    std::vector<std::unique_ptr<NativeAdsInfo>> lstNativeAdInfo;  // oldest first
    NativeAdsSlowUpdate slowUpdate_CheckAdsOutOfDate;
    NativeAdsSlowUpdate slowUpdate_CheckEmptyAndRequestAdsAddToCache;
    bool requesting = false;  // a cache request is in flight
    int timeCheckAdsOutOfDate = 30;
    int nativeAdsID = 0;  // the next serial number
    int id = 0;           // the unit index

    void Init(int id, TirvaneNativeAdsManager* tirvaneNativeAdsManager);
    void Update();

    // Takes the newest ad out of the cache, or null when it is empty (no request is made for that).
    std::unique_ptr<NativeAdsInfo> GetNativeAdsByUnit();
    void RequestAdsAddToCache();
    void RequestNativeAd(const std::string& nativeAdsID);
    void AddNativeAdsToCache(std::unique_ptr<INativeAd> nativeAd);
    void AddNativeAdsToCache(std::unique_ptr<NativeAdsInfo> nativeAdsInfo);
    void CheckAndRemoveCacheIfNull();
    void CheckAndRemoveCacheOutOfDate();
    void OnCheckAdsEmptyAndRequestAds();

    void HandleNativeAdLoaded(std::unique_ptr<INativeAd> nativeAd);
    void HandleNativeAdFailedToLoad(const std::string& error);
    void OnNativeAdClicked();

private:
    std::unique_ptr<INativeAdLoader> adLoader_;
    // The loader before adLoader_: a request made from inside an event replaces the loader whose
    // handler is running, so that one is kept until the next replacement.
    std::unique_ptr<INativeAdLoader> retiredLoader_;
};
