#pragma once
// The HUD's coin counter: shows the balance and counts it up (or down) over COUNT_TIME whenever coins
// change, from the balance before that change, never showing less than 0. A change paid with the fly
// effect waits for the first coin of its burst to land (GameEvent::OnRewardCoinLanded): the oldest such
// change counts at each landing. Its add-coins button opens the free-coin popup. The coin picture beside the
// balance (the child "MoneyIcon" of the template) is where the coin-fly effect lands.
#include <cstdint>
#include <deque>
#include <string>

#include "data/Services/DataGetCoin.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/TweenHandle.h"
#include "framework/EventBus/GameEvent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class IDataCoin;
class IPopupSerive;

class CurrencyUI : public engine::Component {
public:
    static constexpr float COUNT_TIME = 0.5f;

    // Design time.
    engine::Ref<engine::Text> text;  // the balance
    engine::Ref<engine::Button> addCurrencyBtn;

    // State.
    IDataCoin* dataCoin = nullptr;
    IPopupSerive* popupSerive = nullptr;
    engine::TweenHandle tweenCoin;  // the running count-up, if any

    // Counts from coin.current to coin.current + coin.coinAdd; a change with the effect, once its first
    // coin lands.
    void OnUpdateCurrency(DataGetCoin coin);
    // Opens the free-coin popup and shows it.
    engine::Task<> OnAddCurrencyClick();

    // The balance as shown: whole coins, 0 for anything at or below 0.
    static std::string FormatCount(float value);

    // A dark pill with the coin picture, the balance and a green add button (CurrencyUITemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAddCurrencyButton();
    void OnRewardCoinLanded(const GameEvent::OnRewardCoinLanded&);
    void CountUp(DataGetCoin coin);
    std::deque<DataGetCoin> waitingForCoins_;  // changes with the effect whose coins are in the air
    bool started_ = false;
};
