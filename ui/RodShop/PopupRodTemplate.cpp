/*
 * Builds the rod shop popup: the common frame, a bar with two tabs, and a sideways list that rows
 * are added to later. CreateTab and CreateRowList make the parts, and CreateTemplate stores
 * references to them in the tab bar, list and popup components. Those components depend on this
 * wiring to find each other: PopupRod refreshes the tab bar and the list, and the list makes its
 * rows from the row template given here.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiStepAnimation.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/Common/ShopList.h"
#include "ui/RodShop/ElementUiRenderPopupRod.h"
#include "ui/RodShop/ElementUiTabPopupRod.h"
#include "ui/RodShop/PopupRod.h"
#include "ui/RodShop/UiRenderPopupRod.h"
#include "ui/RodShop/UiTabPopupRod.h"

namespace {
// Vertical plan of the panel: the tabs span 190 to 310 below its top, the chosen mark 320 to 332,
// and the list starts at 1500 - 50 - 1090 = 360. Changing one of these sizes means checking the
// others.
constexpr engine::Vector2 kPanelSize{1000, 1500};
constexpr engine::Vector2 kTabSize{400, 120};
constexpr float kTabGap = 40;
constexpr float kTabsTop = 190;  // below the panel's top edge
// The height has to hold a row, which is 1050 tall, so 40 are spare. In the width of 920, two rows
// take 12 + 420 + 24 + 420 = 876 and a third begins at 900, so its edge shows that the list
// scrolls.
constexpr engine::Vector2 kListSize{920, 1090};
constexpr float kListBottom = 50;
constexpr float kRowSpacing = 24;

// A tab: its picture is the button; a bar under it marks the chosen one.
ElementUiTabPopupRod* CreateTab(engine::Transform* bar, const char* name, const std::string& captionTerm,
                                float x) {
    using namespace engine;
    Button* button = UiBuilder::CreateButton(name, bar, "ui/rodshop_tab_off", "", kTabSize);
    UiBuilder::Place(RectTransform::Of(button->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0});
    Transform* tabTransform = button->GetGameObject()->GetTransform();

    Text* caption = UiBuilder::CreateText("Caption", tabTransform, "", 52, Color::White(),
                                          TextAnchor::MiddleCenter, {kTabSize.x - 40, 70});
    caption->fontStyle = FontStyle::Bold;
    caption->resizeTextForBestFit = true;
    caption->resizeTextMinSize = 32;
    caption->resizeTextMaxSize = 52;
    auto* rim = caption->GetGameObject()->AddComponent<Outline>();
    rim->effectColor = Palette::Get("text_dark");
    rim->effectDistance = {3, -3};
    UiBuilder::Place(RectTransform::Of(caption->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4});
    UiBuilder::LocalizeText(caption, captionTerm);

    // Without a sprite the mark is a plain bar in the colour set below.
    Image* mark = UiBuilder::CreateImage("Choose", tabTransform, static_cast<const Sprite*>(nullptr),
                                         {kTabSize.x - 80, 12});
    mark->color = Palette::Get("text_dark");
    mark->raycastTarget = false;
    // The mark's top edge hangs 10 below the tab's bottom edge, so it lies outside the button's
    // own area.
    UiBuilder::Place(RectTransform::Of(mark->GetGameObject()), {0.5f, 0}, {0.5f, 1}, {0, -10});

    auto* tab = button->GetGameObject()->AddComponent<ElementUiTabPopupRod>();
    tab->btnTab = button;
    tab->objChoose = mark->GetGameObject();
    // This is the button's own background, so ElementUiTabPopupRod::Init changes the look of the
    // whole tab by swapping its sprite.
    tab->imgPanelTab = button->GetComponent<Image>();
    tab->spriteChoose = Sprites::Get("ui/rodshop_tab_on");
    tab->spriteUnChoose = Sprites::Get("ui/rodshop_tab_off");
    return tab;
}

// A sideways scroll view whose content grows to the right with its rows.
engine::ScrollRect* CreateRowList(engine::Transform* panel) {
    using namespace engine;
    const ShopListParts parts = BuildShopList(panel, ShopListLook::Row("ListRod", kListSize, kListBottom));
    RectTransform* content = parts.content;
    auto* layout = content->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = kRowSpacing;
    layout->padding = {12, 12, 0, 0};
    // The layout only positions the rows: with control and expansion off, they keep the size their
    // template gave them.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::MiddleLeft;
    auto* fitter = content->GetGameObject()->AddComponent<ContentSizeFitter>();
    // The content takes the width its rows need, which sets how far the list can scroll. Three
    // rows need 12 + 3 * 420 + 2 * 24 + 12 = 1332.
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;

    return AddShopScroll(parts, true);
}

}  // namespace

engine::TemplatePtr PopupRod::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>("PopupRodShop", [](GameObject& root) {
        const PopupFrame frame =
            BuildPopupFrame(root, {.panelSize = kPanelSize,
                                   .titleTerm = PlainPopupTitleTerm(TypePopup::PopupRodShop),
                                   .closeName = "BtnBack"});
        Transform* panelTransform = frame.panel;

        // Wide enough for both tabs and the gap: 2 * 400 + 40 = 840.
        RectTransform* bar =
            UiBuilder::CreateRect("UiTabPopupRod", panelTransform, {2 * kTabSize.x + kTabGap, kTabSize.y});
        UiBuilder::Place(bar, {0.5f, 1}, {0.5f, 1}, {0, -kTabsTop});
        auto* tabs = bar->GetGameObject()->AddComponent<UiTabPopupRod>();
        // Half the distance between the tabs' centres: 220. The left tab covers -420 to -20 and
        // the right one 20 to 420, which leaves the gap of 40 in the middle.
        const float tabX = (kTabSize.x + kTabGap) / 2;
        // The order matters: UiTabPopupRod uses a tab's index as its TypeRod value, so a tab moved
        // here would show another kind's rods under its caption.
        tabs->elementUiTabPopupRods = {
            CreateTab(bar->GetGameObject()->GetTransform(), "TabNormal", "RodShop/Tab/Normal", -tabX),
            CreateTab(bar->GetGameObject()->GetTransform(), "TabLimited", "RodShop/Tab/Limited", tabX),
        };

        ScrollRect* list = CreateRowList(panelTransform);
        auto* rows = list->GetGameObject()->AddComponent<UiRenderPopupRod>();
        // Rows must go under the scrolled content, where the layout group and the fitter act on
        // them.
        rows->parent = list->content->GetGameObject()->GetTransform();
        rows->rectContent = list->content.Get();
        // The list makes its rows from this template on demand, so the popup starts without any.
        rows->prefabElementRod = ElementUiRenderPopupRod::CreateTemplate();

        auto* popup = root.AddComponent<PopupRod>();
        popup->btnBack = frame.close;
        popup->uiTabPopupRod = tabs;
        popup->uiRenderPopupRod = rows;
        FinishPopupFrame(*popup, root, frame);
    });
}
