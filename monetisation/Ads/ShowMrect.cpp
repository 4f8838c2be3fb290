/*
 * Switches one ad slot between the mediation rectangle and the native ad whenever the component is
 * enabled. The remote flag is read at that moment, so a changed flag takes effect at the next
 * enable.
 */
#include "monetisation/Ads/ShowMrect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/Ads/MRectUtils.h"
#include "monetisation/Ads/MaxAdsManager.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"

void ShowMrect::Awake() {
    scaler = GetComponentInParent<engine::CanvasScaler>();
    // A missing scaler does not stop the component: OnEnable passes the null on to the position
    // helper.
    if (!scaler)
        engine::Log::Warning("ShowMrect: no canvas scaler above " + GetGameObject()->GetName() +
                             "; the reference resolution is assumed");
}

void ShowMrect::OnEnable() {
    const bool mrec = RemoteConfig::enable_mrec_or_native;
    // Stored whichever format is chosen, because OnDisable hides the rectangle through it without
    // looking at the flag again.
    manager_ = MaxAdsManager::Instance();
    if (mrec) {
        if (engine::GameObject* native = adsNative.Get()) native->SetActive(false);
        const engine::Vector2 pos = MRectUtils::GetMRecPosFromUI(visualAdsPlace.Get(), scaler.Get());
        MaxAdsManager* manager = manager_.Get();
        manager->ShowMRec();
        manager->UpdateRectPosition(pos.x, pos.y);
    } else {
        if (engine::GameObject* native = adsNative.Get()) native->SetActive(true);
    }
    if (engine::GameObject* loading = loadingAds.Get()) loading->SetActive(!mrec);
}

void ShowMrect::OnDisable() {
    // The manager met on enable; when it is gone (the world is torn down) none is made again for this.
    if (MaxAdsManager* manager = manager_.Get()) manager->HideMRec();
}
