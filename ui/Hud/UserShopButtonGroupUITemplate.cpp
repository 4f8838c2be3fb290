/*
 * Builds the template of the shop button group: three buttons in a row along the top and a band
 * with the worth line along the bottom. CreateShopButton makes one button with its icon and
 * caption, and CreateTemplate calls it three times, adds the dot and the band, and finally wires
 * everything into a UserShopButtonGroupUI on the root. The clicks, the worth and the state of the
 * dot are left to that component.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/Common/ButtonExtension.h"
#include "ui/Hud/HudTemplateParts.h"
#include "ui/Hud/UserShopButtonGroupUI.h"

namespace {
// Three buttons of 200 at steps of 230 span 2 x 230 + 200 = 660, the full width. In height, 200
// for the buttons and 76 for the band leave 24 between them.
constexpr engine::Vector2 kSize{660, 300};
constexpr engine::Vector2 kButtonSize{200, 200};
constexpr float kButtonStep = 230;  // centre to centre
constexpr float kIconSize = 124;
constexpr float kDotSize = 56;
constexpr engine::Vector2 kWorthSize{660, 76};

// Makes one button hung from the top edge of the parent, with x as the offset of its centre from
// the parent's centre. The result is returned so that the caller can wire it to the component.
ButtonExtension* CreateShopButton(const char* name, engine::Transform* parent, float x, const char* icon,
                                  const char* term) {
    using namespace engine;
    ButtonExtension* button =
        HudTemplateParts::CreatePictureButton(name, parent, "ui/button_blue", kButtonSize);
    // Needs CreatePictureButton to have put an Image on the button's own object, since the result
    // is used unchecked.
    button->GetComponent<Image>()->type = Image::Type::Sliced;
    UiBuilder::Place(RectTransform::Of(button->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {x, 0});
    Image* picture = UiBuilder::CreateImage("Icon", button->GetTransform(), icon, {kIconSize, kIconSize});
    // Presses go to the button's own image rather than to the picture on it.
    picture->raycastTarget = false;
    // The icon covers 10 to 134 below the button's top edge, just above the caption, which starts
    // at 136. A larger kIconSize would run into the text.
    UiBuilder::Place(RectTransform::Of(picture->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -10});
    Text* caption = HudTemplateParts::CreateTopLeftText("Text", button->GetTransform(), 34, Color::White(),
                                                        {8, 136}, {kButtonSize.x - 16, 48});
    // The box is placed from the top left corner, but it is 184 wide with 8 free on each side, so
    // centring the text in it also centres it on the button.
    caption->alignment = TextAnchor::MiddleCenter;
    HudTemplateParts::Localized(caption, term);
    return button;
}
}  // namespace

engine::TemplatePtr UserShopButtonGroupUI::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UserShopButtonGroupUI",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kSize);
            Transform* rootTransform = root.GetTransform();

            ButtonExtension* buddy = CreateShopButton("FishingBuddyBtn", rootTransform, -kButtonStep,
                                                      "ui/hud/icon_character", "Hud/Shop/Characters");
            ButtonExtension* rod =
                CreateShopButton("FishingRodBtn", rootTransform, 0, "ui/hud/icon_rod", "Hud/Shop/Rods");
            ButtonExtension* shop = CreateShopButton("FishingShopBtn", rootTransform, kButtonStep,
                                                     "ui/hud/icon_fish_shop", "Hud/Shop/Fish");

            // The dot marks the fish shop: there are fish to sell.
            Image* dot =
                UiBuilder::CreateImage("ObjNoti", shop->GetTransform(), "ui/noti_dot", {kDotSize, kDotSize});
            dot->raycastTarget = false;
            // The centre of the dot lies 14 inside the button's top right corner on both axes.
            // With a radius of 28 it sticks out by 14 each way.
            UiBuilder::Place(RectTransform::Of(dot->GetGameObject()), {1, 1}, {0.5f, 0.5f}, {-14, -14});
            // Hidden until the component's first refresh has counted the fish, so no dot flashes
            // up over an empty inventory.
            dot->GetGameObject()->SetActive(false);

            Image* band = UiBuilder::CreateImage("WorthPanel", rootTransform, "ui/hud_panel", kWorthSize);
            band->type = Image::Type::Sliced;
            band->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(band->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 0});
            Image* coin = UiBuilder::CreateImage("Coin", band->GetTransform(), "ui/coin", {60, 60});
            coin->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(coin->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {18, 0});
            // The coin covers x 18 to 78, so the text starts 10 further on, at 88. Its width of
            // 660 - 106 = 554 ends it at 642, which leaves 18 on the right, as on the left of the
            // coin.
            Text* worth = HudTemplateParts::CreateTopLeftText("TotalAccumulatedCoinTxt", band->GetTransform(),
                                                              34, Palette::Get("gold_light"), {88, 12},
                                                              {kWorthSize.x - 106, 52});
            // The returned parameters are not kept, because the component's Awake fetches them
            // from the text itself.
            HudTemplateParts::LocalizedWithParameter(worth, "Hud/TotalAccumulatedCoin", kParameter, "0");

            auto* group = root.AddComponent<UserShopButtonGroupUI>();
            group->fishingBuddyBtn = buddy;
            group->fishingRodBtn = rod;
            group->fishingShopBtn = shop;
            group->totalAccumulatedCoinTxt = worth;
            // The whole object is stored, not the image, because the component switches it with
            // SetActive.
            group->objNoti = dot->GetGameObject();
        },
        Template::Root::Rect);
}
