/*
 * A marker claims the shared instance only while none is held, and its screen point is computed
 * afresh on each call.
 */
#include "monetisation/Ads/SetPositionAds.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"

void SetPositionAds::Awake() {
    if (!instance) instance = this;
}

engine::Vector2 SetPositionAds::GetUIPositionOnScreen() const {
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, GetTransform()->Position());
}
