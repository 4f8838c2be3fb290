/*
 * Builds the template of a skill cell: a picture, a lock group with a grey copy of that picture,
 * the unlock level's caption and the skill's name. The images for the picture are left without a
 * sprite and the name without a term, because UiElementSkillRenderPopupChar::Init supplies them
 * for each skill. The lock group lies exactly over the picture, so showing it is enough to turn
 * the cell into its locked look. The component is added last and receives the parts that Init
 * changes.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Material.h"
#include "engine/render/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/CharShop/UiElementSkillRenderPopupChar.h"

namespace {
constexpr engine::Vector2 kCellSize{270, 176};
constexpr float kIconSize = 108;
constexpr engine::Vector2 kBadgeSize{104, 46};

}  // namespace

engine::TemplatePtr UiElementSkillRenderPopupChar::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UiElementSkillRenderPopupChar",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kCellSize);
            // The preferred size repeats the rect's size, so a layout group that arranges the
            // cells by preferred size keeps them at 270 x 176.
            auto* layout = root.AddComponent<LayoutElement>();
            layout->preferredWidth = kCellSize.x;
            layout->preferredHeight = kCellSize.y;
            Transform* cellTransform = root.GetTransform();

            Image* icon = UiBuilder::CreateImage("ImgIcon", cellTransform,
                                                 static_cast<const Sprite*>(nullptr), {kIconSize, kIconSize});
            icon->preserveAspect = true;
            icon->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -4});

            // The lock: the picture in grey, a lock and the unlock level's badge over it.
            RectTransform* lock = UiBuilder::CreateRect("ObjLock", cellTransform, {kIconSize, kIconSize});
            // These are the icon's own anchor, pivot and offset; if one is moved without the
            // other, the coloured picture shows from behind the grey one.
            UiBuilder::Place(lock, {0.5f, 1}, {0.5f, 1}, {0, -4});
            Transform* lockTransform = lock->GetGameObject()->GetTransform();
            Image* grey = UiBuilder::CreateImage("ImgIconLock", lockTransform,
                                                 static_cast<const Sprite*>(nullptr), {kIconSize, kIconSize});
            grey->preserveAspect = true;
            grey->raycastTarget = false;
            // The tint darkens the picture slightly, while the grayscale amount below takes its
            // colours out; the tint alone would leave them visible.
            grey->color = {0.62f, 0.62f, 0.66f, 1};
            grey->material.SetFloat(Material::kGrayscaleAmount, 1);
            Image* padlock = UiBuilder::CreateImage("Lock", lockTransform, "ui/icon_lock", {44, 52});
            padlock->raycastTarget = false;
            // Raised by 12, the 52-pixel padlock ends 14 below the picture's centre. The badge's
            // top edge lies 25 below it (54 - 6 - 23), so the two do not touch.
            UiBuilder::Place(RectTransform::Of(padlock->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f},
                             {0, 12});
            Image* badge =
                UiBuilder::CreateImage("Badge", lockTransform, "ui/charshop/level_badge", kBadgeSize);
            badge->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(badge->GetGameObject()), {0.5f, 0}, {0.5f, 0.5f}, {0, 6});

            // The caption is a child of the cell, not of the lock group, so hiding the group does
            // not hide it; Init switches both.
            Text* unlock =
                UiBuilder::CreateText("TextUnlock", cellTransform, "", 28, Palette::Get("text_dark"),
                                      TextAnchor::MiddleCenter, {kBadgeSize.x - 12, kBadgeSize.y - 6});
            unlock->fontStyle = FontStyle::Bold;
            unlock->resizeTextForBestFit = true;
            unlock->resizeTextMinSize = 18;
            unlock->resizeTextMaxSize = 28;
            // This is the badge's centre measured from the cell's top: the picture ends at 4 + 108
            // = 112 and the badge sits 6 higher, at 106. A change to the icon's offset or the
            // badge's has to be repeated here.
            UiBuilder::Place(RectTransform::Of(unlock->GetGameObject()), {0.5f, 1}, {0.5f, 0.5f},
                             {0, -(4 + kIconSize - 6)});
            auto* params = unlock->GetGameObject()->AddComponent<LocalizeParams>();
            params->SetParameterValue(kLevelParameter, "1", false);
            UiBuilder::LocalizeText(unlock, "CharShop/SkillUnlock");

            Text* name = UiBuilder::CreateText("TextName", cellTransform, "", 32, Palette::Get("text_dark"),
                                               TextAnchor::MiddleCenter, {kCellSize.x - 8, 52});
            name->fontStyle = FontStyle::Bold;
            name->resizeTextForBestFit = true;
            name->resizeTextMinSize = 20;
            name->resizeTextMaxSize = 32;
            // The 52-pixel name box starts 176 - 52 = 124 below the top, which leaves 12 under the
            // picture.
            UiBuilder::Place(RectTransform::Of(name->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 0});

            auto* cell = root.AddComponent<UiElementSkillRenderPopupChar>();
            cell->textUnlock = params;
            cell->imgIcon = icon;
            cell->imgIconLock = grey;
            cell->textName = UiBuilder::LocalizeText(name);
            cell->objLock = lock->GetGameObject();
        },
        Template::Root::Rect);
}
