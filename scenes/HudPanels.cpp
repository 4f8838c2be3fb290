/*
 * Assembles the shared HUD from panel templates and returns plain pointers to the parts, so each
 * scene can adjust them afterwards. Create puts all panels under one safe-area holder and gives
 * each a canvas group and its own side inset. The other methods work on panels already built: they
 * respace the shop buttons, fetch a panel's group or find the coin icon. Child objects are looked
 * up by name, so those names must match the templates.
 */
#include "scenes/HudPanels.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/Common/HudCountersFit.h"
#include "ui/Common/SafeAreaUi.h"
#include "ui/Hud/CurrencyUI.h"
#include "ui/Hud/UserInfoUI.h"
#include "ui/Hud/UserShopButtonGroupUI.h"

namespace {
constexpr engine::Vector2 kTopLeft{0, 1};
constexpr engine::Vector2 kTopRight{1, 1};
}  // namespace

HudPanels HudPanelsBuilder::Create(engine::Transform* screen, engine::Vector2 shopsAnchor,
                                   engine::Vector2 shopsPosition, float shopsScale) {
    using engine::RectTransform;
    using engine::UiBuilder;
    HudPanels panels;
    panels.safeArea = UiBuilder::CreateRect("HudSafeArea", screen);
    panels.safeArea->StretchToParent();
    // The holder keeps clear of a notch and a home bar; each panel keeps clear of the sides' insets itself.
    panels.safeArea->GetGameObject()->AddComponent<engine::SafeArea>()->conformX = false;
    engine::Transform* holder = panels.safeArea;

    panels.userInfo = UserInfoUI::CreateTemplate()->Instantiate<UserInfoUI>(holder);
    RectTransform* info = RectTransform::Of(panels.userInfo->GetGameObject());
    // The pivot is the same corner as the anchor, so the scale set next shrinks the panel toward
    // that corner and the margin of 24 stays.
    UiBuilder::Place(info, kTopLeft, kTopLeft, {kMargin, -kMargin});
    info->SetLocalScale({kUserInfoScale, kUserInfoScale, 1});
    GroupOf(info->GetTransform());
    info->GetGameObject()->AddComponent<SafeAreaUi>();

    panels.currency = CurrencyUI::CreateTemplate()->Instantiate<CurrencyUI>(holder);
    RectTransform* coins = RectTransform::Of(panels.currency->GetGameObject());
    UiBuilder::Place(coins, kTopRight, kTopRight, {-kMargin, -kMargin});
    GroupOf(coins->GetTransform());
    coins->GetGameObject()->AddComponent<SafeAreaUi>();

    // On a canvas narrower than the reference the counters shrink with its width, keeping apart.
    auto* fit = holder->GetGameObject()->AddComponent<HudCountersFit>();
    // `screen` has to be the object that carries the CanvasScaler itself; a child of it would
    // leave this null.
    fit->scaler = screen->GetGameObject()->GetComponent<engine::CanvasScaler>();
    fit->userInfo = info;
    fit->currency = coins;
    // The same constant as the scale set on the panel above; the two must stay equal, as this is
    // the scale the fit works from.
    fit->userInfoScale = kUserInfoScale;
    panels.counters = fit;

    panels.shops = UserShopButtonGroupUI::CreateTemplate()->Instantiate<UserShopButtonGroupUI>(holder);
    RectTransform* shops = RectTransform::Of(panels.shops->GetGameObject());
    UiBuilder::Place(shops, shopsAnchor, shopsAnchor, shopsPosition);
    shops->SetLocalScale({shopsScale, shopsScale, 1});
    GroupOf(shops->GetTransform());
    shops->GetGameObject()->AddComponent<SafeAreaUi>();
    return panels;
}

// Each value is set outright rather than added to, so a second call with the same arguments
// changes nothing.
void HudPanelsBuilder::SpreadShopButtons(UserShopButtonGroupUI& shops, float step, float captionWidth,
                                         int captionFont) {
    for (const engine::Ref<engine::Button>& button :
         {shops.fishingBuddyBtn, shops.fishingRodBtn, shops.fishingShopBtn}) {
        if (!button.Get()) continue;
        engine::RectTransform* face = engine::RectTransform::Of(button->GetGameObject());
        const float x = face->AnchoredPosition().x;
        // The sign of the old x picks the side: with a step of 250, -180 becomes -250 and 180
        // becomes 250. A button at exactly 0 is the middle one and stays.
        face->SetAnchoredPosition({x == 0 ? 0.0f : std::copysign(step, x), face->AnchoredPosition().y});
        engine::Transform* caption = button->GetTransform()->Find("Text");
        engine::RectTransform* box = caption ? engine::RectTransform::Of(caption->GetGameObject()) : nullptr;
        if (!box) continue;
        // Half the added width is taken off x, which keeps the centre of a box placed by its left
        // edge. From 200 to 246 wide, the box grows by 46 and moves 23 to the left. A box that
        // gets narrower moves right in the same way.
        const float wider = captionWidth - box->SizeDelta().x;
        box->SetSizeDelta({captionWidth, box->SizeDelta().y});
        box->SetAnchoredPosition({box->AnchoredPosition().x - wider / 2, box->AnchoredPosition().y});
        if (captionFont <= 0) continue;
        if (auto* text = caption->GetGameObject()->GetComponent<engine::Text>()) {
            text->fontSize = captionFont;
            // The limit for automatic sizing moves with the font size, so the old limit cannot
            // hold the caption back.
            text->resizeTextMaxSize = captionFont;
        }
    }
}

// Create already calls this for its three panels, so a later call by a scene gets that same group
// and not a second one.
engine::CanvasGroup* HudPanelsBuilder::GroupOf(engine::Transform* panel) {
    engine::GameObject* object = panel->GetGameObject();
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) return group;
    return object->AddComponent<engine::CanvasGroup>();
}

// Gives null for a missing counter and also when the counter has no child called "MoneyIcon", so
// callers must check the result.
engine::RectTransform* HudPanelsBuilder::MoneyIconOf(CurrencyUI* currency) {
    if (!currency) return nullptr;
    engine::Transform* icon = currency->GetTransform()->Find("MoneyIcon");
    return icon ? engine::RectTransform::Of(icon->GetGameObject()) : nullptr;
}
