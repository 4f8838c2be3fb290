#pragma once
// Flies a burst of coin pictures from a point of the game world to the HUD's money icon, and punches the
// icon as each coin lands. The launches are spaced on real time and the coins move on scaled time, so
// during a pause the coins of a burst still appear but stand still.
//
// Each flight keeps its own progress, so flights that overlap each call back on their own first coin (with
// the effect) or on each of their own coins (without it). A flight that cannot fly (no coin template, no
// holder or icon) is logged and settles at once, so a caller that counts the balance up on arrival still
// shows the right balance.
//
// The live manager flies the bursts that GameEvent::OnRewardCoinFly asks for, with the effect, and raises
// GameEvent::OnRewardCoinLanded when the first coin of each lands.
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "framework/EventBus/GameEvent.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

class CoinUIFlyManager : public engine::Component {
public:
    static constexpr float RADIUS = 180;
    static constexpr float RANDOM_MOVE_TIME = 0.4f;
    static constexpr float WAIT_TIME = 0.2f;
    static constexpr float FLY_TIME = 0.5f;
    static constexpr float LAUNCH_INTERVAL = 0.01f;  // real seconds between two coins of a burst
    static constexpr float PUNCH_SCALE = 1.2f;
    static constexpr float PUNCH_UP_TIME = 0.1f;
    static constexpr float PUNCH_DOWN_TIME = 0.15f;

    // The progress of one flight.
    struct Flight {
        int coinAmount = 0;
        bool coinHasEffect = false;
        engine::Action callback;
        bool firstCoinArrived = false;
        int arrivedCount = 0;
    };

    // Design time.
    engine::Ref<engine::Canvas> canvas;  // when unset, the canvas this object lies in
    engine::Ref<engine::RectTransform> coinHolder;
    engine::Ref<engine::RectTransform> moneyIcon;
    engine::TemplatePtr coinPrefab;  // a UIFlyCoin template

    // State.
    engine::Ref<engine::Camera> uiCamera;  // the canvas's camera, taken at the first flight when unset
    engine::TweenHandle punchTween;        // the icon's running punch

    // The live manager of the current scene, or null.
    static CoinUIFlyManager* Instance();

    // `coinAmount` coins from `worldPos` to the money icon. With `coinHasEffect` the callback runs once,
    // when the first coin lands; without, on every coin that lands. No coins, no callback.
    void SpawnMagnetCoinsFromWorld(engine::Vector3 worldPos, int coinAmount, bool coinHasEffect,
                                   engine::Action callback);

    // A full-screen holder for the coins, with the shared coin template; the HUD that places it sets
    // moneyIcon (CoinUIFlyManagerTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRewardCoinFly(const GameEvent::OnRewardCoinFly& evt);
    void LaunchCoin(const std::shared_ptr<Flight>& flight, engine::Vector2 start, engine::Vector2 target);
    void OnCoinArrived(Flight& flight);
    void PunchIcon();

    inline static engine::Ref<CoinUIFlyManager> instance_;
};
