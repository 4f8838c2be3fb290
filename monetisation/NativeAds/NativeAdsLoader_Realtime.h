#pragma once
// Requests one native ad of one unit on demand, with an optional time-out on game time. One request is in
// flight at a time: a request made meanwhile takes over the pending callback. After a time-out the
// request stays in flight, and its late result still goes to the callback.
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "monetisation/NativeAds/NativeAdsSlowUpdate.h"
#include "monetisation/Sdk/NativeAdSdk.h"

class TirvaneNativeAdsManager;

enum class NativeAdsLoaderState {
    Loaded = 0,
    Failed = 1,
    RequestTimeOut = 2,
};

const char* NativeAdsLoaderStateName(NativeAdsLoaderState state);

class NativeAdsLoader_Realtime {
public:
    using CallbackType = engine::Delegate<void(NativeAdsLoaderState, std::unique_ptr<INativeAd>)>;

    engine::Ref<TirvaneNativeAdsManager> tirvaneNativeAdsManager;
    CallbackType Callback;  // the pending caller's
    NativeAdsSlowUpdate slowUpdate_RequestTimeOut;
    bool requesting = false;  // a request is in flight
    int id = 0;               // the unit index

    void Init(int id, TirvaneNativeAdsManager* tirvaneNativeAdsManager);
    void RequestNativeAd(const std::string& nativeAdsID, CallbackType callback, bool useTimeOut);
    void OnRequestTimeOut();
    void SetCallBack(NativeAdsLoaderState nativeAdsLoaderState, std::unique_ptr<INativeAd> nativeAd);
    void Update() { slowUpdate_RequestTimeOut.Update(); }

    void HandleNativeAdLoaded(std::unique_ptr<INativeAd> nativeAd);
    void HandleNativeAdFailedToLoad(const std::string& error);
    void OnNativeAdClicked();

private:
    std::unique_ptr<INativeAdLoader> adLoader_;
    std::unique_ptr<INativeAdLoader> retiredLoader_;  // see NativeAdsLoader_Cache
};
