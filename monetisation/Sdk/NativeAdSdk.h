#pragma once
// The seam to the ad-network SDK's native ads: a loader built for one ad unit, with its loaded, failed and
// clicked events, and the loaded ad. Events are delivered on the main loop, never inside LoadAd. A handler
// may start a new request, which replaces the loader whose event is running: an implementation touches
// nothing of itself after it has called a handler. Current() is the stand-in of this build unless a test
// sets its own.
#include <memory>
#include <string>

#include "engine/core/Delegate.h"

class INativeAd {
public:
    virtual ~INativeAd() = default;
    virtual void Destroy() = 0;
};

struct AdRequest {};

class INativeAdLoader {
public:
    virtual ~INativeAdLoader() = default;

    engine::Delegate<void(std::unique_ptr<INativeAd>)> OnNativeAdLoaded;
    engine::Delegate<void(const std::string& error)> OnAdFailedToLoad;
    engine::Action OnNativeAdClicked;

    virtual void LoadAd(const AdRequest& request) = 0;
};

class INativeAdSdk {
public:
    virtual ~INativeAdSdk() = default;

    virtual std::unique_ptr<INativeAdLoader> CreateLoader(const std::string& adUnitId) = 0;

    // Non-owning; nullptr restores the stand-in.
    static INativeAdSdk& Current();
    static void SetCurrent(INativeAdSdk* sdk);
};
