/*
 * Builds the template of one cell in the map list: a card that is a button as a whole, a picture
 * on the left, name and description on the right, and a lock layer between the card and the texts.
 * Children made later draw over earlier ones, so the order of creation is part of the look.
 * Picture, name and description stay blank here, because ElementMap::Init fills them in for each
 * map. The ElementMap component comes last and receives the references it needs for that.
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
#include "ui/PopupMap/ElementMap.h"

namespace {
constexpr engine::Vector2 kCellSize{860, 300};
constexpr float kIconSize = 240;
constexpr float kPadding = 30;
constexpr const char* kLockCaptionTerm = "Map/Level To Unlock";

// Left-aligned text in the space right of the picture, `top` below the cell's top edge.
engine::Text* CreateCaption(const char* name, engine::Transform* parent, int fontSize, float top,
                            float height) {
    // 30 + 240 + 30 = 300, so a caption is 860 - 300 - 30 = 530 wide and ends one padding short of
    // the right edge.
    const float left = kPadding + kIconSize + kPadding;
    engine::Text* text =
        engine::UiBuilder::CreateText(name, parent, "", fontSize, engine::Color::White(),
                                      engine::TextAnchor::UpperLeft, {kCellSize.x - left - kPadding, height});
    // The y axis points up, so a distance down from the top edge is passed as a negative value:
    // top 36 becomes -36.
    engine::UiBuilder::Place(engine::RectTransform::Of(text->GetGameObject()), {0, 1}, {0, 1}, {left, -top});
    return text;
}
}  // namespace

engine::TemplatePtr ElementMap::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "ElementMap",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kCellSize);
            auto* layout = root.AddComponent<LayoutElement>();
            // A layout group that controls height goes by the preferred height and not by the size
            // set above, so both carry the same 300.
            layout->preferredHeight = kCellSize.y;
            Transform* rootTransform = root.GetTransform();

            // The whole card is the button.
            Image* card = root.AddComponent<Image>();
            card->sprite = Sprites::Get("ui/button_blue");
            card->type = Image::Type::Sliced;
            auto* button = root.AddComponent<Button>();
            // The card image shows the button's pressed and disabled states. It also keeps its
            // raycast target, unlike the images over it, because it has to catch the press.
            button->targetGraphic = card;

            // The cast selects the overload that takes a sprite; a bare nullptr would fit the one
            // that takes a resource path as well.
            Image* icon = UiBuilder::CreateImage("IconMap", rootTransform,
                                                 static_cast<const Sprite*>(nullptr), {kIconSize, kIconSize});
            // A picture that is not square is fitted into the 240 x 240 box instead of being
            // distorted.
            icon->preserveAspect = true;
            icon->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {kPadding, 4});

            // A locked card dims under its texts, so the name and description stay readable; the picture
            // carries the padlock and the level that unlocks it. Made before the texts to draw beneath them.
            Image* lock = UiBuilder::CreateImage("LockMap", rootTransform, "ui/button_blue");
            RectTransform::Of(lock->GetGameObject())->StretchToParent();
            lock->color = {0.08f, 0.1f, 0.16f, 0.45f};
            // A press on a locked card must still get through to the button, which answers it with
            // the toast about the level.
            lock->raycastTarget = false;
            Transform* lockTransform = lock->GetGameObject()->GetTransform();
            Image* shade =
                UiBuilder::CreateImage("ShadeIcon", lockTransform, "ui/button_blue", {kIconSize, kIconSize});
            shade->color = {0.05f, 0.07f, 0.12f, 0.72f};
            shade->raycastTarget = false;
            // Same size, anchor and offset as the picture, so the shade covers it exactly. Change
            // the two placements together.
            UiBuilder::Place(RectTransform::Of(shade->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {kPadding, 4});
            Transform* shadeTransform = shade->GetGameObject()->GetTransform();
            Image* padlock = UiBuilder::CreateImage("IconLock", shadeTransform, "ui/icon_lock", {84, 98});
            padlock->raycastTarget = false;
            // Measured from the shade's centre, the padlock covers -13 to 85 and the caption below
            // it -90 to -26. That leaves 13 between them, and both stay within the shade's 120
            // each way.
            UiBuilder::Place(RectTransform::Of(padlock->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f},
                             {0, 36});
            Text* caption =
                UiBuilder::CreateText("TextLevelToUnlock", shadeTransform, "", 46, Palette::Get("gold_light"),
                                      TextAnchor::MiddleCenter, {kIconSize - 16, 64});
            caption->fontStyle = FontStyle::Bold;
            // A longer translation shrinks from 46 down to 30 to fit the box of 224 x 64.
            caption->resizeTextForBestFit = true;
            caption->resizeTextMinSize = 30;
            caption->resizeTextMaxSize = 46;
            UiBuilder::Place(RectTransform::Of(caption->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f},
                             {0, -58});
            // The parameter exists from the start, so the caption never shows the bare placeholder.
            auto* params = caption->GetGameObject()->AddComponent<LocalizeParams>();
            params->SetParameterValue(kLevelParameter, "1", false);
            UiBuilder::LocalizeText(caption, kLockCaptionTerm);

            // The name covers 36 to 106 from the top and the description 116 to 256, so the two
            // keep 10 apart and 44 stay free at the bottom of the 300.
            Text* name = CreateCaption("TextName", rootTransform, 54, 36, 70);
            name->fontStyle = FontStyle::Bold;
            name->resizeTextForBestFit = true;
            name->resizeTextMinSize = 34;
            name->resizeTextMaxSize = 54;
            Text* description = CreateCaption("TextDescription", rootTransform, 36, 116, 140);
            description->color = Palette::Get("foam");

            auto* cell = root.AddComponent<ElementMap>();
            // No term is given yet: Init sets one built from the map id, so the returned Localize
            // is kept instead of the text.
            cell->textName = UiBuilder::LocalizeText(name);
            cell->textDescription = UiBuilder::LocalizeText(description);
            cell->textLevelToUnlock = params;
            cell->IconMap = icon;
            // Shade, padlock and level caption are all children of this object, so Init shows or
            // hides the lock with a single SetActive.
            cell->objLockMap = lock->GetGameObject();
            cell->btnMap = button;
        },
        Template::Root::Rect);
}
