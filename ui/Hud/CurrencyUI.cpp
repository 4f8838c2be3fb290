/*
 * Shows the coin balance once at Start, then replays each change as an animated count. A change
 * without the effect goes straight from OnUpdateCurrency to CountUp; one with it waits in
 * waitingForCoins_ until a landing event releases the oldest entry. The add button runs on its own
 * path, as a coroutine that waits for the popup service.
 */
#include "ui/Hud/CurrencyUI.h"

#include "data/Services/DataGetCoin.h"
#include "data/Services/IDataCoin.h"
#include "data/Services/SaturatingMath.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Helpers/GameHelper.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"
#include "ui/Reward/RewardCoinUI.h"

namespace {
using CoinHandler = engine::Delegate<void(DataGetCoin)>;
using LandedHandler = engine::Delegate<void(const GameEvent::OnRewardCoinLanded&)>;
}  // namespace

void CurrencyUI::Awake() {
    dataCoin = ServiceLocator::TryGet<IDataCoin>();
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
}

void CurrencyUI::Start() {
    // Without the coin service neither listener is added and the label keeps its template text,
    // but the add button below is still wired.
    if (!dataCoin) {
        engine::Log::Error("[CurrencyUI] No IDataCoin service: the balance is not shown");
    } else {
        if (engine::Text* label = text.Get()) label->text = GameHelper::Format(dataCoin->LoadCoin());
        dataCoin->OnGetCoin.Add(CoinHandler::Bind(this, &CurrencyUI::OnUpdateCurrency));
        EventBus::AddListener<GameEvent::OnRewardCoinLanded>(
            LandedHandler::Bind(this, &CurrencyUI::OnRewardCoinLanded));
    }
    if (engine::Button* button = addCurrencyBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &CurrencyUI::OnAddCurrencyButton));
    started_ = true;
}

void CurrencyUI::OnDestroy() {
    tweenCoin.Kill();
    // Destroyed before Start ran, the object has no listeners to remove. The tween is killed above
    // this check because it does not depend on Start.
    if (!started_) return;
    if (dataCoin) {
        dataCoin->OnGetCoin.Remove(CoinHandler::Bind(this, &CurrencyUI::OnUpdateCurrency));
        EventBus::RemoveListener<GameEvent::OnRewardCoinLanded>(
            LandedHandler::Bind(this, &CurrencyUI::OnRewardCoinLanded));
    }
    if (engine::Button* button = addCurrencyBtn.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &CurrencyUI::OnAddCurrencyButton));
}

void CurrencyUI::OnUpdateCurrency(DataGetCoin coin) {
    if (coin.hasEffect) {
        waitingForCoins_.push_back(coin);
        return;
    }
    CountUp(coin);
}

void CurrencyUI::OnRewardCoinLanded(const GameEvent::OnRewardCoinLanded&) {
    // The event says nothing about which change it belongs to, so changes and landings are paired
    // purely by order. A landing with nothing waiting is ignored.
    if (waitingForCoins_.empty()) return;
    const DataGetCoin coin = waitingForCoins_.front();
    waitingForCoins_.pop_front();
    CountUp(coin);
}

void CurrencyUI::CountUp(DataGetCoin coin) {
    // Only one count may write the label at a time. The new one starts from its own coin.current,
    // not from the number on screen: if 100 to 150 is still running when 20 more arrive, the label
    // jumps to 150 and counts to 170.
    tweenCoin.Kill();
    const float from = static_cast<float>(coin.current);
    const float to = static_cast<float>(SaturatingMath::Add(coin.current, coin.coinAdd));
    // The tween's callback holds a Ref to the label rather than a pointer, so a label destroyed in
    // mid-count is skipped.
    engine::Ref<engine::Text> label = text;
    tweenCoin = engine::Tweens::Value(from, to, COUNT_TIME,
                                      [label](float value) {
                                          if (engine::Text* shown = label.Get())
                                              shown->text = FormatCount(value);
                                      })
                    .SetEase(engine::Ease::OutQuad)
                    .SetTarget(this);
}

std::string CurrencyUI::FormatCount(float value) {
    // Written as a negated test so that NaN also gives "0", as do the negative values of a count
    // that ends below zero.
    if (!(value > 0)) return "0";
    return GameHelper::Format(SaturatingMath::ToInt64(value));
}

void CurrencyUI::OnAddCurrencyButton() {
    engine::Forget(OnAddCurrencyClick());
}

engine::Task<> CurrencyUI::OnAddCurrencyClick() {
    // Looked up again: the popup service is a scene object and may have been replaced since this woke.
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    if (!popupSerive) {
        engine::Log::Error("[CurrencyUI] No popup service: the free-coin popup cannot open");
        co_return;
    }
    engine::Task<engine::Ref<RewardCoinUI>> show =
        popupSerive->ShowAsync<RewardCoinUI>(TypePopup::PopupRewardCoin);
    // The popup may be gone by the time the wait ends, hence the Ref and the check below. After
    // this point only the local popup is used and no member of this object, which could itself be
    // destroyed during the wait.
    engine::Ref<RewardCoinUI> popup = co_await show;
    // A repeat of the show that opened it, which the popup ignores while it is open.
    if (RewardCoinUI* shown = popup.Get()) shown->Show(true);
}
