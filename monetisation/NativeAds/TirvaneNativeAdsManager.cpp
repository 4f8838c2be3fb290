/*
 * Routes ad requests from views to the loaders of their unit and decides what becomes of returned
 * ads. Awake builds the loader lists from the settings, and the other methods index them by unit
 * id. A request passes the consent check, then either goes straight to the network or tries the
 * cache first. Network ads also pass through the cache loader, which turns a bare ad into the
 * record a view receives. Results travel back through callbacks that look the manager up again, as
 * it may have gone meanwhile.
 */
#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "monetisation/Ads/AdUnitSettings.h"
#include "monetisation/Consent/AdConsent.h"
#include "monetisation/Sdk/SdkTestMode.h"

namespace {
constexpr float kClickHoldSeconds = 5.0f;
}

void TirvaneNativeAdsManager::Awake() {
    // A second manager removes itself before loading settings or building loaders, so the first
    // keeps serving.
    if (instance && instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(GetGameObject());

    TirvaneNativeAdsSetting = TirvaneNativeAdsSettings::Load();
    if (!TirvaneNativeAdsSetting) {
        engine::Log::Error("Cant find Assets TirvaneNativeAdsSetting in Resources/TirvaneNativeAdsSetting");
        // The loader lists stay empty in this case, so a request ends with null before it reads
        // the settings.
        return;
    }
    // A test identifier from the build setting wins; the shared one only fills a gap.
    if (nativeAdsTestID.empty()) nativeAdsTestID = AdUnitSettings::Load()->adNetwork.nativeTestID;
    // The SDK test mode (the app's --test-ads) turns the shared settings' test switch on for the run.
    if (SdkTestMode::Enabled()) TirvaneNativeAdsSetting->isTest = true;
    const size_t units = TirvaneNativeAdsSetting->lstNativeAdsID.size();
    for (size_t i = 0; i < units; ++i) {
        lstNativeAdsLoader_Cache.push_back(std::make_unique<NativeAdsLoader_Cache>());
        lstNativeAdsLoader_Cache.back()->Init(static_cast<int>(i), this);
    }
    for (size_t i = 0; i < units; ++i) {
        // Init binds a delegate to the loader's own address. Holding each loader by unique_ptr
        // keeps that address valid while the vector grows.
        lstNativeAdsLoader_RealTime.push_back(std::make_unique<NativeAdsLoader_Realtime>());
        lstNativeAdsLoader_RealTime.back()->Init(static_cast<int>(i), this);
    }
}

void TirvaneNativeAdsManager::Update() {
    // The loader lists never change after Awake.
    for (auto& loader : lstNativeAdsLoader_Cache) loader->Update();
    for (auto& loader : lstNativeAdsLoader_RealTime) loader->slowUpdate_RequestTimeOut.Update();
}

void TirvaneNativeAdsManager::RequestNativeAdsByUnit(int id, NativeAdsCallback OnComplete) {
    // Consent is checked before the cache too, so even an ad already loaded is withheld without
    // it.
    if (!AdConsent::CanRequestAds()) {
        Log("Ads may not be requested");
        OnComplete(nullptr);
        return;
    }
    NativeAdsLoader_Cache* cache = GetNativeAdsLoader_Cache(id);
    NativeAdsLoader_Realtime* realtime = GetNativeAdsLoader_Realtime(id);
    // An unknown id falls back to unit 0, so a null loader here means that no units were built.
    if (!cache || !realtime) {
        OnComplete(nullptr);
        return;
    }
    engine::Ref<TirvaneNativeAdsManager> self(this);
    if (TirvaneNativeAdsSetting->activeRequestRealTime) {
        // A setting of -1 means waiting without a limit.
        const bool useTimeOut = TirvaneNativeAdsSetting->requestTimeOut != -1;
        NativeAdsLoader_Realtime::CallbackType callback(
            [self, id, OnComplete](NativeAdsLoaderState, std::unique_ptr<INativeAd> nativeAd) {
                TirvaneNativeAdsManager* me = self.Get();
                if (!me) return;
                NativeAdsLoader_Cache* unitCache = me->GetNativeAdsLoader_Cache(id);
                if (nativeAd) unitCache->AddNativeAdsToCache(std::move(nativeAd));
                // The state is ignored on purpose of the flow: after a failure or time-out the
                // cache may still supply an ad, and otherwise the caller gets what the empty cache
                // returns. If an ad arrives after the time-out, this runs again and OnComplete
                // gets a second call.
                OnComplete(unitCache->GetNativeAdsByUnit());
            });
        realtime->RequestNativeAd(GetNativeAdsIDByID(id), callback, useTimeOut);
        return;
    }
    if (std::unique_ptr<NativeAdsInfo> cached = cache->GetNativeAdsByUnit()) {
        OnComplete(std::move(cached));
        return;
    }
    NativeAdsLoader_Realtime::CallbackType callback(
        [self, id, OnComplete](NativeAdsLoaderState state, std::unique_ptr<INativeAd> nativeAd) {
            TirvaneNativeAdsManager* me = self.Get();
            if (!me) return;
            if (nativeAd) {
                NativeAdsLoader_Cache* unitCache = me->GetNativeAdsLoader_Cache(id);
                unitCache->AddNativeAdsToCache(std::move(nativeAd));
                // The new ad is stored and a record taken out at once, so the caller gets the same
                // kind of record as on a cache hit.
                OnComplete(unitCache->GetNativeAdsByUnit());
            } else {
                OnComplete(nullptr);
                me->Log(std::string("Callback:") + NativeAdsLoaderStateName(state));
            }
        });
    // No time-out is used in cache-first mode, so the answer waits for the SDK to report success
    // or failure.
    realtime->RequestNativeAd(GetNativeAdsIDByID(id), callback, false);
}

void TirvaneNativeAdsManager::CheckAddToCacheOrDestroyOldNativeAds(
    int id, std::unique_ptr<NativeAdsInfo> nativeAdsInfo) {
    if (!nativeAdsInfo) return;
    // An ad is reusable only without a paid impression and with fewer than two displays. Returned
    // unpaid with a count of 1 it is cached; with a count of 2 it is destroyed.
    if (!nativeAdsInfo->recordImpression && nativeAdsInfo->countTimesFillToUI < 2) {
        if (NativeAdsLoader_Cache* cache = GetNativeAdsLoader_Cache(id)) {
            cache->AddNativeAdsToCache(std::move(nativeAdsInfo));
            Log("Add To Cache");
            return;
        }
    }
    if (nativeAdsInfo->nativeAd) {
        nativeAdsInfo->DestroyNativeAds();
        Log("Destroy Old Native Ads");
    }
}

NativeAdsLoader_Cache* TirvaneNativeAdsManager::GetNativeAdsLoader_Cache(int id) {
    if (id >= 0 && static_cast<size_t>(id) < lstNativeAdsLoader_Cache.size())
        return lstNativeAdsLoader_Cache[id].get();
    engine::Log::Error("Cant find AdsLoader Cache: " + std::to_string(id));
    // With three units, id 5 logs an error and gets the loader of unit 0.
    return lstNativeAdsLoader_Cache.empty() ? nullptr : lstNativeAdsLoader_Cache[0].get();
}

NativeAdsLoader_Realtime* TirvaneNativeAdsManager::GetNativeAdsLoader_Realtime(int id) {
    if (id >= 0 && static_cast<size_t>(id) < lstNativeAdsLoader_RealTime.size())
        return lstNativeAdsLoader_RealTime[id].get();
    engine::Log::Error("Cant find AdsLoader RealTime: " + std::to_string(id));
    return lstNativeAdsLoader_RealTime.empty() ? nullptr : lstNativeAdsLoader_RealTime[0].get();
}

std::string TirvaneNativeAdsManager::GetNativeAdsIDByID(int id) {
    if (!TirvaneNativeAdsSetting) return {};
    const std::vector<std::string>& ids = TirvaneNativeAdsSetting->lstNativeAdsID;
    if (id >= 0 && static_cast<size_t>(id) < ids.size()) return ids[id];
    LogError("out of position Native Ads: " + std::to_string(id));
    // This fallback matches the loader getters, so a bad id pairs unit 0's loader with unit 0's
    // identifier.
    return ids.empty() ? std::string() : ids[0];
}

std::string TirvaneNativeAdsManager::RequestIdentifier(const std::string& nativeAdsID) const {
    // The test switch is read at each request, so a change applies from the next one.
    if (TirvaneNativeAdsSetting && TirvaneNativeAdsSetting->isTest) return engine::Str::Trim(nativeAdsTestID);
    return nativeAdsID;
}

void TirvaneNativeAdsManager::Log(const std::string& content) const {
    if (IsLog()) engine::Log::Info(content);
}

void TirvaneNativeAdsManager::LogError(const std::string& content) const {
    if (IsLog()) engine::Log::Error(content);
}

void TirvaneNativeAdsManager::LogWarning(const std::string& content) const {
    if (IsLog()) engine::Log::Warning(content);
}

void TirvaneNativeAdsManager::OnNativeAdClicked(int id) {
    // A click drops every DelayCallback call still waiting, including the hold of an earlier
    // click. Work that must survive a click cannot be scheduled that way.
    StopAllRoutines();
    DelayCallback(kClickHoldSeconds, engine::Action());
    if (id >= 0) {
        if (OnClickBanner) OnClickBanner();
        if (OnClickNativeNormal) OnClickNativeNormal();
    }
}

void TirvaneNativeAdsManager::DelayCallback(float time, engine::Action onComplete) {
    // The token is kept so that StopAllRoutines can cancel the wait.
    routines_.push_back(engine::StartRoutine(this, [time, onComplete]() -> engine::Task<> {
        co_await engine::Delay(time);
        if (onComplete) onComplete();
    }));
}

void TirvaneNativeAdsManager::StopAllRoutines() {
    for (engine::CancelToken& token : routines_) token.Cancel();
    routines_.clear();
}
