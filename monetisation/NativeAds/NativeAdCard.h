#pragma once
// The parts every native-ad view shows (icon, large image, ad-choices logo, headline, advertiser, call to
// action, star line, status dot) and the one builder that lays them out from a NativeAdCardLook.
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/NativeAds/NativeAdsUnitBase.h"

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
    // The defaults are the cards'.
    engine::Vector2 actionTextSize{760, 100};
    int actionFontSize = 48;
    int actionMinFontSize = 28;
    engine::Vector2 adChoicesSize{44, 44};
    engine::Vector2 adChoicesPosition{-14, -14};
    engine::Vector2 statusPosition{14, -8};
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

// The template of a view of type View: the card of `look`, the view on its root.
template <typename View>
engine::TemplatePtr NativeAdCardTemplate(const char* name, const NativeAdCardLook& look) {
    return std::make_shared<engine::Template>(
        name,
        [look](engine::GameObject& root) {
            const NativeAdCardParts parts = BuildNativeAdCard(root, look);
            root.AddComponent<View>()->Wire(parts);
        },
        engine::Template::Root::Rect);
}
