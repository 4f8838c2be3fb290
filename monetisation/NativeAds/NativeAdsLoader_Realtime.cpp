/*
 * Makes a single real-time ad request through the SDK and turns whatever comes back into a call of
 * one stored delegate. RequestNativeAd stores the delegate, replaces the SDK loader and binds its
 * events; the loaded, failed and time-out paths then meet in SetCallBack. Init must come first,
 * since it supplies the manager and the countdown, and the owner must advance that countdown every
 * frame.
 */
#include "monetisation/NativeAds/NativeAdsLoader_Realtime.h"

#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"

const char* NativeAdsLoaderStateName(NativeAdsLoaderState state) {
    switch (state) {
        case NativeAdsLoaderState::Loaded:
            return "Loaded";
        case NativeAdsLoaderState::Failed:
            return "Failed";
        case NativeAdsLoaderState::RequestTimeOut:
            return "RequestTimeOut";
    }
    return "Unknown";
}

void NativeAdsLoader_Realtime::Init(int _id, TirvaneNativeAdsManager* _tirvaneNativeAdsManager) {
    id = _id;
    tirvaneNativeAdsManager = _tirvaneNativeAdsManager;
    float timeOut = 3;
    if (_tirvaneNativeAdsManager && _tirvaneNativeAdsManager->TirvaneNativeAdsSetting)
        timeOut = _tirvaneNativeAdsManager->TirvaneNativeAdsSetting->requestTimeOut;
    // Starting at -1 keeps the countdown idle until a request calls ResetTime; with the fallback
    // of 3 it then fires after about three seconds of game time.
    slowUpdate_RequestTimeOut = NativeAdsSlowUpdate(
        -1, timeOut, engine::Action::Bind(this, &NativeAdsLoader_Realtime::OnRequestTimeOut), false);
}

void NativeAdsLoader_Realtime::RequestNativeAd(const std::string& nativeAdsID, CallbackType callback,
                                               bool useTimeOut) {
    TirvaneNativeAdsManager* manager = tirvaneNativeAdsManager.Get();
    Callback = std::move(callback);
    if (!manager) return;
    // Callback is already replaced here, so the result of the running request goes to the newest
    // caller. The loader, its identifier and the countdown stay as they were.
    if (requesting) {
        manager->Log("Requesting");
        return;
    }
    requesting = true;
    manager->Log("Load Ads Realtime");
    if (useTimeOut) slowUpdate_RequestTimeOut.ResetTime();
    // A request can be made from inside the old loader's own event, by way of the callback.
    // Parking that loader keeps it alive until the event returns; the next request frees it.
    retiredLoader_ = std::move(adLoader_);
    adLoader_ = INativeAdSdk::Current().CreateLoader(manager->RequestIdentifier(nativeAdsID));
    adLoader_->OnNativeAdLoaded = engine::Delegate<void(std::unique_ptr<INativeAd>)>::Bind(
        this, &NativeAdsLoader_Realtime::HandleNativeAdLoaded);
    adLoader_->OnAdFailedToLoad = engine::Delegate<void(const std::string&)>::Bind(
        this, &NativeAdsLoader_Realtime::HandleNativeAdFailedToLoad);
    adLoader_->OnNativeAdClicked = engine::Action::Bind(this, &NativeAdsLoader_Realtime::OnNativeAdClicked);
    adLoader_->LoadAd(AdRequest{});
}

void NativeAdsLoader_Realtime::OnRequestTimeOut() {
    // The requesting flag stays set, so a new request made now joins the one in flight.
    SetCallBack(NativeAdsLoaderState::RequestTimeOut, nullptr);
}

void NativeAdsLoader_Realtime::SetCallBack(NativeAdsLoaderState nativeAdsLoaderState,
                                           std::unique_ptr<INativeAd> nativeAd) {
    // A copy: the callback may make a new request, which replaces Callback.
    CallbackType callback = Callback;
    if (callback) {
        callback(nativeAdsLoaderState, std::move(nativeAd));
    } else if (nativeAd) {
        // With no callback to take ownership, the ad has to be destroyed here.
        nativeAd->Destroy();
    }
}

void NativeAdsLoader_Realtime::HandleNativeAdLoaded(std::unique_ptr<INativeAd> nativeAd) {
    // Both the flag and the countdown are settled before the callback runs: a request made inside
    // it must not be turned away as a duplicate, and its fresh countdown must not be cancelled.
    requesting = false;
    slowUpdate_RequestTimeOut.Cancel();
    SetCallBack(NativeAdsLoaderState::Loaded, std::move(nativeAd));
    if (TirvaneNativeAdsManager* manager = tirvaneNativeAdsManager.Get())
        manager->Log("Native Ads RealTime: Loaded");
}

void NativeAdsLoader_Realtime::HandleNativeAdFailedToLoad(const std::string&) {
    requesting = false;
    slowUpdate_RequestTimeOut.Cancel();
    SetCallBack(NativeAdsLoaderState::Failed, nullptr);
    if (TirvaneNativeAdsManager* manager = tirvaneNativeAdsManager.Get())
        manager->Log("Native Ads RealTime: Failed");
}

void NativeAdsLoader_Realtime::OnNativeAdClicked() {
    if (TirvaneNativeAdsManager* manager = tirvaneNativeAdsManager.Get()) manager->OnNativeAdClicked(id);
}
