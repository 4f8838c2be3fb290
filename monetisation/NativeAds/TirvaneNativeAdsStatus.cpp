/*
 * Paints the two lights through one helper, which skips a light whose reference yields null, so a
 * view may leave either one unset.
 */
#include "monetisation/NativeAds/TirvaneNativeAdsStatus.h"

namespace {
void SetLight(const engine::Ref<engine::Image>& light, bool value) {
    if (engine::Image* image = light.Get())
        image->color = value ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
}
}  // namespace

void TirvaneNativeAdsStatus::SetImpressionNotice(bool value) {
    SetLight(impressionNotice, value);
}

void TirvaneNativeAdsStatus::SetClickNotice(bool value) {
    SetLight(ClickNotice, value);
}
