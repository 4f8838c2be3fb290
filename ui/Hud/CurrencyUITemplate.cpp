/*
 * Builds the coin counter as a fixed-size root with four children: the stretched panel, the coin
 * picture, the balance text and the add button. The CurrencyUI component goes on the root last,
 * when the text and button it refers to exist. Positions are worked out from the constants below,
 * so a change of one size moves its neighbours.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/Common/ButtonExtension.h"
#include "ui/Hud/CurrencyUI.h"
#include "ui/Hud/HudTemplateParts.h"

namespace {
constexpr engine::Vector2 kSize{380, 110};
constexpr float kIconSize = 120;
constexpr float kAddSize = 96;
constexpr int kFontSize = 54;
// Half the icon plus 12 gives 72. The icon's centre sits 8 in from the left edge, so its right
// edge is at 8 + 60 = 68 and the text starts 4 further on.
constexpr float kTextLeft = kIconSize / 2 + 12;  // just right of the coin
}  // namespace

engine::TemplatePtr CurrencyUI::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "CurrencyUI",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kSize);
            Transform* rootTransform = root.GetTransform();

            Image* panel = UiBuilder::CreateImage("Panel", rootTransform, "ui/hud_panel");
            panel->type = Image::Type::Sliced;
            panel->raycastTarget = false;
            RectTransform::Of(panel->GetGameObject())->StretchToParent();

            // The coin-fly target: it overhangs the panel's left end.
            Image* icon =
                UiBuilder::CreateImage("MoneyIcon", rootTransform, "ui/coin", {kIconSize, kIconSize});
            icon->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0, 0.5f}, {0.5f, 0.5f}, {8, 0});

            // The width is what the icon and button leave over: 380 - 72 - 96 - 16 = 196. The text
            // thus runs from 72 to 268, and the button, 8 in from the right edge, from 276 to 372.
            // The "0" stands until CurrencyUI writes the balance.
            Text* balance = UiBuilder::CreateText("Text", rootTransform, "0", kFontSize,
                                                  Palette::Get("gold_light"), TextAnchor::MiddleCenter,
                                                  {kSize.x - kTextLeft - kAddSize - 16, kSize.y});
            balance->fontStyle = FontStyle::Bold;
            // A long balance shrinks from 54 down to 28 to stay within that width.
            balance->resizeTextForBestFit = true;
            balance->resizeTextMinSize = 28;
            balance->resizeTextMaxSize = kFontSize;
            UiBuilder::Place(RectTransform::Of(balance->GetGameObject()), {0, 0.5f}, {0, 0.5f},
                             {kTextLeft, 0});
            auto* outline = balance->GetGameObject()->AddComponent<Outline>();
            outline->effectColor = {0.35f, 0.2f, 0.0f, 0.9f};
            outline->effectDistance = {3, -3};

            ButtonExtension* add = HudTemplateParts::CreatePictureButton(
                "AddCurrencyBtn", rootTransform, "ui/hud/icon_add", {kAddSize, kAddSize});
            UiBuilder::Place(RectTransform::Of(add->GetGameObject()), {1, 0.5f}, {1, 0.5f}, {-8, 0});

            auto* currency = root.AddComponent<CurrencyUI>();
            currency->text = balance;
            currency->addCurrencyBtn = add;
        },
        Template::Root::Rect);
}
