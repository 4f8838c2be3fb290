/*
 * Creates the template of one shop row. A lambda fills the root it is given with the card, icon,
 * dot, texts and sell button, then adds the row component and hands it references to those
 * widgets. The widgets have to exist first, because the component's fields point at them. What
 * depends on the fish stays blank or at "0" here, and a row works on those same fields once it is
 * in use.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Palette.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/FishShop/ElementUiRenderPopupFishShop.h"
#include "ui/FishShop/FishShopTemplateParts.h"

namespace {
// The columns share the 900 units of width: the icon covers 28 to 188, the texts 206 to 646 and
// the sell button 674 to 874. Widening one column means moving its neighbour.
constexpr engine::Vector2 kRowSize{900, 210};
constexpr engine::Vector2 kIconSize{160, 118};
constexpr engine::Vector2 kSellSize{200, 110};
constexpr float kTextLeft = 206;
constexpr float kTextWidth = 440;
// The translations behind the amount and price terms must carry the placeholders named by
// kAmountParameter and kPriceParameter, or the numbers do not show.
constexpr const char* kAmountTerm = "PopupFishShop/Amount";
constexpr const char* kPriceTerm = "PopupFishShop/UnitPrice";
constexpr const char* kSellTerm = "PopupFishShop/Sell";
}  // namespace

engine::TemplatePtr ElementUiRenderPopupFishShop::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "ElementUiRenderPopupFishShop",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kRowSize);
            auto* layout = root.AddComponent<LayoutElement>();
            layout->preferredHeight = kRowSize.y;
            Transform* rootTransform = root.GetTransform();

            Image* card = root.AddComponent<Image>();
            card->sprite = Sprites::Get("ui/fishshop/row_card");
            card->type = Image::Type::Sliced;

            // The cast selects the overload that takes a sprite, since other calls pass a
            // picture's path in the same place. The picture itself depends on the fish.
            Image* icon = UiBuilder::CreateImage("ImgIcon", rootTransform,
                                                 static_cast<const Sprite*>(nullptr), kIconSize);
            icon->preserveAspect = true;
            icon->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {28, 0});

            Image* dot = UiBuilder::CreateImage("Noti", rootTransform, "ui/fishshop/noti_dot", {40, 40});
            dot->raycastTarget = false;
            // The centre lies 30 in and 34 down from the row's top left corner, so the 40-unit dot
            // covers 10 to 50 across and 14 to 54 down, lapping over the icon's upper left corner.
            UiBuilder::Place(RectTransform::Of(dot->GetGameObject()), {0, 1}, {0.5f, 0.5f}, {30, -34});

            Text* description = FishShopTemplateParts::CreateTopLeftText("TextDescription", rootTransform, 36,
                                                                         Palette::Get("text_dark"),
                                                                         {kTextLeft, 22}, {kTextWidth, 56});
            description->fontStyle = FontStyle::Bold;
            // A long fish name with its weight shrinks from size 36 down to 24 to stay on its
            // line.
            description->resizeTextForBestFit = true;
            description->resizeTextMinSize = 24;
            description->resizeTextMaxSize = 36;

            Text* amount = FishShopTemplateParts::CreateTopLeftText("TextAmount", rootTransform, 34,
                                                                    Palette::Get("wood_dark"),
                                                                    {kTextLeft, 90}, {kTextWidth, 46});
            // The parameters exist from the start, so no caption ever shows a bare placeholder.
            auto* amountParams = amount->GetGameObject()->AddComponent<LocalizeParams>();
            amountParams->SetParameterValue(kAmountParameter, "0", false);
            FishShopTemplateParts::Localized(amount, kAmountTerm);

            Image* coin = UiBuilder::CreateImage("IconCoin", rootTransform, "ui/coin", {44, 44});
            coin->raycastTarget = false;
            // Place counts y upwards while CreateTopLeftText counts it downwards, hence -144 here
            // and 140 for the price. The coin covers 144 to 188 from the top and the price 140 to
            // 188.
            UiBuilder::Place(RectTransform::Of(coin->GetGameObject()), {0, 1}, {0, 1}, {kTextLeft, -144});
            // Shifted by 52, the coin's 44 and a gap of 8. The width loses the same 52, so the
            // right edge stays at 646 like the other texts.
            Text* price = FishShopTemplateParts::CreateTopLeftText(
                "TextPrices", rootTransform, 34, Palette::Get("gold_dark"), {kTextLeft + 52, 140},
                {kTextWidth - 52, 48});
            price->fontStyle = FontStyle::Bold;
            auto* priceParams = price->GetGameObject()->AddComponent<LocalizeParams>();
            priceParams->SetParameterValue(kPriceParameter, "0", false);
            FishShopTemplateParts::Localized(price, kPriceTerm);

            Button* sell = UiBuilder::CreateButton("BtnCellFish", rootTransform, "ui/button_green", "Sell",
                                                   kSellSize, 44);
            UiBuilder::Place(RectTransform::Of(sell->GetGameObject()), {1, 0.5f}, {1, 0.5f}, {-26, 0});
            if (Text* label = sell->GetComponentInChildren<Text>())
                FishShopTemplateParts::Localized(label, kSellTerm);

            auto* row = root.AddComponent<ElementUiRenderPopupFishShop>();
            row->btnCellFish = sell;
            row->imgPanelButton = sell->GetComponent<Image>();
            // The same sprite the button was created with, so a new row looks sellable until its
            // picture is swapped.
            row->spriteHasSell = Sprites::Get("ui/button_green");
            row->spriteNotSell = Sprites::Get("ui/fishshop/button_grey");
            row->imgIcon = icon;
            row->textDescription = description;
            // The row holds the parameters and not the Text: it changes a number and the localised
            // caption supplies the words around it.
            row->textAmount = amountParams;
            row->textPrices = priceParams;
            row->objNoti = dot->GetGameObject();
        },
        Template::Root::Rect);
}
