#include <memory>

#include "engine/core/GameObject.h"
#include "monetisation/NativeAds/NativeAdCard.h"
#include "monetisation/NativeAds/UINativeAds.h"

namespace {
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
    .actionTextSize = {760, 100},
    .actionFontSize = 48,
    .actionMinFontSize = 28,
    .adChoicesSize = {44, 44},
    .adChoicesPosition = {-14, -14},
    .statusPosition = {14, -8},
};
}  // namespace

engine::TemplatePtr UINativeAds::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UINativeAds",
        [](GameObject& root) {
            const NativeAdCardParts parts = BuildNativeAdCard(root, kLook);
            root.AddComponent<UINativeAds>()->Wire(parts);
        },
        Template::Root::Rect);
}
