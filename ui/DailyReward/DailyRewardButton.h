#pragma once
// The HUD button that opens the daily popup. It stays transparent, and lets taps through, until the
// player's first catch, and its dot shows while a daily claim is allowed. The open request is not awaited:
// the popup opens once its template has loaded, and a failed request is logged by the task runner.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/EventBus/GameEvent.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace engine

class IDataGame;
class IPopupSerive;

class DailyRewardButton : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Button> removeAdsBtn;  // opens the popup
    engine::Ref<engine::CanvasGroup> buttonGroup;
    engine::Ref<engine::GameObject> noti;  // the dot

    // State.
    IPopupSerive* popupSerive = nullptr;
    IDataGame* dataGame = nullptr;

    // Transparent, and taking no input, while no fish has been caught yet.
    void CheckButton();
    // The dot shows exactly while a claim is allowed; makes the daily manager when there is none.
    void CheckNoti();

    // The button with its gift picture and dot (DailyRewardButtonTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClickDaily();
    void OnCatchedFish(const GameEvent::OnCatchedFish&);
    void OnUpdateDaily(const GameEvent::OnUpdateDaily&);
    // Its group's alpha, input and hits: all on or all off.
    void SetShown(bool shown);
    bool listening_ = false;
};
