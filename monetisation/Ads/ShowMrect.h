#pragma once
// Put over a view's ad slot: while enabled it shows the medium rectangle over the slot, or, when the remote
// flag enable_mrec_or_native is off, the native-ad object and the loading placeholder instead. Disabling it
// always hides the medium rectangle. The remove-ads entitlement does not apply.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasScaler;
class GameObject;
class RectTransform;
}  // namespace engine

class MaxAdsManager;

class ShowMrect : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::RectTransform> visualAdsPlace;  // marks the ad slot
    engine::Ref<engine::GameObject> adsNative;          // shows a native ad in the slot instead
    engine::Ref<engine::GameObject> loadingAds;         // placeholder shown with the native ad

    // Found in the parents on wake.
    engine::Ref<engine::CanvasScaler> scaler;

    // A 300 x 250 slot with its native-ad object and loading placeholder (ShowMrectTemplate.cpp); put it
    // under a canvas.
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<MaxAdsManager> manager_;  // the one asked to show, asked again to hide
};
