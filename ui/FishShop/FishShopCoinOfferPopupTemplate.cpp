/*
 * Creates the template of the coin offer: a popup frame with the fish's picture, name and price
 * above, and the buttons below. The ad offer's caption and buttons share one group, while the
 * close button lies outside it, which lets CheckShowAdButton swap one for the other. The popup
 * component is added once its widgets exist, receives references to them, and is then passed to
 * FinishPopupFrame with the frame.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/FishShop/FishShopCoinOfferPopup.h"
#include "ui/FishShop/FishShopTemplateParts.h"

namespace {
constexpr engine::Vector2 kPanelSize{860, 1200};
constexpr const char* kOfferTerm = "PopupFishCoinOffer/Offer";
constexpr const char* kWatchAdTerm = "PopupFishCoinOffer/WatchAd";
constexpr const char* kNoThanksTerm = "PopupFishCoinOffer/NoThanks";
constexpr const char* kCloseTerm = "PopupFishCoinOffer/Close";

// Makes a button with a bold, translated label. It is centred on the parent's bottom edge, and y
// is the distance from that edge up to the button's own bottom.
engine::Button* CreateLabelledButton(const char* name, engine::Transform* parent, const char* sprite,
                                     const char* term, engine::Vector2 size, int fontSize, float y) {
    using namespace engine;
    Button* button = UiBuilder::CreateButton(name, parent, sprite, "", size);
    UiBuilder::Place(RectTransform::Of(button->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, y});
    // Leaves 20 free at each side and 12 above and below: a button of 440 by 110 gets a label of
    // 400 by 86.
    Text* label = UiBuilder::CreateText("Text", button->GetGameObject()->GetTransform(), "", fontSize,
                                        Color::White(), TextAnchor::MiddleCenter, {size.x - 40, size.y - 24});
    label->fontStyle = FontStyle::Bold;
    label->resizeTextForBestFit = true;
    // Multiplies before dividing, as 2 / 3 alone is 0 in whole numbers. Size 40 may shrink to 26,
    // size 50 to 33 and size 52 to 34.
    label->resizeTextMinSize = fontSize * 2 / 3;
    label->resizeTextMaxSize = fontSize;
    UiBuilder::Place(RectTransform::Of(label->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4});
    FishShopTemplateParts::Localized(label, term);
    return button;
}
}  // namespace

engine::TemplatePtr FishShopCoinOfferPopup::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>("PopupFishCoinOffer", [](GameObject& root) {
        const PopupFrame frame =
            BuildPopupFrame(root, {.panelSize = kPanelSize,
                                   .titleTerm = PlainPopupTitleTerm(TypePopup::PopupFishCoinOffer),
                                   .titleFontSize = 72,
                                   .closeName = ""});
        // The content hangs on the panel and not on the root, so the offsets below are measured
        // from the edges of the 860 by 1200 panel.
        Transform* panelTransform = frame.panel;

        // Shares its centre with the reward picture, 330 below the panel's top, and is created
        // first so that it lies behind. At 340 against 300 it shows 20 on each side.
        Image* glow = UiBuilder::CreateImage("Glow", panelTransform, "ui/fishshop/glow", {340, 340});
        glow->raycastTarget = false;
        UiBuilder::Place(RectTransform::Of(glow->GetGameObject()), {0.5f, 1}, {0.5f, 0.5f}, {0, -330});
        Image* reward = UiBuilder::CreateImage("RewardImg", panelTransform,
                                               static_cast<const Sprite*>(nullptr), {300, 200});
        // Fish pictures of other proportions are fitted into the 300 by 200 box without being
        // stretched. GetInfo supplies the sprite.
        reward->preserveAspect = true;
        reward->raycastTarget = false;
        UiBuilder::Place(RectTransform::Of(reward->GetGameObject()), {0.5f, 1}, {0.5f, 0.5f}, {0, -330});

        Text* name = UiBuilder::CreateText("RewardInfoTxt", panelTransform, "", 52, Palette::Get("text_dark"),
                                           TextAnchor::MiddleCenter, {700, 80});
        name->fontStyle = FontStyle::Bold;
        name->resizeTextForBestFit = true;
        name->resizeTextMinSize = 32;
        name->resizeTextMaxSize = 52;
        UiBuilder::Place(RectTransform::Of(name->GetGameObject()), {0.5f, 1}, {0.5f, 0.5f}, {0, -560});

        Image* coin = UiBuilder::CreateImage("IconCoin", panelTransform, "ui/coin", {80, 80});
        coin->raycastTarget = false;
        // The coin's right edge is 10 left of the panel's middle and the price's left edge 10
        // right of it. On the 860-wide panel the coin covers 340 to 420 and the price starts at
        // 440, so longer numbers grow to the right and leave the coin in place.
        UiBuilder::Place(RectTransform::Of(coin->GetGameObject()), {0.5f, 1}, {1, 0.5f}, {-10, -650});
        Text* price = UiBuilder::CreateText("PriceInfoTxt", panelTransform, "0", 68,
                                            Palette::Get("gold_dark"), TextAnchor::MiddleLeft, {320, 96});
        price->fontStyle = FontStyle::Bold;
        UiBuilder::Place(RectTransform::Of(price->GetGameObject()), {0.5f, 1}, {0, 0.5f}, {10, -650});

        // The ad offer: its caption, the ad button and the no-thanks button that shows a little later.
        RectTransform* offer = UiBuilder::CreateRect("ButtonGroup", panelTransform, {kPanelSize.x, 420});
        UiBuilder::Place(offer, {0.5f, 0}, {0.5f, 0}, {0, 40});
        Transform* offerTransform = offer->GetGameObject()->GetTransform();
        Text* caption = UiBuilder::CreateText("TextOffer", offerTransform, "", 40, Palette::Get("wood_dark"),
                                              TextAnchor::MiddleCenter, {720, 100});
        UiBuilder::Place(RectTransform::Of(caption->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, 0});
        FishShopTemplateParts::Localized(caption, kOfferTerm);
        Button* ad = CreateLabelledButton("AdClaimBtn", offerTransform, "ui/button_green", kWatchAdTerm,
                                          {560, 150}, 50, 150);
        Image* adIcon = UiBuilder::CreateImage("Icon", ad->GetGameObject()->GetTransform(),
                                               "ui/fishshop/icon_ad", {80, 80});
        adIcon->raycastTarget = false;
        UiBuilder::Place(RectTransform::Of(adIcon->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {36, 4});
        if (Text* adLabel = ad->GetComponentInChildren<Text>()) {
            RectTransform* labelRect = RectTransform::Of(adLabel->GetGameObject());
            // Makes room for the ad icon, which covers 36 to 116 of the button's 560. The label
            // becomes 390 wide and moves 50 to the right, so it covers 135 to 525. The height
            // stays at the helper's 126.
            labelRect->SetSizeDelta({560 - 170, 126});
            labelRect->SetAnchoredPosition({50, 4});
        }
        Button* noThanks = CreateLabelledButton("ClaimBtn", offerTransform, "ui/fishshop/button_grey",
                                                kNoThanksTerm, {440, 110}, 40, 20);

        // A child of the panel because it must remain visible while the group is off. It covers
        // 120 to 270 above the panel's bottom, inside the group's own area of 40 to 460, so the
        // two must not be shown together.
        Button* close = CreateLabelledButton("ClaimBtn2", panelTransform, "ui/button_green", kCloseTerm,
                                             {420, 150}, 52, 120);

        auto* popup = root.AddComponent<FishShopCoinOfferPopup>();
        popup->rewardImg = reward;
        popup->rewardInfoTxt = name;
        popup->priceInfoTxt = price;
        // Both claimBtn and claimBtn2 lead to OnClaim. The first belongs to the ad offer and
        // appears after the delay, the second replaces the whole group.
        popup->claimBtn = noThanks;
        popup->claimBtn2 = close;
        popup->adClaimBtn = ad;
        popup->buttonGroup = offer->GetGameObject();
        FinishPopupFrame(*popup, root, frame);
    });
}
