/*
 * Keeps the HUD button in step with the game: a catch reveals it, and a change of the daily state
 * refreshes its dot. Awake looks the services up, Start subscribes and then sets the first state
 * itself, and OnDestroy takes back what Start added. A tap only asks the popup service to open the
 * popup; claiming is not handled here.
 */
#include "ui/DailyReward/DailyRewardButton.h"

#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"
#include "ui/DailyReward/DailyManager.h"

namespace {
using CatchedFishHandler = engine::Delegate<void(const GameEvent::OnCatchedFish&)>;
using UpdateDailyHandler = engine::Delegate<void(const GameEvent::OnUpdateDaily&)>;
}  // namespace

void DailyRewardButton::Awake() {
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    dataGame = ServiceLocator::TryGet<IDataGame>();
}

void DailyRewardButton::Start() {
    if (engine::Button* button = removeAdsBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &DailyRewardButton::OnClickDaily));
    EventBus::AddListener<GameEvent::OnCatchedFish>(
        CatchedFishHandler::Bind(this, &DailyRewardButton::OnCatchedFish));
    EventBus::AddListener<GameEvent::OnUpdateDaily>(
        UpdateDailyHandler::Bind(this, &DailyRewardButton::OnUpdateDaily));
    listening_ = true;
    // The first state is read directly, because events sent before the listeners were added did
    // not reach this button.
    CheckButton();
    CheckNoti();
}

void DailyRewardButton::OnDestroy() {
    // An object destroyed before its Start ran has added no listeners, so there is nothing to
    // remove.
    if (!listening_) return;
    if (engine::Button* button = removeAdsBtn.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &DailyRewardButton::OnClickDaily));
    EventBus::RemoveListener<GameEvent::OnCatchedFish>(
        CatchedFishHandler::Bind(this, &DailyRewardButton::OnCatchedFish));
    EventBus::RemoveListener<GameEvent::OnUpdateDaily>(
        UpdateDailyHandler::Bind(this, &DailyRewardButton::OnUpdateDaily));
}

void DailyRewardButton::OnClickDaily() {
    // Looked up again when missing: the popup service is a scene object and may come after this woke.
    if (!popupSerive) popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    if (!popupSerive) {
        engine::Log::Error("[DailyRewardButton] No popup service: the daily reward cannot open");
        return;
    }
    engine::Forget(popupSerive->ShowAsync(TypePopup::PopupDailyReward));
}

void DailyRewardButton::CheckButton() {
    // Without the game data the button errs towards being visible, so the daily reward stays
    // within reach.
    if (!dataGame) {
        engine::Log::Error("[DailyRewardButton] No IDataGame service: the button is shown");
        SetShown(true);
        return;
    }
    // The flag is true while nothing has been caught yet, hence the negation: true hides the
    // button.
    SetShown(!dataGame->GetIsFirstTimeGotFish());
}

void DailyRewardButton::OnCatchedFish(const GameEvent::OnCatchedFish&) {
    // Shows the button without reading the flag again, so it does not matter whether the game data
    // was updated before or after this event was sent.
    SetShown(true);
}

void DailyRewardButton::SetShown(bool shown) {
    engine::CanvasGroup* group = buttonGroup.Get();
    if (!group) return;
    // Hiding goes through the group and leaves the object active. Input has to be switched along
    // with alpha, or an invisible button would still take taps.
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

void DailyRewardButton::OnUpdateDaily(const GameEvent::OnUpdateDaily&) {
    CheckNoti();
}

void DailyRewardButton::CheckNoti() {
    DailyManager* manager = DailyManager::Instance();
    // With no manager the dot keeps the state it had; the template starts it switched off.
    if (!manager) return;
    if (engine::GameObject* dot = noti.Get()) dot->SetActive(manager->CanClaimToday());
}
