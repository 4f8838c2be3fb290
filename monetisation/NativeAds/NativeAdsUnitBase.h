#pragma once
// Base of the native-ad views. A view asks the native-ad package for an ad of its unit, shows it, reports
// its paid impressions and gives it back when it is destroyed. It holds at most one record, marked as
// showing while held. A paid impression arms a refresh (with a positive refreshTimeAfterImpression): the
// first enabling after that much game time asks for a new ad. The status lights are shown in test mode.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "monetisation/NativeAds/NativeAdsInfo.h"
#include "monetisation/NativeAds/TirvaneNativeAdsStatus.h"

namespace engine {
class Image;
class PixelBuffer;
class Text;
}  // namespace engine

class NativeAdsUnitBase : public engine::Component {
public:
    // Design time. The status lights are required.
    engine::Ref<::TirvaneNativeAdsStatus> TirvaneNativeAdsStatus;
    int refreshTimeAfterImpression = -1;  // seconds of game time; 0 or less: never refresh

    // State.
    std::unique_ptr<NativeAdsInfo> nativeAdsInfo;  // the ad shown, or none
    float curTimeImpression = 0;                   // game time of the impression that armed the refresh
    bool isRecordImpression = false;               // a refresh is armed
    int id = 0;                                    // the unit asked for

    // Keeps the unit and asks the package for an ad of it.
    void Fetch(int id);
    void UpdateUI_Status();
    // The ad's paid event.
    void OnPaidEvent(INativeAd* sender, const AdValueEventArgs& e);
    // Shows on `image` a sprite made from the whole texture; nothing without a texture.
    void ConvertTextureToSpriteAndShow(engine::Image* image, const engine::PixelBuffer* texture2D);
    // Runs `callback` at the end of this frame, unless the view is disabled first.
    void DelayEndOfFrame(engine::Action callback);

protected:
    void Awake() override;
    void Start() override {}
    void OnEnable() override;
    void OnDestroy() override;
    virtual void OnGetNativeAdsFailed() {}
    // Takes the held ad into use: subscribes to its paid event, marks it showing and counts the display.
    virtual void UpdateUI_NativeAds();
    virtual void OnTrackingRevenue(const AdValueEventArgs& /*e*/) {}
    virtual void DisableAd(bool /*value*/) {}

    // The views' display of the held ad: icon and ad-choices sprites, the three texts, then the objects
    // registered with the ad in this order: icon, ad choices, headline, advertiser and, when asked, the
    // call to action. A missing reference is skipped.
    void ShowNativeAd(engine::Image* icon, engine::Image* adChoices, engine::Text* headline,
                      engine::Text* advertiser, engine::Text* callToAction, bool registerCallToAction);

private:
    void OnFetched(std::unique_ptr<NativeAdsInfo> record);
};
