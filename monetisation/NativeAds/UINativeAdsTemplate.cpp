/*
 * Holds the card's layout numbers and hands them to the shared card template.
 */
#include "monetisation/NativeAds/NativeAdCard.h"
#include "monetisation/NativeAds/UINativeAds.h"

namespace {
// The text column starts at 232: the icon's offset 40, its width 160 and a gap of 32.
const NativeAdCardLook kLook{
    .size = {900, 440},
    .iconSize = {160, 160},
    .iconPosition = {40, -48},
    .logoSize = {820, 300},  // kept for designs with a picture; this card has none
    .headline = {46, {232, -52}, {620, 68}},
    .badgePosition = {232, -140},
    .advertiser = {34, {312, -134}, {540, 48}},
    .star = {30, {232, -186}, {620, 40}},
    .actionSize = {820, 124},
    .actionPosition = {0, 40},
};
}  // namespace

engine::TemplatePtr UINativeAds::CreateTemplate() {
    return NativeAdCardTemplate<UINativeAds>("UINativeAds", kLook);
}
