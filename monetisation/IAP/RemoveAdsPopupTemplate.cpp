/*
 * Builds the object tree of the remove-ads popup in code and wires it to its components.
 * CreateTemplate wraps BuildRemoveAdsPopup, which takes a standard popup frame, fills its panel
 * from top to bottom, and then hands the buttons and the overlay to RemoveAdsPopup. The small
 * helpers above it create the labels, the struck-out price and the busy overlay. The root is left
 * inactive at the end.
 */
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiStepAnimation.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "monetisation/IAP/IAPItemUI.h"
#include "monetisation/IAP/KeysPackageIAP.h"
#include "monetisation/IAP/RemoveAdsPopup.h"

namespace {
using namespace engine;

// The offsets below are tuned to this height. Measured from the top, the icon spans 195 to 465,
// the message 490 to 710, the price tag 740 to 960 and the buy button 1010 to 1170, so a change of
// height moves the button, which hangs on the bottom edge, against the rest.
constexpr Vector2 kPanelSize{880, 1240};
constexpr int kSpinnerDots = 8;
constexpr float kSpinnerRadius = 56;

// The callback holds the label through a Ref, so a translation that arrives after the label is
// destroyed is ignored.
Localize* Localized(Text* text, const std::string& term) {
    auto* localize = text->GetGameObject()->AddComponent<Localize>(term);
    localize->SetTarget([label = Ref<Text>(text)](const std::string& translation) {
        if (Text* target = label.Get()) target->text = translation;
    });
    return localize;
}

// The pivot is fixed to the middle, so position is where the label's centre lies relative to the
// anchor point on the parent.
Text* CreateLabel(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                  Color color, Vector2 size, Vector2 anchor, Vector2 position) {
    Text* label = UiBuilder::CreateText(name, parent, text, fontSize, color, TextAnchor::MiddleCenter, size);
    label->fontStyle = FontStyle::Bold;
    UiBuilder::Place(RectTransform::Of(label->GetGameObject()), anchor, {0.5f, 0.5f}, position);
    return label;
}

// The old price, its width fitted to its text so the red line crosses exactly the digits.
Text* CreateOldPrice(Transform* parent, Vector2 position) {
    Text* old = CreateLabel("TxtPriceOld", parent, "$9.99", 50, Palette::Get("wood_dark"), {240, 80},
                            {0.5f, 0.5f}, position);
    old->horizontalOverflow = HorizontalWrapMode::Overflow;
    // Replaces the width of 240 given above with the text's own width. The strike line is
    // stretched over that width, so it follows when the price text changes.
    old->GetGameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Image* strike = UiBuilder::CreateImage("Strike", old->GetGameObject()->GetTransform(), "ui/iap/strike");
    strike->raycastTarget = false;
    RectTransform* line = RectTransform::Of(strike->GetGameObject());
    // Stretched across the parent's width and pinned to its middle height.
    line->SetAnchors({0, 0.5f}, {1, 0.5f});
    line->SetPivot({0.5f, 0.5f});
    line->SetAnchoredPosition({0, 0});
    // With stretched anchors the x value is added to the parent's width: a text 130 wide gets a
    // line of 146, 8 beyond each end. The height is a plain 10, as the y anchors coincide.
    line->SetSizeDelta({16, 10});
    return old;
}

// A dimmed cover over the whole popup, which also swallows presses, with a ring of fading dots.
GameObject* CreateLoading(Transform* root) {
    // The cast names the overload that takes a sprite, here with none, so the image is a plain
    // coloured area.
    Image* cover = UiBuilder::CreateImage("LoadIAP", root, static_cast<const Sprite*>(nullptr));
    RectTransform::Of(cover->GetGameObject())->StretchToParent();
    cover->color = {0, 0, 0, 0.55f};
    Transform* coverTransform = cover->GetGameObject()->GetTransform();
    Image* disc = UiBuilder::CreateImage("Disc", coverTransform, "ui/iap/busy_disc", {200, 200});
    disc->raycastTarget = false;
    RectTransform* ring =
        UiBuilder::CreateRect("Spinner", coverTransform, {2 * kSpinnerRadius, 2 * kSpinnerRadius});
    for (int i = 0; i < kSpinnerDots; ++i) {
        // Spreads the dots evenly over a full turn, 45 degrees apart. Dot 2 sits at 90 degrees,
        // which is (0, 56) from the centre.
        const float angle = 6.2831853f * static_cast<float>(i) / kSpinnerDots;
        Image* dot = UiBuilder::CreateImage("Dot", ring->GetTransform(), "ui/spinner_dot", {28, 28});
        dot->raycastTarget = false;
        // Opacity climbs from 0.3 at the first dot to 1 at the last; dot 3 gets 0.3 + 0.7 * 3 / 7
        // = 0.6. The divisor needs at least two dots.
        dot->color.a = 0.3f + 0.7f * static_cast<float>(i) / (kSpinnerDots - 1);
        UiBuilder::Place(RectTransform::Of(dot->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f},
                         {kSpinnerRadius * std::cos(angle), kSpinnerRadius * std::sin(angle)});
    }
    // Starts hidden; RemoveAdsPopup switches it on for the length of a purchase.
    cover->GetGameObject()->SetActive(false);
    return cover->GetGameObject();
}

// Fills the given root in place. The component is added after the widgets it refers to exist, and
// the overlay comes after the panel so that it lies over the buttons.
void BuildRemoveAdsPopup(GameObject& root) {
    const PopupFrame frame =
        BuildPopupFrame(root, {.panelSize = kPanelSize,
                               .titleTerm = PlainPopupTitleTerm(TypePopup::PopupRemoveAd),
                               .titleText = "Remove Ads",
                               .titleFontSize = 66,
                               .closeOffset = {-40, -40}});
    Transform* rootTransform = root.GetTransform();
    Transform* panel = frame.panel;
    const Color dark = Palette::Get("text_dark");

    Image* icon = UiBuilder::CreateImage("Icon", panel, "ui/iap/no_ads", {270, 270});
    // Decorative images do not take part in hit tests, so they cannot catch presses meant for
    // something else.
    icon->raycastTarget = false;
    UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0.5f, 1}, {0.5f, 0.5f}, {0, -330});

    Text* message = CreateLabel("Message", panel, "", 42, dark, {720, 220}, {0.5f, 1}, {0, -600});
    Localized(message, "RemoveAds/Message");

    // The old price above the current one, both centred, so prices of any length never meet.
    Image* tag = UiBuilder::CreateImage("PriceTag", panel, "ui/iap/price_tag", {560, 220});
    tag->raycastTarget = false;
    UiBuilder::Place(RectTransform::Of(tag->GetGameObject()), {0.5f, 1}, {0.5f, 0.5f}, {0, -850});
    Transform* tagTransform = tag->GetGameObject()->GetTransform();
    Text* old = CreateOldPrice(tagTransform, {0, 52});
    Text* current = CreateLabel("TxtPriceCurrent", tagTransform, "$4.99", 80, Palette::Get("green_dark"),
                                {520, 110}, {0.5f, 0.5f}, {0, -38});
    current->horizontalOverflow = HorizontalWrapMode::Overflow;
    // Sits on the tag and ties the two price labels to the store product. The identifier is the
    // same constant RemoveAdsPopup buys with, so the price shown and the product bought stay in
    // step.
    auto* item = tag->GetGameObject()->AddComponent<IAPItemUI>();
    item->productId = KeysPackageIAP::remove_ads;
    item->txtPriceCurrent = current;
    item->txtPriceOld = old;

    Button* buy = UiBuilder::CreateButton("BtnBuy", panel, "ui/button_green", " ", {500, 160}, 60);
    UiBuilder::Place(RectTransform::Of(buy->GetGameObject()), {0.5f, 0}, {0.5f, 0.5f}, {0, 150});
    // The button's label is a child object, so it has to be searched for before it can be styled
    // and localised.
    if (Text* label = buy->GetComponentInChildren<Text>()) {
        label->fontStyle = FontStyle::Bold;
        Localized(label, "RemoveAds/Buy");
    }

    auto* popup = root.AddComponent<RemoveAdsPopup>();
    popup->removeAdsBtn = buy;
    popup->closeBtn = frame.close;
    popup->m_LoadIAP = CreateLoading(rootTransform);
    FinishPopupFrame(*popup, root, frame);
    // Shown by its first Show(true): a request while the ads are removed leaves nothing on screen.
    root.SetActive(false);
}
}  // namespace

// The template receives the builder as a plain function, so the builder must depend on nothing but
// the root it is passed.
engine::TemplatePtr RemoveAdsPopup::CreateTemplate() {
    return std::make_shared<engine::Template>("PopupRemoveAd", &BuildRemoveAdsPopup,
                                              engine::Template::Root::Rect);
}
