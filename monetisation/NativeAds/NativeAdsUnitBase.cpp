/*
 * Carries one ad through a view's life: Fetch asks the manager, OnFetched swaps the records,
 * UpdateUI_NativeAds puts the new one into use, and OnDestroy hands it back. The paid event marks
 * the record as spent and may arm a refresh, which OnEnable checks later. The unit id is kept from
 * Fetch because both the refresh and the return need it. Answers may come after the view has gone,
 * so the request callback holds a reference that it checks first.
 */
#include "monetisation/NativeAds/NativeAdsUnitBase.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprites.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"

namespace {

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // For 2.5 this gives "2.5", where std::to_string would give "2.500000"; the latter serves only
    // if the conversion fails.
    return ec == std::errc() ? std::string(buffer, ptr) : std::to_string(value);
}

float GameTime() {
    return static_cast<float>(engine::Time::Now());
}

}  // namespace

void NativeAdsUnitBase::Awake() {
    DisableAd(true);
}

void NativeAdsUnitBase::OnEnable() {
    UpdateUI_Status();
    if (!isRecordImpression) return;
    const float elapsed = GameTime() - curTimeImpression;
    engine::Log::Error("Check Refresh Ads: " + FloatText(elapsed) + "/" +
                       std::to_string(refreshTimeAfterImpression));
    // With a refresh time of 30 and an impression at 100, enabling at 125 gives 25 and leaves the
    // refresh armed, while enabling at 131 gives 31 and fetches. The flag is cleared before Fetch,
    // so a later enabling does not ask again for the same impression.
    if (elapsed > static_cast<float>(refreshTimeAfterImpression)) {
        curTimeImpression = GameTime();
        isRecordImpression = false;
        Fetch(id);
    }
}

void NativeAdsUnitBase::OnDestroy() {
    // Moving the record out first leaves the view holding nothing while the ad is handed over.
    std::unique_ptr<NativeAdsInfo> record = std::move(nativeAdsInfo);
    if (record) {
        record->SetShowing(false);
        // The ad can outlive this view in the cache, so its paid event must stop pointing here
        // before it is given back. The delegate is rebuilt from the same object and method as in
        // UpdateUI_NativeAds so that it matches the one added there.
        if (record->nativeAd)
            record->nativeAd->OnPaidEvent.RemoveListener(
                engine::Delegate<void(INativeAd*, const AdValueEventArgs&)>::Bind(
                    this, &NativeAdsUnitBase::OnPaidEvent));
    }
    if (TirvaneNativeAdsManager* manager = TirvaneNativeAdsManager::Instance()) {
        manager->CheckAddToCacheOrDestroyOldNativeAds(id, std::move(record));
    } else if (record) {
        record->DestroyNativeAds();  // the package is gone: nothing can take the ad back
    }
}

void NativeAdsUnitBase::Fetch(int _id) {
    id = _id;
    TirvaneNativeAdsManager* manager = TirvaneNativeAdsManager::Instance();
    if (!manager) {
        engine::Log::Error("NativeAds: no TirvaneNativeAdsManager to ask for unit " + std::to_string(_id));
        return;
    }
    // The answer may come within this call, on a cache hit, or many frames later, and real-time
    // mode can answer twice. The callback therefore captures a reference to look up each time, not
    // a bare pointer.
    engine::Ref<NativeAdsUnitBase> self(this);
    manager->RequestNativeAdsByUnit(
        _id, TirvaneNativeAdsManager::NativeAdsCallback([self, _id](std::unique_ptr<NativeAdsInfo> record) {
            NativeAdsUnitBase* view = self.Get();
            if (view && !view->IsDestroying()) {
                view->OnFetched(std::move(record));
                return;
            }
            // The view went while the ad was on its way: the ad goes back unshown.
            if (!record) return;
            if (TirvaneNativeAdsManager* owner = TirvaneNativeAdsManager::Instance())
                owner->CheckAddToCacheOrDestroyOldNativeAds(_id, std::move(record));
            else
                record->DestroyNativeAds();
        }));
}

void NativeAdsUnitBase::OnFetched(std::unique_ptr<NativeAdsInfo> record) {
    if (!record || !record->nativeAd) {
        // A failed fetch returns before the held record is touched, so an ad already on show stays
        // there.
        OnGetNativeAdsFailed();
        return;
    }
    // The ad shown so far is replaced for good; it never goes back to the cache.
    if (nativeAdsInfo) nativeAdsInfo->DestroyNativeAds();
    nativeAdsInfo = std::move(record);
    UpdateUI_NativeAds();
}

void NativeAdsUnitBase::UpdateUI_NativeAds() {
    if (!nativeAdsInfo || !nativeAdsInfo->nativeAd) return;
    nativeAdsInfo->nativeAd->OnPaidEvent.AddListener(
        engine::Delegate<void(INativeAd*, const AdValueEventArgs&)>::Bind(this,
                                                                          &NativeAdsUnitBase::OnPaidEvent));
    nativeAdsInfo->SetShowing(true);
    nativeAdsInfo->SetTimesFillToUI();
    // A new ad starts disarmed; only its own paid impression can arm the next refresh.
    isRecordImpression = false;
}

void NativeAdsUnitBase::ShowNativeAd(engine::Image* icon, engine::Image* adChoices, engine::Text* headline,
                                     engine::Text* advertiser, engine::Text* callToAction,
                                     bool registerCallToAction) {
    INativeAd* ad = nativeAdsInfo ? nativeAdsInfo->nativeAd.get() : nullptr;
    if (!ad) return;
    ConvertTextureToSpriteAndShow(icon, ad->GetIconTexture());
    ConvertTextureToSpriteAndShow(adChoices, ad->GetAdChoicesLogoTexture());
    if (headline) headline->text = ad->GetHeadlineText();
    if (advertiser) advertiser->text = ad->GetAdvertiserText();
    if (callToAction) callToAction->text = ad->GetCallToActionText();

    // Registration follows the filling, so the ad is given objects that already carry its content.
    if (icon) ad->RegisterIconImageGameObject(icon->GetGameObject());
    if (adChoices) ad->RegisterAdChoicesLogoGameObject(adChoices->GetGameObject());
    if (headline) ad->RegisterHeadlineTextGameObject(headline->GetGameObject());
    if (advertiser) ad->RegisterAdvertiserTextGameObject(advertiser->GetGameObject());
    // The call-to-action text is written above in either case; the flag decides only whether its
    // object is registered.
    if (registerCallToAction && callToAction)
        ad->RegisterCallToActionGameObject(callToAction->GetGameObject());
}

void NativeAdsUnitBase::UpdateUI_Status() {
    ::TirvaneNativeAdsStatus* status = TirvaneNativeAdsStatus.Get();
    if (!status) {
        engine::Log::Error("NativeAdsUnitBase: " + GetName() + " has no TirvaneNativeAdsStatus");
        return;
    }
    TirvaneNativeAdsManager* manager = TirvaneNativeAdsManager::Instance();
    // Without a manager the settings are loaded directly, so the lights still follow the test
    // switch.
    std::shared_ptr<TirvaneNativeAdsSettings> settings =
        manager ? manager->TirvaneNativeAdsSetting : TirvaneNativeAdsSettings::Load();
    if (settings && settings->isTest) {
        status->GetGameObject()->SetActive(true);
        // Both notices start off each time the view is enabled; a paid impression turns its own
        // on.
        status->SetImpressionNotice(false);
        status->SetClickNotice(false);
    } else {
        status->GetGameObject()->SetActive(false);
    }
}

void NativeAdsUnitBase::OnPaidEvent(INativeAd* /*sender*/, const AdValueEventArgs& e) {
    // From here on the record counts as spent, and the manager will destroy it on return instead
    // of caching it.
    if (nativeAdsInfo) nativeAdsInfo->SetRecordImpression();
    // The leading :: names the type, which the member of the same name would otherwise hide.
    if (::TirvaneNativeAdsStatus* status = TirvaneNativeAdsStatus.Get()) status->SetImpressionNotice(true);
    OnTrackingRevenue(e);
    if (refreshTimeAfterImpression > 0) {
        curTimeImpression = GameTime();
        isRecordImpression = true;
    }
    if (TirvaneNativeAdsManager* manager = TirvaneNativeAdsManager::Instance())
        manager->LogError("NativeAds: Impresstion" + std::to_string(id));
}

void NativeAdsUnitBase::ConvertTextureToSpriteAndShow(engine::Image* image,
                                                      const engine::PixelBuffer* texture2D) {
    // Returning early leaves the image with whatever sprite it had before.
    if (!image || !texture2D || texture2D->Empty()) return;
    // One sprite per image slot: a new ad redraws it in place, and the names stay as few as the images.
    const std::string name = "native_ads/image_" + std::to_string(image->GetId().slot);
    image->sprite = engine::Sprites::FromPixels(name, *texture2D);
}

void NativeAdsUnitBase::DelayEndOfFrame(engine::Action callback) {
    engine::StartRoutine(this, [callback]() -> engine::Task<> {
        co_await engine::EndOfFrame();
        if (callback) callback();
    });
}
