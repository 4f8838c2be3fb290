#pragma once
// Owns the native-ad loaders, two per configured unit (a cache loader and a real-time loader), drives
// their countdowns every frame and hands ads to the native-ad views. One per run, kept across scenes; a
// unit's index in the settings' list is its id. The SDK's events must arrive on the main loop.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"
#include "monetisation/NativeAds/NativeAdsInfo.h"
#include "monetisation/NativeAds/NativeAdsLoader_Cache.h"
#include "monetisation/NativeAds/NativeAdsLoader_Realtime.h"
#include "monetisation/NativeAds/TirvaneNativeAdsSettings.h"

class TirvaneNativeAdsManager : public engine::Component {
public:
    using NativeAdsCallback = engine::Delegate<void(std::unique_ptr<NativeAdsInfo>)>;

    std::vector<std::unique_ptr<NativeAdsLoader_Cache>> lstNativeAdsLoader_Cache;        // unit order
    std::vector<std::unique_ptr<NativeAdsLoader_Realtime>> lstNativeAdsLoader_RealTime;  // unit order
    std::shared_ptr<TirvaneNativeAdsSettings> TirvaneNativeAdsSetting;
    std::string nativeAdsTestID;  // used for every request while isTest is set (build setting)
    engine::Action OnClickBanner;
    engine::Action OnClickNativeNormal;

    // The manager in use, while it lives.
    static TirvaneNativeAdsManager* Instance() { return instance.Get(); }

    // Asks for an ad of unit id. OnComplete receives a record or null: at once on a cache hit, else from
    // an SDK event; in real-time mode a second time when an ad arrives after the time-out.
    void RequestNativeAdsByUnit(int id, NativeAdsCallback OnComplete);
    // A view gives its ad back: an unspent ad returns to the cache, a spent one is destroyed.
    void CheckAddToCacheOrDestroyOldNativeAds(int id, std::unique_ptr<NativeAdsInfo> nativeAdsInfo);

    // The unit's loader; an id out of range logs an error and gives unit 0's (null with no units).
    NativeAdsLoader_Cache* GetNativeAdsLoader_Cache(int id);
    NativeAdsLoader_Realtime* GetNativeAdsLoader_Realtime(int id);
    // The unit's identifier, read afresh; out of range gives the first one (empty with no units).
    std::string GetNativeAdsIDByID(int id);
    // The identifier a request is made with: the trimmed test identifier in test mode.
    std::string RequestIdentifier(const std::string& nativeAdsID) const;

    // The package's own log, written only while isLog is set.
    void Log(const std::string& content) const;
    void LogError(const std::string& content) const;
    void LogWarning(const std::string& content) const;

    void OnNativeAdClicked(int id);
    // Runs onComplete after `time` seconds of game time.
    void DelayCallback(float time, engine::Action onComplete);

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsLog() const { return TirvaneNativeAdsSetting && TirvaneNativeAdsSetting->isLog; }
    void StopAllRoutines();

    std::vector<engine::CancelToken> routines_;  // the delayed calls, stopped together by a click
    inline static engine::Ref<TirvaneNativeAdsManager> instance;
};
