#pragma once
// The ads the scene flow offers: the scene service's interstitial once a transition covers the screen and
// the first loader's open-game ad and start of the ads. Monetisation serves it (SceneAds); the composition
// root registers it in the service registry.
class ISceneAds {
public:
    virtual ~ISceneAds() = default;

    // The triggered interstitial, offered to the ad pacing.
    virtual void ShowInterTrigger() = 0;
    // Whether the open-game ad the remote configuration chose (an interstitial without video or an
    // app-open ad) is loaded.
    virtual bool IsOpenGameAdReady() = 0;
    // Shows the open-game ad; closing it calls nothing.
    virtual void ShowAdsOpenGame() = 0;
    // Once the lobby is in: the return-to-foreground ads are enabled and the ad pacing starts.
    virtual void StartAds() = 0;
};
