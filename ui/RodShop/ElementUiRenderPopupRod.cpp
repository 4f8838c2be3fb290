/*
 * Drives one row of the rod shop: it shows a rod's name, pictures and values, and offers the one
 * button that fits its state. Init binds the row to a rod and can be called again for another; it
 * reads the services, then ShowButtons picks the button. Presses on equip and on the coin price
 * save the change through the services and then have the owning popup initialise itself again,
 * rather than patching this row. A rewarded unlock is paid later, from the ad's callback, and does
 * not depend on the row.
 */
#include "ui/RodShop/ElementUiRenderPopupRod.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/Services/IDataCoin.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataRod.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Helpers/GameHelper.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Toast/IToastService.h"
#include "monetisation/Ads/AdsManager.h"
#include "ui/Common/ShopPurchase.h"
#include "ui/RodShop/PopupRod.h"

namespace {

// An unassigned button is skipped, so a row may lack some of them.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* target = button.Get()) target->GetGameObject()->SetActive(shown);
}

void SetParameter(const engine::Ref<engine::LocalizeParams>& text, const char* name, std::string value) {
    if (engine::LocalizeParams* params = text.Get()) params->SetParameterValue(name, std::move(value), false);
}

// The line length cut toward zero; a value beyond the integer range (a broken record) reads 0.
int64_t WholeLength(float length) {
    // 9.0e18 lies below the int64_t limit of about 9.22e18, so the cast is in range; casting NaN,
    // an infinity or a larger value would be undefined. 12.9 gives 12 and -12.9 gives -12.
    if (!std::isfinite(length) || std::fabs(length) >= 9.0e18f) return 0;
    return static_cast<int64_t>(length);
}

}  // namespace

// Rod 3 gives "FishingRods/Data/Rod/3/Title".
std::string ElementUiRenderPopupRod::NameTerm(int rodId) {
    return "FishingRods/Data/Rod/" + std::to_string(rodId) + "/Title";
}

std::string ElementUiRenderPopupRod::FloatText(float value) {
    return ShopPurchase::FloatText(value);
}

// Listeners are added here and not in Init, which runs again whenever the row is given a rod. A
// button added here needs its counterpart in OnDestroy.
void ElementUiRenderPopupRod::Start() {
    if (engine::Button* button = btnEquip.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &ElementUiRenderPopupRod::OnClickBtnEquip));
    if (engine::Button* button = btnEquiped.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &ElementUiRenderPopupRod::OnClickBtnEquiped));
    if (engine::Button* button = btnUnlockGold.Get())
        button->onClick.AddListener(
            engine::Action::Bind(this, &ElementUiRenderPopupRod::OnClickBtnUnlockGold));
    if (engine::Button* button = btnUnlockReward.Get())
        button->onClick.AddListener(
            engine::Action::Bind(this, &ElementUiRenderPopupRod::OnClickBtnUnlockReward));
    soundService = ServiceLocator::TryGet<ISoundService>();
}

void ElementUiRenderPopupRod::OnDestroy() {
    if (engine::Button* button = btnEquip.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &ElementUiRenderPopupRod::OnClickBtnEquip));
    if (engine::Button* button = btnEquiped.Get())
        button->onClick.RemoveListener(
            engine::Action::Bind(this, &ElementUiRenderPopupRod::OnClickBtnEquiped));
    if (engine::Button* button = btnUnlockGold.Get())
        button->onClick.RemoveListener(
            engine::Action::Bind(this, &ElementUiRenderPopupRod::OnClickBtnUnlockGold));
    if (engine::Button* button = btnUnlockReward.Get())
        button->onClick.RemoveListener(
            engine::Action::Bind(this, &ElementUiRenderPopupRod::OnClickBtnUnlockReward));
}

// The three data services are kept once found. Toast and sound are looked up anew at each call, so
// they can turn null again and need a test before use.
void ElementUiRenderPopupRod::FetchServices() {
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!dataRod) dataRod = ServiceLocator::TryGet<IDataRod>();
    if (!dataCoin) dataCoin = ServiceLocator::TryGet<IDataCoin>();
    toastService = ServiceLocator::TryGet<IToastService>();
    soundService = ServiceLocator::TryGet<ISoundService>();
}

void ElementUiRenderPopupRod::Init(PopupRod* popup, int _idRod) {
    popupRod = popup;
    idRod = _idRod;
    // A reused row must not keep the last rod's state when this one cannot be read.
    dataObtain = {};
    hasUnlock = false;
    FetchServices();
    const DataRodConfig* record = dataRod ? dataRod->GetRodConfig(idRod) : nullptr;
    if (!dataGame || !record) {
        engine::Log::Error("[ElementUiRenderPopupRod] Rod " + std::to_string(idRod) +
                           (record ? ": no IDataGame service" : ": no rod record or no IDataRod service"));
        // With no readable rod all four buttons go, so no press can act on the cleared state.
        for (const auto* button : {&btnEquip, &btnEquiped, &btnUnlockGold, &btnUnlockReward})
            SetShown(*button, false);
        return;
    }

    currentRodEquip = dataGame->LoadCurrentRod();
    // Only the first obtain entry counts: it decides between coins and reward and gives the price.
    if (record->DataObtains.empty())
        engine::Log::Error("[ElementUiRenderPopupRod] Rod " + std::to_string(idRod) +
                           " has no obtain entry: it cannot be unlocked here");
    else
        dataObtain = record->DataObtains.front();
    hasUnlock = dataRod->GetHasUnlock(idRod);

    if (engine::Localize* name = textName.Get()) name->SetTerm(NameTerm(record->rodId));
    if (engine::Image* icon = imgIcon.Get())
        icon->sprite = record->Icon.empty() ? nullptr : engine::Sprites::Get(record->Icon);
    if (engine::Image* panel = imgPanel.Get()) {
        // A panel colour without a picture costs only the panel: the exception is caught here, so
        // the values and buttons below are still filled in.
        try {
            panel->sprite = engine::Sprites::Get(dataRod->GetSpritePanelShopRod(record->rodPanel));
        } catch (const std::out_of_range&) {
            engine::Log::Error("[ElementUiRenderPopupRod] Rod " + std::to_string(idRod) + ": panel colour " +
                               std::to_string(static_cast<int>(record->rodPanel)) + " has no picture");
        }
    }

    // Damage, traction and critical chance are asked of the service as current values; the line
    // length is taken straight from the record.
    SetParameter(textDamage, kDamageParameter, GameHelper::Format(dataRod->GetCurrentDamage(idRod)));
    SetParameter(textTraction, ShopPurchase::kTractionParameter,
                 GameHelper::Format(dataRod->GetCurrentTraction(idRod)));
    SetParameter(textLength, kLengthParameter, GameHelper::Format(WholeLength(record->FishingLineLength)));
    SetParameter(textCritical, ShopPurchase::kCriticalParameter,
                 ShopPurchase::FloatText(dataRod->GetCurrentCriticalChanceRodDMG(record->rodId)));
    ShowButtons();
}

// Sets all four buttons on each path, because a reused row still has the last rod's. An unlocked
// rod shows equip or equipped, a locked one reward or coin price. With currentRodEquip at 3, an
// unlocked rod 3 shows btnEquiped and an unlocked rod 4 btnEquip.
void ElementUiRenderPopupRod::ShowButtons() {
    if (hasUnlock) {
        SetShown(btnUnlockGold, false);
        SetShown(btnUnlockReward, false);
        SetShown(btnEquip, currentRodEquip != idRod);
        SetShown(btnEquiped, currentRodEquip == idRod);
        return;
    }
    SetShown(btnEquip, false);
    SetShown(btnEquiped, false);
    const bool byReward = dataObtain.typeObtain == TypeObtain::Reward;
    SetShown(btnUnlockReward, byReward);
    SetShown(btnUnlockGold, !byReward);
    // dataRod is used without a test, since Init returns before this call when there is none. Two
    // rewards out of five read "2/5".
    if (byReward) {
        SetParameter(textUnlockReward, ShopPurchase::kRewardParameter,
                     std::to_string(dataRod->GetCurrentReward(idRod)) + "/" +
                         std::to_string(dataRod->GetMaxReward(idRod)));
    } else if (engine::Text* price = textUnlockGold.Get()) {
        price->text = GameHelper::Format(dataObtain.numberObtain);
    }
}

void ElementUiRenderPopupRod::OnClickBtnEquip() {
    FetchServices();
    if (!dataGame) {
        engine::Log::Error("[ElementUiRenderPopupRod] No IDataGame service: rod " + std::to_string(idRod) +
                           " is not equipped");
        return;
    }
    // Saved before the refresh, because Init reads the equipped rod back through LoadCurrentRod.
    // currentRodEquip is not touched here and changes only in Init.
    dataGame->SaveCurrentRod(idRod);
    RefreshPopup();
}

void ElementUiRenderPopupRod::OnClickBtnEquiped() {
    Toast(ShopPurchase::kToastEquipped);
}

void ElementUiRenderPopupRod::OnClickBtnUnlockGold() {
    FetchServices();
    // Tested before any coins are taken: without IDataRod or IDataGame the purchase could be paid
    // for but not recorded.
    if (!dataCoin || !dataRod || !dataGame) {
        engine::Log::Error("[ElementUiRenderPopupRod] Rod " + std::to_string(idRod) +
                           ": no IDataCoin, IDataRod or IDataGame service; nothing is bought");
        return;
    }
    const int64_t price = dataObtain.numberObtain;
    // On false nothing is unlocked or equipped; the callback passed in shows the toast for too few
    // coins.
    if (!ShopPurchase::TakeCoins(*dataCoin, price, "[ElementUiRenderPopupRod] Rod " + std::to_string(idRod),
                                 [this] { Toast(ShopPurchase::kToastNotEnoughCoin); }))
        return;
    // A bought rod is equipped at once, so both saves come before the refresh that reads them
    // back.
    dataRod->SetHasUnlock(idRod);
    dataGame->SaveCurrentRod(idRod);
    engine::Log::Info("[ElementUiRenderPopupRod] Rod " + std::to_string(idRod) + " bought for " +
                      std::to_string(price) + " coins and equipped");
    PlayBuy();
    RefreshPopup();
}

// The callback copies the popup reference and the id and does not capture this. Pressed on rod 3,
// it still pays for rod 3 when the row shows rod 7 by then.
void ElementUiRenderPopupRod::OnClickBtnUnlockReward() {
    // The reward goes to the rod shown now, even when the row has been reused or is gone by the time the
    // ad closes.
    engine::Action onReward = [popup = popupRod, rodId = idRod] { PayRewardedUnlock(popup, rodId); };
    AdsManager::Instance()->ShowReward(std::move(onReward), kRewardPlacement);
}

// Called from a callback that holds no row, so it has to work from its arguments alone and may not
// use members.
void ElementUiRenderPopupRod::PayRewardedUnlock(const engine::Ref<PopupRod>& popup, int rodId) {
    ShopPurchase::PayRewardedUnlock<IDataRod>("[ElementUiRenderPopupRod]", "rod", rodId, popup);
}

void ElementUiRenderPopupRod::Toast(const char* term) {
    toastService = ShopPurchase::Toast("[ElementUiRenderPopupRod]", term, ShopPurchase::kToastSeconds);
}

void ElementUiRenderPopupRod::PlayBuy() {
    soundService = ShopPurchase::PlayBuy();
}

// Both callers make this their last step, after their saves. With the popup gone it does nothing,
// and what was saved stays saved.
void ElementUiRenderPopupRod::RefreshPopup() {
    if (PopupRod* popup = popupRod.Get()) popup->Init();
}
