/*
 * Shows the days' cells and pays the current reward, either at once or after a rewarded ad. Show
 * fills the cells; CheckEmelent then takes the marks, the buttons and the reward to pay from
 * DailyManager, and runs again after a claim and on every OnUpdateDaily event. The paying methods
 * use the item and finalReward it leaves behind, so it has to run before them. Both claims go
 * through CanPay, then the payment, then MarkClaimedToday, so a refused claim neither pays nor
 * uses up the day.
 */
#include "ui/DailyReward/DailyPopup.h"

#include <string>

#include "data/Services/IDataCoin.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataRod.h"
#include "data/Services/SaturatingMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Helpers/GameHelper.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "monetisation/Ads/AdsManager.h"
#include "ui/DailyReward/DailyElement.h"
#include "ui/DailyReward/DailyManager.h"

namespace {
using UpdateDailyHandler = engine::Delegate<void(const GameEvent::OnUpdateDaily&)>;
}

void DailyPopup::Start() {
    UiCanvas::Start();
    if (engine::Button* button = closeButton.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &DailyPopup::OnClose));
    if (engine::Button* button = claimButton.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &DailyPopup::OnClaim));
    if (engine::Button* button = adClaimButton.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &DailyPopup::OnAdClaim));
    EventBus::AddListener<GameEvent::OnUpdateDaily>(
        UpdateDailyHandler::Bind(this, &DailyPopup::OnUpdateDaily));
    // Tells OnDestroy that Start has run; a popup destroyed before that has no listeners to
    // remove.
    listening_ = true;
}

void DailyPopup::OnDestroy() {
    if (!listening_) return;
    // Removal binds the same object and method again and relies on that delegate being equal to
    // the one added in Start, so the two lists must be kept in step.
    if (engine::Button* button = closeButton.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &DailyPopup::OnClose));
    if (engine::Button* button = claimButton.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &DailyPopup::OnClaim));
    if (engine::Button* button = adClaimButton.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &DailyPopup::OnAdClaim));
    EventBus::RemoveListener<GameEvent::OnUpdateDaily>(
        UpdateDailyHandler::Bind(this, &DailyPopup::OnUpdateDaily));
}

void DailyPopup::OnUpdateDaily(const GameEvent::OnUpdateDaily&) {
    CheckEmelent();
}

void DailyPopup::Show(bool _isShow) {
    UiCanvas::Show(_isShow);
    if (!_isShow) return;
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!soundService) soundService = ServiceLocator::TryGet<ISoundService>();
    if (!dataCoin) dataCoin = ServiceLocator::TryGet<IDataCoin>();
    if (!data) engine::Log::Error("[DailyPopup] No reward table: the days cannot be shown or claimed");
    for (int i = 0; i < kDays; ++i) {
        DailyElement* cell = elements[i].Get();
        // Cells count from 0 and days from 1, so cell 0 takes the reward of day 1.
        const DailyRewardItem* record = data ? data->GetReward(i + 1) : nullptr;
        if (!cell) {
            engine::Log::Error("[DailyPopup] No cell for day " + std::to_string(i + 1));
            continue;
        }
        if (!record) {
            // A missing table has been logged once before the loop, so this reports only a gap in
            // a table that exists.
            if (data)
                engine::Log::Error("[DailyPopup] The reward table has no item for day " +
                                   std::to_string(i + 1));
            continue;
        }
        cell->GetInfo(*record);
    }
    CheckEmelent();
}

void DailyPopup::CheckEmelent() {
    engine::Log::Error("Check Element ->>>>>>>>>>>>>>>>>>>>>>");
    DailyManager* manager = DailyManager::Instance();
    const int currentDay = manager->GetCurrentDay();
    const int last = manager->GetLastClaimDay();
    bool can = manager->CanClaimToday();
    if (!dataRod) dataRod = ServiceLocator::TryGet<IDataRod>();

    // With day 3 as the last claim, cells 0 to 2 are marked claimed and cell 3 becomes current at
    // once, though the buttons stay hidden until the next UTC day. After the final day
    // GetCurrentDay stays on it, and the test last < kDays keeps that claimed cell from also being
    // marked current.
    for (int i = 0; i < kDays; ++i)
        if (DailyElement* cell = elements[i].Get())
            cell->CheckAvailable(currentDay == i + 1 && last < kDays, i < last);

    const DailyRewardItem* record = data ? data->GetReward(currentDay) : nullptr;
    if (record) {
        item = *record;
        IDataRod* rods = dataRod;
        // Resolved anew on every call, so a rod unlocked since the last one is taken into account.
        finalReward = item->Resolve([rods](int rodId) { return rods && rods->GetHasUnlock(rodId); });
        // The caption tells what watching the ad adds: coins are doubled, and a rod brings its
        // fallback amount on top.
        if (engine::Text* text = bonusTxt.Get())
            text->text = item->IsCoin() ? "x2" : "+" + GameHelper::Format(item->fallbackAmount);
    } else {
        // Nothing to pay: no claim may be stored for it.
        item.reset();
        can = false;
    }
    // Both buttons appear and disappear together: while a claim is open the player may take it
    // plainly or with the ad.
    if (engine::Button* button = claimButton.Get()) button->GetGameObject()->SetActive(can);
    if (engine::Button* button = adClaimButton.Get()) button->GetGameObject()->SetActive(can);
}

bool DailyPopup::CanPay(const char* claim) {
    // The manager is asked again here because the buttons show only what was true at the last
    // CheckEmelent.
    if (!DailyManager::Instance()->CanClaimToday()) {
        engine::Log::Warning(std::string("[DailyPopup] ") + claim + " refused: no claim is allowed now");
        return false;
    }
    if (!item) {
        engine::Log::Error(std::string("[DailyPopup] ") + claim + " refused: no reward for the current day");
        return false;
    }
    if (!dataCoin) dataCoin = ServiceLocator::TryGet<IDataCoin>();
    if (!dataRod) dataRod = ServiceLocator::TryGet<IDataRod>();
    // Coins are needed for a coin reward, and also for a rod with a coin fallback, since the ad
    // claim pays that on top of the rod.
    const bool paysCoins =
        finalReward.type == DailyRewardType::Coin || item->fallbackType == DailyRewardType::Coin;
    // Refusing before anything is paid or stored keeps the day open for a later try, when the
    // service may be there.
    if ((finalReward.type == DailyRewardType::Rod && !dataRod) || (paysCoins && !dataCoin)) {
        engine::Log::Error(std::string("[DailyPopup] ") + claim +
                           " refused: the coin or rod service is missing; nothing is claimed");
        return false;
    }
    return true;
}

void DailyPopup::OnClaim() {
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Sell);
    if (CanPay("Claim")) {
        // The payment comes before the mark: MarkClaimedToday raises OnUpdateDaily, and the
        // handler's CheckEmelent moves item and finalReward on to the next day.
        GiveNormalReward();
        DailyManager::Instance()->MarkClaimedToday();
    }
    CheckEmelent();
}

void DailyPopup::GiveNormalReward() {
    switch (finalReward.type) {
        case DailyRewardType::Coin:
            if (dataCoin) dataCoin->AddCoin(finalReward.amount, false);
            break;
        case DailyRewardType::Rod:
            if (dataRod) dataRod->SetHasUnlock(finalReward.id);
            break;
    }
}

void DailyPopup::OnAdClaim() {
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Sell);
    // The ad may close long after the press, so the callback keeps a Ref and can tell when the
    // popup no longer exists.
    engine::Ref<DailyPopup> self(this);
    AdsManager::Instance()->ShowReward(
        [self] {
            DailyPopup* popup = self.Get();
            if (!popup) {
                engine::Log::Warning("[DailyPopup] The rewarded ad closed after the popup was destroyed");
                return;
            }
            // The claim is checked when the ad closes, not when it starts, so a day already
            // claimed in the meantime is not paid twice.
            if (popup->CanPay("Ad claim")) {
                popup->GiveAdsReward();
                DailyManager::Instance()->MarkClaimedToday();
            }
            popup->CheckEmelent();
        },
        kAdPlacement);
}

void DailyPopup::GiveAdsReward() {
    switch (finalReward.type) {
        case DailyRewardType::Coin:
            // An amount of 500 pays 1000; the sum goes through SaturatingMath so that a huge
            // amount does not wrap round.
            if (dataCoin)
                dataCoin->AddCoin(SaturatingMath::Add(finalReward.amount, finalReward.amount), false);
            break;
        case DailyRewardType::Rod:
            if (dataRod) dataRod->SetHasUnlock(finalReward.id);
            // The extra depends on the item's own fallback: the rod is unlocked first, and the
            // fallback coins are added only if that fallback is coins.
            if (item && item->fallbackType == DailyRewardType::Coin && dataCoin)
                dataCoin->AddCoin(item->fallbackAmount, false);
            break;
    }
}

void DailyPopup::OnClose() {
    // No callback is passed, so the popup is hidden without waiting for the interstitial to end.
    AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, nullptr);
    Show(false);
}
