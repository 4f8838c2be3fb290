/*
 * Builds the fish shop popup in code and wires it together. The template's lambda creates the
 * frame, then the tab bar, the row list, the value line and the two sell buttons, and finally adds
 * the three components that work on them. Tabs and rows are not created here: their components
 * receive a template and a parent, and make copies on their first Init. The popup component comes
 * last because its references point at everything built before it.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/FishShop/ElementUiRenderPopupFishShop.h"
#include "ui/FishShop/ElementUiTabPopupFishShop.h"
#include "ui/FishShop/FishShopTemplateParts.h"
#include "ui/FishShop/PopupFishShop.h"
#include "ui/FishShop/UiRenderPopupFishShop.h"
#include "ui/FishShop/UiTabPopupFishShop.h"

namespace {
// The vertical offsets below are tuned to this height. From the top, the tab bar covers 166 to 342
// and the list 356 to 1416; from the bottom, the buttons cover 60 to 210 and the value line is
// centred on 270. Changing one size means checking its neighbours.
constexpr engine::Vector2 kPanelSize{1000, 1760};
constexpr engine::Vector2 kTabBarSize{920, 176};
constexpr float kTabSpacing = 10;
constexpr engine::Vector2 kListSize{900, 1060};
constexpr float kRowSpacing = 16;
// Two of these sit side by side at x -225 and 225, spanning -435 to -15 and 15 to 435, which
// leaves a gap of 30 and fits the panel's half width of 500.
constexpr engine::Vector2 kSellAllSize{420, 150};
constexpr const char* kTierValueTerm = "PopupFishShop/TierValue";
constexpr const char* kSellAllTerm = "PopupFishShop/SellAll";
constexpr const char* kSellAllX2Term = "PopupFishShop/SellAllX2";

// A bottom button: its label left of centre when it carries an icon on its right.
engine::Button* CreateSellAllButton(const char* name, engine::Transform* panel, const char* sprite,
                                    const char* term, float x, const char* icon) {
    using namespace engine;
    Button* button = UiBuilder::CreateButton(name, panel, sprite, "", kSellAllSize);
    // Anchored and pivoted at the bottom centre, so `x` is the distance from the panel's middle to
    // the button's middle and 60 is the space under the button.
    UiBuilder::Place(RectTransform::Of(button->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {x, 60});
    Transform* buttonTransform = button->GetGameObject()->GetTransform();
    // With an icon the label gets 420 - 130 = 290, ending at 310; the icon covers 312 to 398, so
    // the two do not overlap. Without one it gets 380, leaving 20 on either side.
    const float labelWidth = icon ? kSellAllSize.x - 130 : kSellAllSize.x - 40;
    Text* label = UiBuilder::CreateText("Text", buttonTransform, "", 46, Color::White(),
                                        TextAnchor::MiddleCenter, {labelWidth, kSellAllSize.y - 30});
    label->fontStyle = FontStyle::Bold;
    // Translations differ in length, so the font size may shrink from 46 down to 30 to stay inside
    // the label's box.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 30;
    label->resizeTextMaxSize = 46;
    UiBuilder::Place(RectTransform::Of(label->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {20, 4});
    FishShopTemplateParts::Localized(label, term);
    if (icon) {
        Image* image = UiBuilder::CreateImage("Icon", buttonTransform, icon, {86, 86});
        // The icon takes no pointer hits itself, leaving the whole button face to the button.
        image->raycastTarget = false;
        UiBuilder::Place(RectTransform::Of(image->GetGameObject()), {1, 0.5f}, {1, 0.5f}, {-22, 4});
    }
    return button;
}
}  // namespace

engine::TemplatePtr PopupFishShop::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>("PopupFishShop", [](GameObject& root) {
        const PopupFrame frame =
            BuildPopupFrame(root, {.panelSize = kPanelSize,
                                   .titleTerm = PlainPopupTitleTerm(TypePopup::PopupFishShop),
                                   .closeName = "BtnBack"});
        Transform* panelTransform = frame.panel;

        // The tabs scroll sideways when they do not all fit.
        Image* tabFrame = UiBuilder::CreateImage("TabBar", panelTransform,
                                                 static_cast<const Sprite*>(nullptr), kTabBarSize);
        // Fully transparent: the object only gives the bar its size and carries the ScrollRect.
        tabFrame->color = Color::Clear();
        UiBuilder::Place(RectTransform::Of(tabFrame->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -166});
        RectTransform* tabViewport =
            UiBuilder::CreateRect("Viewport", tabFrame->GetGameObject()->GetTransform());
        tabViewport->StretchToParent();
        // Clips the tabs that have scrolled past the bar's edges; without it they would be drawn
        // over the rest of the panel.
        tabViewport->GetGameObject()->AddComponent<RectMask2D>();
        RectTransform* tabContent =
            UiBuilder::CreateRect("Content", tabViewport->GetGameObject()->GetTransform());
        // Pinned to the viewport's left edge and stretched over its full height. With a zero size
        // delta the height equals the viewport's, while the width starts at 0 and is set by the
        // fitter below.
        tabContent->SetAnchors({0, 0}, {0, 1});
        tabContent->SetPivot({0, 1});
        tabContent->SetSizeDelta({0, 0});
        tabContent->SetAnchoredPosition({0, 0});
        auto* tabLayout = tabContent->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        tabLayout->spacing = kTabSpacing;
        // The layout group only positions the tabs; with control and forced expansion off, each
        // keeps the size its own template gives it.
        tabLayout->childControlWidth = false;
        tabLayout->childControlHeight = false;
        tabLayout->childForceExpandWidth = false;
        tabLayout->childForceExpandHeight = false;
        tabLayout->childAlignment = TextAnchor::UpperLeft;
        auto* tabFitter = tabContent->GetGameObject()->AddComponent<ContentSizeFitter>();
        // Widens the content to the sum of its tabs and spacings as they are added, which is what
        // gives the ScrollRect a range to scroll. Only the width is fitted, since the height comes
        // from the anchors.
        tabFitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        auto* tabScroll = tabFrame->GetGameObject()->AddComponent<ScrollRect>();
        tabScroll->viewport = tabViewport;
        tabScroll->content = tabContent;
        tabScroll->horizontal = true;
        tabScroll->vertical = false;

        ScrollRect* list = UiBuilder::CreateScrollView("ListFish", panelTransform, kListSize, kRowSpacing);
        UiBuilder::Place(RectTransform::Of(list->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -356});

        // The sale value of the shown tier.
        Text* valueCaption =
            UiBuilder::CreateText("TextTierValue", panelTransform, "", 44, Palette::Get("text_dark"),
                                  TextAnchor::MiddleRight, {460, 80});
        valueCaption->fontStyle = FontStyle::Bold;
        // The value line is laid out around the panel's centre: the caption's right edge is at
        // -10, the coin covers 10 to 80, and the number starts at 94 and grows to the right. All
        // three share y 270 as their vertical middle.
        UiBuilder::Place(RectTransform::Of(valueCaption->GetGameObject()), {0.5f, 0}, {1, 0.5f}, {-10, 270});
        FishShopTemplateParts::Localized(valueCaption, kTierValueTerm);
        Image* coin = UiBuilder::CreateImage("IconCoin", panelTransform, "ui/coin", {70, 70});
        coin->raycastTarget = false;
        UiBuilder::Place(RectTransform::Of(coin->GetGameObject()), {0.5f, 0}, {0, 0.5f}, {10, 270});
        // The "0" only stands until the first Init writes the tier's formatted total.
        Text* value = UiBuilder::CreateText("TexCoin", panelTransform, "0", 56, Palette::Get("gold_dark"),
                                            TextAnchor::MiddleLeft, {300, 80});
        value->fontStyle = FontStyle::Bold;
        UiBuilder::Place(RectTransform::Of(value->GetGameObject()), {0.5f, 0}, {0, 0.5f}, {94, 270});

        Button* sellAll =
            CreateSellAllButton("BtnCellAll", panelTransform, "ui/button_green", kSellAllTerm, -225, nullptr);
        Button* sellAllX2 = CreateSellAllButton("BtnCellAllx2", panelTransform, "ui/button_blue",
                                                kSellAllX2Term, 225, "ui/fishshop/icon_ad");

        auto* tabs = root.AddComponent<UiTabPopupFishShop>();
        tabs->prefabTab = ElementUiTabPopupFishShop::CreateTemplate();
        // Must be the object carrying the layout group and fitter, otherwise new tabs are neither
        // lined up nor scrolled.
        tabs->parent = tabContent->GetGameObject()->GetTransform();
        tabs->content = tabContent;

        auto* rows = root.AddComponent<UiRenderPopupFishShop>();
        rows->prefabRender = ElementUiRenderPopupFishShop::CreateTemplate();
        // Rows go into the scroll view's content, not the scroll view itself, so that they are
        // spaced and move with it.
        rows->parent = list->content->GetGameObject()->GetTransform();

        auto* popup = root.AddComponent<PopupFishShop>();
        // PopupFishShop skips any of these references that is null, without logging, so a
        // forgotten assignment shows up only as a dead button or a value that never changes.
        popup->btnBack = frame.close;
        popup->texCoin = value;
        popup->btnCellAll = sellAll;
        popup->btnCellAllx2 = sellAllX2;
        popup->uiTabPopupFishShop = tabs;
        popup->uiRenderPopupFishShop = rows;
        // Needs the popup component, so it can only run after AddComponent above.
        FinishPopupFrame(*popup, root, frame);
    });
}
