/*
 * Builds the cell of the character shop's list as a template: a builder lambda fills an empty root
 * with the card, portrait, lock, level badge, equip mark, name and chosen mark. The root itself
 * carries the button, and the images laid over the card are taken out of raycasts so that they do
 * not catch presses meant for it. Siblings made later are drawn over earlier ones, so the order of
 * creation matters. The last step adds the UiElementPopupChar component and hands it the parts
 * that change from character to character.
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/CharShop/UiElementPopupChar.h"
#include "ui/Common/ShopList.h"

namespace {
constexpr engine::Vector2 kCellSize{296, 250};
// Measured from the cell's top, the portrait covers 10 to 10 + 184 = 194, while the name box
// starts at 250 - 8 - 50 = 192. The two already touch, so a larger portrait or name box needs a
// taller cell.
constexpr float kPortraitSize = 184;
constexpr float kPortraitTop = 10;
// A 240-pixel portrait comes out at 240 x 0.72 = 172.8, which stays inside the 184-pixel backdrop.
constexpr float kIconScale = 0.72f;  // of the 240-pixel portraits
constexpr engine::Vector2 kBadgeSize{112, 50};

}  // namespace

engine::TemplatePtr UiElementPopupChar::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UiElementPopupChar",
        [](GameObject& root) {
            Image* card = BuildShopCell(root, kCellSize, "ui/daily_cell");
            Transform* cellTransform = root.GetTransform();
            Button* choose = root.AddComponent<Button>();
            choose->targetGraphic = card;

            Image* backdrop = UiBuilder::CreateImage("Portrait", cellTransform, "ui/charshop/portrait_bg",
                                                     {kPortraitSize, kPortraitSize});
            backdrop->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(backdrop->GetGameObject()), {0.5f, 1}, {0.5f, 1},
                             {0, -kPortraitTop});
            Transform* portrait = backdrop->GetGameObject()->GetTransform();
            // The icon starts without a sprite and at a 1 x 1 size because no character is known
            // yet. The cast selects the overload that takes a sprite; a bare nullptr could also
            // match the one that takes a picture's path.
            Image* icon =
                UiBuilder::CreateImage("Icon", portrait, static_cast<const Sprite*>(nullptr), {1, 1});
            icon->raycastTarget = false;

            // An empty rect groups the shade and the padlock, so both can be switched through one
            // object. It is made after the icon under the same parent and therefore covers it.
            RectTransform* lock = UiBuilder::CreateRect("ObjLock", portrait, {kPortraitSize, kPortraitSize});
            Image* shade = UiBuilder::CreateImage("Shade", lock->GetGameObject()->GetTransform(),
                                                  "ui/charshop/lock_shade", {kPortraitSize, kPortraitSize});
            shade->raycastTarget = false;
            Image* padlock = UiBuilder::CreateImage("Lock", lock->GetGameObject()->GetTransform(),
                                                    "ui/icon_lock", {72, 84});
            padlock->raycastTarget = false;

            Image* badge =
                UiBuilder::CreateImage("LevelBadge", cellTransform, "ui/charshop/level_badge", kBadgeSize);
            badge->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(badge->GetGameObject()), {0, 1}, {0, 1}, {8, -8});
            // The box is 112 - 16 = 96 by 50 - 8 = 42, which keeps the caption off the badge's
            // border; best fit then picks a size from 20 to 30.
            Text* level = UiBuilder::CreateText("TextLevel", badge->GetGameObject()->GetTransform(), "", 30,
                                                Palette::Get("text_dark"), TextAnchor::MiddleCenter,
                                                {kBadgeSize.x - 16, kBadgeSize.y - 8});
            level->fontStyle = FontStyle::Bold;
            level->resizeTextForBestFit = true;
            level->resizeTextMinSize = 20;
            level->resizeTextMaxSize = 30;
            UiBuilder::Place(RectTransform::Of(level->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2});
            auto* levelParams = level->GetGameObject()->AddComponent<LocalizeParams>();
            // The parameter gets a value before the term is attached below, so the caption has a
            // number to fill in from the start.
            levelParams->SetParameterValue(kLevelParameter, "1", false);
            UiBuilder::LocalizeText(level, "CharShop/CellLevel");

            Image* equip = UiBuilder::CreateImage("ObjEquip", cellTransform, "ui/icon_check", {68, 68});
            equip->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(equip->GetGameObject()), {1, 1}, {1, 1}, {-8, -8});

            // Wide enough for the longest name at 24 (12 pixels on a 540 x 960 screen) on one line.
            Text* name = UiBuilder::CreateText("TextName", cellTransform, "", 34, Palette::Get("text_dark"),
                                               TextAnchor::MiddleCenter, {kCellSize.x - 20, 50});
            name->fontStyle = FontStyle::Bold;
            name->resizeTextForBestFit = true;
            name->resizeTextMinSize = 24;
            name->resizeTextMaxSize = 34;
            UiBuilder::Place(RectTransform::Of(name->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 8});

            // The mark is as large as the whole cell and lies above the card, so with raycasts
            // left on it would cover the button.
            Image* chosen =
                UiBuilder::CreateImage("ObjChoose", cellTransform, "ui/daily_cell_select", kCellSize);
            chosen->raycastTarget = false;
            // The name is drawn over the chosen mark's frame.
            name->GetTransform()->SetAsLastSibling();

            // The component is added once all the parts exist, since its references are filled
            // from the local variables above.
            auto* cell = root.AddComponent<UiElementPopupChar>();
            cell->icon = icon;
            // No term is given here, unlike for the level caption: the name depends on the
            // character.
            cell->textName = UiBuilder::LocalizeText(name);
            cell->textLevel = levelParams;
            cell->objEquip = equip->GetGameObject();
            cell->objLock = lock->GetGameObject();
            cell->objChoose = chosen->GetGameObject();
            cell->btnChoose = choose;
            cell->sizeDeltaEdit = kIconScale;
        },
        Template::Root::Rect);
}
