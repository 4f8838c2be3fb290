/*
 * Creates the template of one shop tab. The panel, the button and the tab component all sit on the
 * root, so the tab as a whole is the button, while the mark, label and dot are its children.
 * Nothing here hides the mark or the dot: Init decides both for each tab.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/FishShop/ElementUiTabPopupFishShop.h"

namespace {
constexpr engine::Vector2 kTabSize{262, 136};
}  // namespace

engine::TemplatePtr ElementUiTabPopupFishShop::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "ElementUiTabPopupFishShop",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kTabSize);
            auto* layout = root.AddComponent<LayoutElement>();
            // Both sizes are given as preferred ones too, for a layout that arranges the tabs.
            layout->preferredWidth = kTabSize.x;
            layout->preferredHeight = kTabSize.y;
            Transform* rootTransform = root.GetTransform();

            Image* panel = root.AddComponent<Image>();
            panel->sprite = Sprites::Get("ui/fishshop/tab_off");
            panel->type = Image::Type::Sliced;
            auto* button = root.AddComponent<Button>();
            button->targetGraphic = panel;

            // A pointer under the chosen tab, towards its rows.
            Image* mark =
                UiBuilder::CreateImage("Choose", rootTransform, "ui/fishshop/choose_mark", {60, 30});
            mark->raycastTarget = false;
            // The mark's top edge is tied to the tab's bottom edge and raised by 4, so 26 of its
            // 30 units hang below the tab.
            UiBuilder::Place(RectTransform::Of(mark->GetGameObject()), {0.5f, 0}, {0.5f, 1}, {0, 4});

            Text* name =
                UiBuilder::CreateText("TextNameTab", rootTransform, "", 30, Palette::Get("text_dark"),
                                      TextAnchor::MiddleCenter, {kTabSize.x - 20, 56});
            name->fontStyle = FontStyle::Bold;
            // The label has 242 units of width. A long translation together with "100000 kg"
            // shrinks from size 30 down to 24.
            name->resizeTextForBestFit = true;
            name->resizeTextMinSize = 24;
            name->resizeTextMaxSize = 30;

            Image* dot = UiBuilder::CreateImage("Noti", rootTransform, "ui/fishshop/noti_dot", {40, 40});
            dot->raycastTarget = false;
            // The centre is 14 inside the top right corner and the radius 20, so the dot sticks
            // out by 6 on both sides.
            UiBuilder::Place(RectTransform::Of(dot->GetGameObject()), {1, 1}, {0.5f, 0.5f}, {-14, -14});

            auto* tab = root.AddComponent<ElementUiTabPopupFishShop>();
            tab->spriteChoose = Sprites::Get("ui/fishshop/tab_on");
            tab->spriteUnChoose = Sprites::Get("ui/fishshop/tab_off");
            tab->imgPanel = panel;
            tab->textNameTab = name;
            tab->objChoose = mark->GetGameObject();
            tab->btnChoose = button;
            tab->objNoti = dot->GetGameObject();
        },
        Template::Root::Rect);
}
