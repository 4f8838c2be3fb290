#pragma once
// The HUD counters that the lobby and the main game share: the player's level, experience and stamina,
// the coin balance with its add-coins button and the three shop buttons with the worth of the held fish.
// They sit in a safe-area holder of the screen's canvas, at the top corners; the shop buttons go where
// each scene wants them. On a canvas narrower than the reference width the counters shrink with it
// (HudCountersFit). Each panel has its own canvas group, so a scene can hide it while fishing.
#include "engine/core/Math.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

class CurrencyUI;
class HudCountersFit;
class UserInfoUI;
class UserShopButtonGroupUI;

struct HudPanels {
    engine::RectTransform* safeArea = nullptr;  // the holder fitted to the screen's safe area
    UserInfoUI* userInfo = nullptr;
    CurrencyUI* currency = nullptr;
    UserShopButtonGroupUI* shops = nullptr;
    HudCountersFit* counters = nullptr;  // the corner counters' scales
};

class HudPanelsBuilder {
public:
    static constexpr float kMargin = 24;
    static constexpr float kUserInfoScale = 0.9f;  // 486 x 284 on screen
    static constexpr engine::Vector2 kCurrencySize{380, 110};

    // The counters and the shop buttons under `screen` (a full-screen canvas), the shop buttons placed by
    // anchor and pivot at `shopsPosition`, drawn at `shopsScale`.
    static HudPanels Create(engine::Transform* screen, engine::Vector2 shopsAnchor,
                            engine::Vector2 shopsPosition, float shopsScale);
    // Sets the shop buttons `step` apart (centre to centre, the middle one staying), their captions' boxes
    // `captionWidth` wide about their old centres and, with `captionFont` above 0, the captions at that size.
    static void SpreadShopButtons(UserShopButtonGroupUI& shops, float step, float captionWidth,
                                  int captionFont = 0);
    // The panel's canvas group, added when it has none.
    static engine::CanvasGroup* GroupOf(engine::Transform* panel);
    // The coin picture of the counter: where the coin fly lands.
    static engine::RectTransform* MoneyIconOf(CurrencyUI* currency);
};
