/*
 * Supplies the sizes, positions and placeholder picture from which the shared card template builds
 * this view.
 */
#include "monetisation/DevTools/NativeAdsUnitTest.h"
#include "monetisation/NativeAds/NativeAdCard.h"

namespace {
// Horizontally, the icon covers 40 to 180 and the headline starts at 204, a gap of 24; change them
// together.
const NativeAdCardLook kLook{
    .size = {900, 760},
    .iconSize = {140, 140},
    .iconPosition = {40, -40},
    // The design picture stays until an ad brings an image of its own.
    .logoSprite = "dev/native_image_placeholder",
    .logoSize = {820, 380},
    .logoPosition = {0, -200},
    .headline = {44, {204, -40}, {620, 60}},
    .badgePosition = {204, -112},
    .advertiser = {32, {284, -106}, {540, 48}},
    .star = {28, {204, -150}, {620, 36}},
    .actionSize = {820, 120},
    .actionPosition = {0, 36},
};
}  // namespace

engine::TemplatePtr NativeAdsUnitTest::CreateTemplate() {
    return NativeAdCardTemplate<NativeAdsUnitTest>("NativeAdsUnitTest", kLook);
}
