#pragma once
// The seam to the ad-network SDK's native ads: a loader built for one ad unit, with its loaded, failed and
// clicked events, and the loaded ad with its assets and paid event. Events are delivered on the main loop,
// never inside LoadAd. A handler may start a new request, which replaces the loader whose event is
// running: an implementation touches nothing of itself after it has called a handler. Current() is the
// stand-in of this build unless a test sets its own.
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/ui/UiEvent.h"
#include "monetisation/Sdk/AdValue.h"

namespace engine {
class GameObject;
class PixelBuffer;
}  // namespace engine

// The arguments of a paid impression.
struct AdValueEventArgs {
    ::AdValue AdValue;  // the value of the impression
};
#include "monetisation/Sdk/AdRequest.h"

class INativeAd {
public:
    virtual ~INativeAd() = default;
    virtual void Destroy() = 0;

    // The ad's assets; a texture is null and a text empty when the ad has none. Textures live as long
    // as the ad.
    virtual const engine::PixelBuffer* GetIconTexture() const { return nullptr; }
    virtual const engine::PixelBuffer* GetAdChoicesLogoTexture() const { return nullptr; }
    virtual std::string GetHeadlineText() const { return {}; }
    virtual std::string GetAdvertiserText() const { return {}; }
    virtual std::string GetCallToActionText() const { return {}; }

    // The objects that show an asset, so that the SDK tracks impressions and clicks on them. False when
    // the SDK refuses the object.
    virtual bool RegisterIconImageGameObject(engine::GameObject*) { return false; }
    virtual bool RegisterAdChoicesLogoGameObject(engine::GameObject*) { return false; }
    virtual bool RegisterHeadlineTextGameObject(engine::GameObject*) { return false; }
    virtual bool RegisterAdvertiserTextGameObject(engine::GameObject*) { return false; }
    virtual bool RegisterCallToActionGameObject(engine::GameObject*) { return false; }

    // A paid impression; the sender is this ad.
    engine::UiEvent<INativeAd*, const AdValueEventArgs&> OnPaidEvent;
};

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
