/*
 * Turns a coin reward into coins that fly from a point in the world to the money icon. An event or
 * a direct call enters SpawnMagnetCoinsFromWorld, which converts both ends to the holder's local
 * space and schedules one LaunchCoin per coin; each pooled coin reports to OnCoinArrived, which
 * runs the caller's callback and punches the icon. The coins of one call share a Flight record, so
 * overlapping flights do not mix their state. When something needed is missing, coins count as
 * arrived at once, so the callback still runs.
 */
#include "ui/Hud/CoinUIFlyManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/EventBus/EventBus.h"
#include "framework/ObjectPooling/PoolService.h"
#include "ui/Hud/UIFlyCoin.h"

CoinUIFlyManager* CoinUIFlyManager::Instance() {
    return instance_.Get();
}

namespace {
using RewardCoinFlyHandler = engine::Delegate<void(const GameEvent::OnRewardCoinFly&)>;
}  // namespace

void CoinUIFlyManager::Awake() {
    // The manager that awoke last is the live one; an older one still listening ignores the event
    // through its Instance() check.
    instance_ = this;
    if (!canvas) canvas = GetComponentInParent<engine::Canvas>();
    EventBus::AddListener<GameEvent::OnRewardCoinFly>(
        RewardCoinFlyHandler::Bind(this, &CoinUIFlyManager::OnRewardCoinFly));
}

void CoinUIFlyManager::OnDestroy() {
    // Bound to the same object and method as in Awake, so that this very listener is the one
    // removed.
    EventBus::RemoveListener<GameEvent::OnRewardCoinFly>(
        RewardCoinFlyHandler::Bind(this, &CoinUIFlyManager::OnRewardCoinFly));
}

void CoinUIFlyManager::OnRewardCoinFly(const GameEvent::OnRewardCoinFly& evt) {
    // Only the live manager flies, as a caller of Instance() would have it.
    if (Instance() != this) return;
    // Passing true for `coinHasEffect` makes the callback run once, so OnRewardCoinLanded is
    // raised with the first coin only, however many fly.
    SpawnMagnetCoinsFromWorld(evt.WorldPos, evt.CoinAmount, true,
                              [] { EventBus::Raise(GameEvent::OnRewardCoinLanded{}); });
}

void CoinUIFlyManager::SpawnMagnetCoinsFromWorld(engine::Vector3 worldPos, int coinAmount, bool coinHasEffect,
                                                 engine::Action callback) {
    if (!uiCamera)
        if (engine::Canvas* c = canvas.Get()) uiCamera = c->EffectiveCamera();
    // A count of zero or less launches nothing, and the callback is not called either.
    if (coinAmount <= 0) return;

    // Shared ownership: the delayed launches and the coins in the air outlive this call, and the
    // record lives as long as one of them still holds it.
    auto flight = std::make_shared<Flight>();
    flight->coinAmount = coinAmount;
    flight->coinHasEffect = coinHasEffect;
    flight->callback = std::move(callback);

    engine::RectTransform* holder = coinHolder.Get();
    engine::RectTransform* icon = moneyIcon.Get();
    if (!holder || !icon || !coinPrefab) {
        engine::Log::Error(std::string("[CoinUIFlyManager] No ") +
                           (!holder ? "coin holder"
                            : !icon ? "money icon"
                                    : "coin template") +
                           ": the coins land at once");
        // Arrivals are still counted one by one, so a callback meant for each coin runs as often
        // as it would after a real flight.
        for (int i = 0; i < coinAmount; ++i) OnCoinArrived(*flight);
        return;
    }

    // Both points in the holder's local space: the start seen by the main camera, the icon by the UI's.
    icon->Refresh();
    const engine::Vector2 startScreen =
        engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::Main(), worldPos);
    const engine::Vector2 targetScreen =
        engine::RectTransformUtility::WorldToScreenPoint(uiCamera.Get(), icon->Position());
    engine::Vector2 start;
    engine::Vector2 target;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(holder, startScreen, start) ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(holder, targetScreen, target)) {
        engine::Log::Error("[CoinUIFlyManager] The coin holder maps no screen point: the coins land at once");
        for (int i = 0; i < coinAmount; ++i) OnCoinArrived(*flight);
        return;
    }

    engine::Ref<CoinUIFlyManager> self(this);
    // Coin i starts i * LAUNCH_INTERVAL after the call: the first has no delay, and the others
    // follow at even steps instead of in one clump.
    for (int i = 0; i < coinAmount; ++i) {
        engine::Tweens::DelayedCall(
            static_cast<float>(i) * LAUNCH_INTERVAL,
            [self, flight, start, target] {
                // The manager may be destroyed during the delay; `self` is then null and the
                // launch is dropped.
                if (CoinUIFlyManager* manager = self.Get()) manager->LaunchCoin(flight, start, target);
            },
            true)
            .SetTarget(this);
    }
}

void CoinUIFlyManager::LaunchCoin(const std::shared_ptr<Flight>& flight, engine::Vector2 start,
                                  engine::Vector2 target) {
    // Looked up again because the holder may have gone between scheduling and launch. That case,
    // like a failed spawn, ends in an immediate arrival so the flight's callback is not lost.
    engine::RectTransform* holder = coinHolder.Get();
    UIFlyCoin* coin = holder && coinPrefab ? PoolService::Spawn<UIFlyCoin>(coinPrefab, holder) : nullptr;
    if (!coin) {
        engine::Log::Error("[CoinUIFlyManager] A coin could not be made: it lands at once");
        OnCoinArrived(*flight);
        return;
    }
    // Last under the holder: drawn over the coins already in the air.
    coin->GetTransform()->SetAsLastSibling();
    engine::Ref<CoinUIFlyManager> self(this);
    coin->Play(start, target, RADIUS, RANDOM_MOVE_TIME, WAIT_TIME, FLY_TIME, [self, flight] {
        if (CoinUIFlyManager* manager = self.Get()) manager->OnCoinArrived(*flight);
    });
}

// `coinHasEffect` decides how often the callback runs. For a flight of 5 coins, true calls it
// once, at the first arrival, and false calls it 5 times, once per coin.
void CoinUIFlyManager::OnCoinArrived(Flight& flight) {
    if (!flight.firstCoinArrived) {
        flight.firstCoinArrived = true;
        if (flight.coinHasEffect && !flight.callback.IsEmpty()) flight.callback();
    }
    // A flight's record goes with its last coin, so the next flight starts afresh.
    flight.arrivedCount += 1;
    if (!flight.coinHasEffect && !flight.callback.IsEmpty()) flight.callback();
    PunchIcon();
}

void CoinUIFlyManager::PunchIcon() {
    engine::RectTransform* icon = moneyIcon.Get();
    if (!icon) return;
    // Coins can land faster than a punch lasts. Stopping the running punch and resetting the scale
    // to 1 makes each punch start from the normal size; otherwise tweens would compete over the
    // scale.
    engine::Tweens::KillAll(icon);
    icon->SetLocalScale({1, 1, 1});
    // Targeted at the icon, which is what lets the KillAll above find this sequence when the next
    // coin lands.
    punchTween =
        engine::Tweens::CreateSequence()
            .Append(engine::Tweens::Scale(icon, PUNCH_SCALE, PUNCH_UP_TIME).SetEase(engine::Ease::OutQuad))
            .Append(engine::Tweens::Scale(icon, 1.0f, PUNCH_DOWN_TIME).SetEase(engine::Ease::InQuad))
            .SetTarget(icon);
}
