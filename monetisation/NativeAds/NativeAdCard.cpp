/*
 * Lays out the parts of a native-ad card from a look, and connects them to the view that will fill
 * them. BuildNativeAdCard creates the objects under a root and returns pointers to the parts that
 * change with the ad; Wire copies those pointers into the view's references. The texts are created
 * empty, apart from the fixed badge, since their content comes from the ad.
 */
#include "monetisation/NativeAds/NativeAdCard.h"

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace {
constexpr engine::Color kAdvertiserColor{0.38f, 0.44f, 0.5f, 1};

// Makes an empty label that shrinks to fit its box, down to two thirds of the look's size in whole
// numbers: 40 gives a minimum of 26, 28 gives 18. Anchor and pivot are both the top-left corner,
// so a y below the card's top edge is negative.
engine::Text* TopLeftText(const char* name, engine::Transform* parent, const NativeAdTextLook& look,
                          engine::Color color) {
    using namespace engine;
    Text* text =
        UiBuilder::CreateText(name, parent, "", look.fontSize, color, TextAnchor::MiddleLeft, look.size);
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = look.fontSize * 2 / 3;
    text->resizeTextMaxSize = look.fontSize;
    UiBuilder::Place(RectTransform::Of(text->GetGameObject()), {0, 1}, {0, 1}, look.position);
    return text;
}
}  // namespace

// The returned pointers do not own anything: the objects belong to the tree under the root. The
// background and the badge are not returned, because they stay the same for every ad.
NativeAdCardParts BuildNativeAdCard(engine::GameObject& root, const NativeAdCardLook& look) {
    using namespace engine;
    NativeAdCardParts parts;
    Transform* parent = root.GetTransform();
    auto* rect = RectTransform::Of(&root);
    rect->SetSizeDelta(look.size);
    // Without atBottom the root keeps the anchors it already has, and only its size is set.
    if (look.atBottom) UiBuilder::Place(rect, {0.5f, 0}, {0.5f, 0}, {0, 0});

    // Created before the other parts, so that they are drawn over it.
    Image* background = UiBuilder::CreateImage("Background", parent, look.background);
    RectTransform::Of(background->GetGameObject())->StretchToParent();

    parts.icon = UiBuilder::CreateImage("AdsIcon", parent, "ui/native_icon_frame", look.iconSize);
    // Ad images come in varying shapes; this fits them into the frame without stretching.
    parts.icon->preserveAspect = true;
    UiBuilder::Place(RectTransform::Of(parts.icon->GetGameObject()), look.iconAnchor, look.iconAnchor,
                     look.iconPosition);

    if (look.logoSprite) {
        parts.logo = UiBuilder::CreateImage("AdsLogo", parent, look.logoSprite, look.logoSize);
        parts.logo->preserveAspect = true;
        UiBuilder::Place(RectTransform::Of(parts.logo->GetGameObject()), {0.5f, 1}, {0.5f, 1},
                         look.logoPosition);
    } else {
        // The image is made even when the look has no sprite for it, so the view's reference is
        // set for every card. The typed null selects the overload that takes a sprite rather than
        // a sprite's path.
        parts.logo =
            UiBuilder::CreateImage("AdsLogo", parent, static_cast<const Sprite*>(nullptr), look.logoSize);
        parts.logo->GetGameObject()->SetActive(false);
    }

    parts.headline = TopLeftText("Headline", parent, look.headline, Palette::Get("text_dark"));
    parts.headline->fontStyle = FontStyle::Bold;

    Image* badge = UiBuilder::CreateImage("AdBadge", parent, "ui/native_ad_badge", {64, 36});
    UiBuilder::Place(RectTransform::Of(badge->GetGameObject()), {0, 1}, {0, 1}, look.badgePosition);
    Text* badgeText = UiBuilder::CreateText("Text", badge->GetGameObject()->GetTransform(), "Ad", 24,
                                            Palette::Get("text_dark"), TextAnchor::MiddleCenter, {64, 36});
    badgeText->fontStyle = FontStyle::Bold;
    parts.advertiser = TopLeftText("Advertiser", parent, look.advertiser, kAdvertiserColor);
    parts.star = TopLeftText("Star", parent, look.star, Palette::Get("gold_dark"));

    // The button's own caption is left empty; the separate text below carries the call to action,
    // with its own box and size limits.
    Button* action = UiBuilder::CreateButton("CallToAction", parent, "ui/button_blue", "", look.actionSize);
    UiBuilder::Place(RectTransform::Of(action->GetGameObject()), look.actionAnchor, look.actionAnchor,
                     look.actionPosition);
    Text* actionText =
        UiBuilder::CreateText("Text", action->GetGameObject()->GetTransform(), "", look.actionFontSize,
                              Color::White(), TextAnchor::MiddleCenter, look.actionTextSize);
    actionText->fontStyle = FontStyle::Bold;
    actionText->horizontalOverflow = HorizontalWrapMode::Overflow;  // one line, shrunk to fit
    actionText->resizeTextForBestFit = true;
    actionText->resizeTextMinSize = look.actionMinFontSize;
    actionText->resizeTextMaxSize = look.actionFontSize;
    // Sits 4 units above the button's centre.
    UiBuilder::Place(RectTransform::Of(actionText->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4});
    parts.callToAction = actionText;

    parts.adChoices = UiBuilder::CreateImage("AdChoices", parent, "ui/native_adchoices", look.adChoicesSize);
    parts.adChoices->preserveAspect = true;
    UiBuilder::Place(RectTransform::Of(parts.adChoices->GetGameObject()), {1, 1}, {1, 1},
                     look.adChoicesPosition);

    parts.status = TirvaneNativeAdsStatus::CreateTemplate()->Instantiate<::TirvaneNativeAdsStatus>(parent);
    UiBuilder::Place(RectTransform::Of(parts.status->GetGameObject()), {0, 1}, {0, 1}, look.statusPosition);
    return parts;
}

// Has to be given the parts built under the view's own root, before the view displays an ad.
void NativeAdCardView::Wire(const NativeAdCardParts& parts) {
    // Inside the view this name means the inherited member, not the type of the same name.
    TirvaneNativeAdsStatus = parts.status;
    imgAdsIcon = parts.icon;
    imgAdsLogo = parts.logo;
    imgAdsChoise = parts.adChoices;
    txtHeadline = parts.headline;
    txtAdsAdvertiser = parts.advertiser;
    txtCallToAction = parts.callToAction;
    txtStar = parts.star;
}
