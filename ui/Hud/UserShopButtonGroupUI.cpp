/*
 * Keeps the worth caption and the dot in step with the fish inventory and sends each shop button
 * to its popup. Awake finds the services and the caption's parameters, Start subscribes and draws
 * the first state, and OnDestroy takes the subscriptions back. In between, a fish change leads to
 * a complete refresh in UpdateAccumulatedCoinText, and a click goes through Open to the popup
 * service. The data service found in Awake is kept for the component's life.
 */
#include "ui/Hud/UserShopButtonGroupUI.h"

#include <string>

#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Helpers/GameHelper.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"

namespace {
using FishHandler = engine::Delegate<void(int, int)>;
}  // namespace

void UserShopButtonGroupUI::Awake() {
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    dataGame = ServiceLocator::TryGet<IDataGame>();
    // The parameters sit on the same object as the text. A caption without them leaves the
    // reference empty, and later updates then write only the plain text.
    if (engine::Text* text = totalAccumulatedCoinTxt.Get())
        localizationAccumulatedCoin = text->GetComponent<engine::LocalizeParams>();
}

void UserShopButtonGroupUI::Start() {
    if (engine::Button* button = fishingBuddyBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &UserShopButtonGroupUI::OnFishingBuddyClick));
    if (engine::Button* button = fishingRodBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &UserShopButtonGroupUI::OnFishingRodClick));
    if (engine::Button* button = fishingShopBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &UserShopButtonGroupUI::OnFishingShopClick));
    // Without the data service the buttons still work; only the worth and the dot stay at their
    // empty state.
    if (dataGame)
        dataGame->OnChangeFish.Add(FishHandler::Bind(this, &UserShopButtonGroupUI::OnUpdateChangeFish));
    else
        engine::Log::Error("[UserShopButtonGroupUI] No IDataGame service: the fish worth reads 0");
    // Tells OnDestroy that there are listeners to take back.
    started_ = true;
    // The event reports changes only, so the fish already held at start-up must be read here or
    // the caption would wait for the next catch or sale.
    UpdateAccumulatedCoinText();
}

void UserShopButtonGroupUI::OnDestroy() {
    // An object destroyed between Awake and Start already has its services but has added no
    // listener, so there is nothing to remove.
    if (!started_) return;
    // Each removal binds the same object and method as its counterpart in Start; a handler added
    // there needs its line here too, or it would outlive this component.
    if (engine::Button* button = fishingBuddyBtn.Get())
        button->onClick.RemoveListener(
            engine::Action::Bind(this, &UserShopButtonGroupUI::OnFishingBuddyClick));
    if (engine::Button* button = fishingRodBtn.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &UserShopButtonGroupUI::OnFishingRodClick));
    if (engine::Button* button = fishingShopBtn.Get())
        button->onClick.RemoveListener(
            engine::Action::Bind(this, &UserShopButtonGroupUI::OnFishingShopClick));
    if (dataGame)
        dataGame->OnChangeFish.Remove(FishHandler::Bind(this, &UserShopButtonGroupUI::OnUpdateChangeFish));
}

void UserShopButtonGroupUI::OnFishingBuddyClick() {
    Open(TypePopup::PopupCharShop);
}

void UserShopButtonGroupUI::OnFishingRodClick() {
    Open(TypePopup::PopupRodShop);
}

void UserShopButtonGroupUI::OnFishingShopClick() {
    Open(TypePopup::PopupFishShop);
}

void UserShopButtonGroupUI::Open(TypePopup typePopup) {
    // Looked up again: the popup service is a scene object and may have been replaced since this woke.
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    if (!popupSerive) {
        engine::Log::Error("[UserShopButtonGroupUI] No popup service: the shop cannot open");
        return;
    }
    engine::Forget(popupSerive->ShowAsync(typePopup));
}

// The fish id and amount are ignored: the total is read again from the service, so the caption
// cannot drift however many changes come in.
void UserShopButtonGroupUI::OnUpdateChangeFish(int, int) {
    UpdateAccumulatedCoinText();
}

// Works without a data service too: the worth is then formatted from 0 and the dot is switched
// off.
void UserShopButtonGroupUI::UpdateAccumulatedCoinText() {
    const std::string worth = GameHelper::Format(dataGame ? dataGame->GetTotalCoinsFish() : 0);
    // This English line is what shows when the caption has no LocalizeParams.
    if (engine::Text* text = totalAccumulatedCoinTxt.Get()) text->text = "Total Accumulated Coin : " + worth;
    if (engine::LocalizeParams* params = localizationAccumulatedCoin.Get())
        params->SetParameterValue(kParameter, worth, false);
    // The dot follows the number of fish, not their worth: 0 fish hide it, and a single fish shows
    // it even if it is worth nothing.
    if (engine::GameObject* dot = objNoti.Get()) dot->SetActive(dataGame && dataGame->GetFishCount() >= 1);
}
