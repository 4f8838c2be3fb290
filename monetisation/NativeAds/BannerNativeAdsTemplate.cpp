/*
 * Describes the banner strip as one constant look and passes it to the shared card template, which
 * builds the parts and wires the view.
 */
#include "monetisation/NativeAds/BannerNativeAds.h"
#include "monetisation/NativeAds/NativeAdCard.h"

namespace {
// The columns fit the 1080 width: icon 24 to 160, badge 184 to 248, headline 260 to 760, button
// 792 to 1052.
const NativeAdCardLook kLook{
    .size = {1080, 180},
    .atBottom = true,
    .background = "ui/native_banner_bg",
    .iconSize = {136, 136},
    .iconAnchor = {0, 0.5f},
    .iconPosition = {24, -2},
    .logoSize = {136, 136},  // the large image has no place in a strip
    .headline = {40, {260, -22}, {500, 56}},
    .badgePosition = {184, -32},
    .advertiser = {32, {184, -90}, {576, 48}},
    .star = {28, {184, -136}, {576, 36}},
    .actionSize = {260, 112},
    .actionAnchor = {1, 0.5f},
    .actionPosition = {-28, -2},
    .actionTextSize = {228, 92},
    .actionFontSize = 40,
    .actionMinFontSize = 24,
    .adChoicesSize = {40, 40},
    .adChoicesPosition = {-6, -8},
    .statusPosition = {8, -8},
};
}  // namespace

engine::TemplatePtr BannerNativeAds::CreateTemplate() {
    return NativeAdCardTemplate<BannerNativeAds>("BannerNativeAds", kLook);
}
