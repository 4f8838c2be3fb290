/*
 * Builds the object tree of one rod shop row and wires it to an ElementUiRenderPopupRod on the
 * row's root. The helpers above CreateTemplate place texts, stat lines and buttons at fixed
 * offsets, so the constants below have to agree with one another. No rod data is read here:
 * captions get placeholder parameters, and the picture, name and price stay empty until the row's
 * Init. UiRenderPopupRod instantiates the finished template when it has no idle row left.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Palette.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/Common/ShopList.h"
#include "ui/Common/ShopPurchase.h"
#include "ui/RodShop/ElementUiRenderPopupRod.h"

namespace {
constexpr engine::Vector2 kRowSize{420, 1050};
constexpr float kIconSize = 320;
constexpr float kIconTop = 26;
constexpr float kNameTop = 356;
constexpr float kStatsTop = 450;
// Distance between the tops of two stat lines. It must stay above kStatHeight or the lines
// overlap; 76 against 58 leaves a gap of 18.
constexpr float kStatSpacing = 76;
// Line heights leave no room for a second line, so best fit shrinks a long text instead of wrapping it.
constexpr float kNameHeight = 70;
constexpr float kStatHeight = 58;
constexpr float kLabelHeight = 64;
constexpr engine::Vector2 kButtonSize{360, 140};
constexpr float kButtonBottom = 44;

// Gives a text a dark rim, so it reads on every panel colour.
void Rim(engine::Text* text, float width = 3) {
    // This adds a new Outline at each call, so call it once per text.
    auto* rim = text->GetGameObject()->AddComponent<engine::Outline>();
    rim->effectColor = engine::Palette::Get("text_dark");
    rim->effectDistance = {width, -width};
}

// A text fitted to its line, `top` below the row's top edge.
engine::Text* CreateLine(const char* name, engine::Transform* row, int fontSize, float top, float height,
                         engine::TextAnchor alignment) {
    using namespace engine;
    Text* text =
        UiBuilder::CreateText(name, row, "", fontSize, Color::White(), alignment, {kRowSize.x - 56, height});
    text->resizeTextForBestFit = true;
    // Integer arithmetic: size 42 may shrink to 28 and size 54 to 36. A caller that needs a lower
    // limit sets it afterwards, as the rod's name does.
    text->resizeTextMinSize = fontSize * 2 / 3;
    text->resizeTextMaxSize = fontSize;
    // The anchor and the pivot are both the top centre, so the offset runs from the row's top edge
    // to the text's top edge; it is negated because y grows upwards.
    UiBuilder::Place(RectTransform::Of(text->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -top});
    Rim(text);
    return text;
}

// A stat line: its caption term carries the parameter, which exists from the start so the bare
// placeholder never shows.
engine::LocalizeParams* CreateStat(const char* name, engine::Transform* row, const std::string& term,
                                   const char* parameter, int line) {
    engine::Text* text = CreateLine(name, row, 42, kStatsTop + line * kStatSpacing, kStatHeight,
                                    engine::TextAnchor::MiddleLeft);
    auto* params = text->GetGameObject()->AddComponent<engine::LocalizeParams>();
    params->SetParameterValue(parameter, "0", false);
    // Set the term after the parameter, as the first lookup of the caption can then already fill
    // its placeholder.
    engine::UiBuilder::LocalizeText(text, term);
    return params;
}

// A button at the row's foot; only one of the four shows at a time.
engine::Button* CreateFootButton(const char* name, engine::Transform* row, const std::string& sprite) {
    using namespace engine;
    Button* button = UiBuilder::CreateButton(name, row, sprite, "", kButtonSize);
    // The four buttons share this one position and size, so two active at once would cover each
    // other.
    UiBuilder::Place(RectTransform::Of(button->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, kButtonBottom});
    return button;
}

// Left is the distance from the button's left edge to the label's left edge, and width runs on
// from there. Their sum must stay within the button's 360: the plain labels use 20 + 320 = 340,
// which leaves 20 on the right as well.
engine::Text* CreateButtonLabel(engine::Button* button, float left, float width) {
    using namespace engine;
    Text* label = UiBuilder::CreateText("Text", button->GetGameObject()->GetTransform(), "", 50,
                                        Color::White(), TextAnchor::MiddleCenter, {width, kLabelHeight});
    label->fontStyle = FontStyle::Bold;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 30;
    label->resizeTextMaxSize = 50;
    // Raised 6 above the button's middle, the same as the icon in CreateButtonIcon, so the two
    // stay level.
    UiBuilder::Place(RectTransform::Of(label->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {left, 6});
    Rim(label);
    return label;
}

// A picture at the left of a button, before its label.
void CreateButtonIcon(engine::Button* button, const char* sprite, engine::Vector2 size) {
    using namespace engine;
    Image* icon = UiBuilder::CreateImage("Icon", button->GetGameObject()->GetTransform(), sprite, size);
    // The icon takes no pointer hits, so a press on it counts for the button beneath.
    icon->raycastTarget = false;
    UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {30, 6});
}
}  // namespace

engine::TemplatePtr ElementUiRenderPopupRod::CreateTemplate() {
    using namespace engine;
    // The builder captures nothing, so it relies on no local of this function when it runs later.
    return std::make_shared<Template>(
        "ElementUiRenderPopupRod",
        [](GameObject& root) {
            Image* panel = BuildShopCell(root, kRowSize, "UI/RodPanel/Blue");
            Transform* row = root.GetTransform();

            // The cast selects the overload that takes a sprite, as CreateImage also accepts a
            // sprite name. The picture depends on the rod, so it starts with none.
            Image* icon = UiBuilder::CreateImage("IconRod", row, static_cast<const Sprite*>(nullptr),
                                                 {kIconSize, kIconSize});
            icon->preserveAspect = true;
            icon->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -kIconTop});

            Text* name = CreateLine("TextName", row, 54, kNameTop, kNameHeight, TextAnchor::MiddleCenter);
            name->fontStyle = FontStyle::Bold;
            name->color = Palette::Get("gold_light");
            // Lowers the limit of 36 that CreateLine worked out for size 54, so longer rod names
            // still fit on the one line.
            name->resizeTextMinSize = 28;

            // Must sit on the root: UiRenderPopupRod::TakeRow looks for this component on the
            // instantiated object itself and destroys a copy that lacks it.
            auto* cell = root.AddComponent<ElementUiRenderPopupRod>();
            // No term is given here because it differs from rod to rod; NameTerm builds it from
            // the rod's id.
            cell->textName = UiBuilder::LocalizeText(name);
            // The parameter name passed here must match the placeholder in the caption of the same
            // term, or the value has nowhere to go. The last argument is the line number, which
            // has to be unique among the stats.
            cell->textDamage = CreateStat("TextDamage", row, "RodShop/Damage", kDamageParameter, 0);
            cell->textTraction =
                CreateStat("TextTraction", row, "RodShop/Traction", ShopPurchase::kTractionParameter, 1);
            cell->textLength = CreateStat("TextLength", row, "RodShop/Length", kLengthParameter, 2);
            cell->textCritical =
                CreateStat("TextCritical", row, "RodShop/Critical", ShopPurchase::kCriticalParameter, 3);
            cell->imgIcon = icon;
            cell->imgPanel = panel;

            Button* equip = CreateFootButton("BtnEquip", row, "ui/button_green");
            UiBuilder::LocalizeText(CreateButtonLabel(equip, 20, kButtonSize.x - 40), "RodShop/Equip");
            cell->btnEquip = equip;

            Button* equipped = CreateFootButton("BtnEquiped", row, "ui/button_blue");
            UiBuilder::LocalizeText(CreateButtonLabel(equipped, 20, kButtonSize.x - 40), "RodShop/Equipped");
            cell->btnEquiped = equipped;

            Button* gold = CreateFootButton("BtnUnlockGold", row, "ui/rodshop_button_gold");
            CreateButtonIcon(gold, "ui/coin", {76, 76});
            // The coin icon covers 30 to 106, so the label starts at 112; its width of 360 - 136 =
            // 224 ends it at 336, 24 short of the button's right edge. The label is not localized,
            // since it holds a price.
            cell->textUnlockGold = CreateButtonLabel(gold, 112, kButtonSize.x - 136);
            cell->btnUnlockGold = gold;

            Button* reward = CreateFootButton("BtnUnlockReward", row, "ui/rodshop_button_purple");
            CreateButtonIcon(reward, "ui/rodshop_ad", {80, 66});
            // The ad icon is 4 wider than the coin, so the label starts 4 further right, at 116,
            // and is 4 narrower; it too ends at 336.
            Text* progress = CreateButtonLabel(reward, 116, kButtonSize.x - 140);
            auto* params = progress->GetGameObject()->AddComponent<LocalizeParams>();
            // Set before the term for the same reason as in CreateStat: the caption then reads 0/0
            // until the row is given a rod.
            params->SetParameterValue(ShopPurchase::kRewardParameter, "0/0", false);
            UiBuilder::LocalizeText(progress, "RodShop/UnlockReward");
            cell->textUnlockReward = params;
            cell->btnUnlockReward = reward;
        },
        Template::Root::Rect);
}
