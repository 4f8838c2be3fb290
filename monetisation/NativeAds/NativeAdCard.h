#pragma once
// The parts every native-ad view shows (icon, large image, ad-choices logo, headline, advertiser, call to
// action, star line, status dot) and the one builder that lays them out from a NativeAdCardLook.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/NativeAds/NativeAdsUnitBase.h"

namespace engine {
class GameObject;
}  // namespace engine

// A label placed by its top-left corner from the top-left of the card.
struct NativeAdTextLook {
    int fontSize = 32;
    engine::Vector2 position{};
    engine::Vector2 size{};
};

struct NativeAdCardLook {
    engine::Vector2 size{};
    bool atBottom = false;  // the root anchored to the bottom centre of its parent
    const char* background = "ui/native_card_bg";
    engine::Vector2 iconSize{};
    engine::Vector2 iconAnchor{0, 1};
    engine::Vector2 iconPosition{};
    // The large image: hidden and empty without a sprite; with one, shown under the texts.
    const char* logoSprite = nullptr;
    engine::Vector2 logoSize{};
    engine::Vector2 logoPosition{};  // from the top centre
    NativeAdTextLook headline{};
    engine::Vector2 badgePosition{};
    NativeAdTextLook advertiser{};
    NativeAdTextLook star{};
    engine::Vector2 actionSize{};
    engine::Vector2 actionAnchor{0.5f, 0};
    engine::Vector2 actionPosition{};
    engine::Vector2 actionTextSize{};
    int actionFontSize = 48;
    int actionMinFontSize = 28;
    engine::Vector2 adChoicesSize{};
    engine::Vector2 adChoicesPosition{};
    engine::Vector2 statusPosition{};
};

struct NativeAdCardParts {
    engine::Image* icon = nullptr;
    engine::Image* logo = nullptr;
    engine::Image* adChoices = nullptr;
    engine::Text* headline = nullptr;
    engine::Text* advertiser = nullptr;
    engine::Text* callToAction = nullptr;
    engine::Text* star = nullptr;
    ::TirvaneNativeAdsStatus* status = nullptr;
};

// Builds a card's parts under `root`, sized and placed as `look` says.
NativeAdCardParts BuildNativeAdCard(engine::GameObject& root, const NativeAdCardLook& look);

// A native-ad view with the card's parts.
class NativeAdCardView : public NativeAdsUnitBase {
public:
    // Design time.
    engine::Ref<engine::Image> imgAdsIcon;
    engine::Ref<engine::Image> imgAdsLogo;  // a large image
    engine::Ref<engine::Image> imgAdsChoise;
    engine::Ref<engine::Text> txtHeadline;
    engine::Ref<engine::Text> txtAdsAdvertiser;
    engine::Ref<engine::Text> txtCallToAction;
    engine::Ref<engine::Text> txtStar;

    // Takes the parts BuildNativeAdCard made.
    void Wire(const NativeAdCardParts& parts);
};
