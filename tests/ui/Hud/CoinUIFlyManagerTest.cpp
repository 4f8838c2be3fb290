/*
 * Tests a reward flight from both ends: a burst of coins launched by the manager at a world point,
 * and a single coin's path from Play to arrival. The burst tests start flights through Fly or the
 * event bus, step time in frames of 1/64 s, and watch the active children of coinHolder and a
 * callback counter. Launching runs on real time while the coins' movement runs on scaled time, so
 * the time scale separates the two. The single-coin tests put coins straight under a plain holder,
 * with no manager or pool involved.
 */
#include "ui/Hud/CoinUIFlyManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "ui/Hud/CurrencyUI.h"
#include "ui/Hud/HudFixture.h"
#include "ui/Hud/UIFlyCoin.h"

namespace {

using hud_test::HudFixture;
using hud_test::kDt;

constexpr engine::Vector3 kWorldPoint{1.5f, -2, 0};

// Scene shared by the burst tests: a main camera, a currency counter holding the target icon, and
// the manager. The flight callbacks capture this fixture and add to callbacks, so a test reads
// that counter to learn how many landings were reported.
class CoinUIFlyManagerTest : public HudFixture {
protected:
    CoinUIFlyManagerTest() {
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>();
        // The balance is stored before the counter is placed because the counter takes its first
        // text from it; the effect test relies on reading 100 at the start.
        dataCoin->SaveCoin(100);
        currency = Place<CurrencyUI>(CurrencyUI::CreateTemplate(), {1, 1}, {-250, -90});
        manager = Spawn<CoinUIFlyManager>(CoinUIFlyManager::CreateTemplate());
        icon = engine::RectTransform::Of(currency->GetTransform()->Find("MoneyIcon"));
        // The icon sits inside the separately created counter, so the manager is handed its target
        // here. Without a target a flight logs an error and settles at once.
        manager->moneyIcon = icon;
    }

    void Fly(int amount, bool hasEffect) {
        manager->SpawnMagnetCoinsFromWorld(kWorldPoint, amount, hasEffect, [this] { ++callbacks; });
    }
    // The coins in the air.
    std::vector<UIFlyCoin*> Flying() const {
        std::vector<UIFlyCoin*> coins;
        // The holder keeps landed coins as inactive children for reuse, and may have children that
        // are not coins, so both the component and the active flag are checked.
        for (engine::Transform* child : manager->coinHolder->Children())
            if (auto* coin = child->GetComponent<UIFlyCoin>(); coin && child->GetGameObject()->ActiveSelf())
                coins.push_back(coin);
        return coins;
    }
    int Flights() const { return static_cast<int>(Flying().size()); }
    // Steps single frames until the callback count changes, at most `seconds`; the seconds it took.
    double StepUntilCallback(double seconds) {
        // Comparing with the count on entry lets this be called again after earlier callbacks. It
        // also returns when time runs out, so callers check callbacks afterwards to tell the two
        // outcomes apart.
        const int before = callbacks;
        double elapsed = 0;
        while (callbacks == before && elapsed < seconds) {
            StepFrames(1, kDt);
            elapsed += kDt;
        }
        return elapsed;
    }
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Where a UI object shows on screen, through the HUD canvas's camera if it has one.
    engine::Vector2 ScreenOf(engine::Transform* t) const {
        return engine::RectTransformUtility::WorldToScreenPoint(hud->EffectiveCamera(), t->Position());
    }

    CurrencyUI* currency = nullptr;
    CoinUIFlyManager* manager = nullptr;
    engine::RectTransform* icon = nullptr;
    int callbacks = 0;
};

TEST_F(CoinUIFlyManagerTest, TheLiveManagerIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(CoinUIFlyManager::Instance(), manager);
    EXPECT_EQ(manager->canvas.Get(), hud);
    engine::Destroy(manager->GetGameObject());
    // The destroyed object is given a frame to go away before the instance is read again.
    StepFrames(1);
    EXPECT_EQ(CoinUIFlyManager::Instance(), nullptr);
}

TEST_F(CoinUIFlyManagerTest, ABurstLaunchesACoinEveryHundredthOfARealSecondEvenWhileFrozen) {
    struct Case {
        const char* name;
        float timeScale;
    };
    // Both cases expect the same launch counts, which shows that launching ignores the time scale.
    // Only the frozen case then checks that the launched coins do not move.
    for (const Case& c : std::vector<Case>{{"running", 1}, {"frozen", 0}}) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        Fly(30, true);
        StepFrames(1, kDt);  // 0.0156 s: coins 0 and 1
        EXPECT_EQ(Flights(), 2);
        StepFrames(9, kDt);  // 0.156 s: coins 0 to 15
        EXPECT_EQ(Flights(), 16);
        StepFrames(9, kDt);  // 0.297 s: all 30
        EXPECT_EQ(Flights(), 30);
        if (c.timeScale == 0) {
            // Launched, but standing at the start, not yet grown.
            StepSeconds(3, kDt);
            EXPECT_EQ(callbacks, 0);
            for (UIFlyCoin* coin : Flying()) {
                EXPECT_EQ(coin->GetTransform()->LocalScale().x, 0);
                EXPECT_NEAR(engine::Vector2::Distance(ScreenOf(coin->GetTransform()), ScreenOf(kWorldPoint)),
                            0, 0.01f);
            }
            engine::Time::SetTimeScale(1);
        }
        // The last of 30 coins leaves at 0.29 s and flies 1.25 s, landing at 1.54 s. The running
        // case has already spent 0.297 s, so this reaches about 1.8 s; the frozen coins start
        // their whole 1.25 s here.
        StepSeconds(1.5, kDt);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(Flights(), 0);
        // The next case expects exactly one callback again, so the count must start from zero.
        callbacks = 0;
    }
}

TEST_F(CoinUIFlyManagerTest, WithTheEffectTheCounterStartsCountingWhenTheFirstCoinLands) {
    // As a mission pays: AddCoin with the effect, then the burst asked for on the bus.
    EventBus::AddListener<GameEvent::OnRewardCoinLanded>(
        [this](const GameEvent::OnRewardCoinLanded&) { ++callbacks; });
    dataCoin->AddCoin(300, true);
    EventBus::Raise(GameEvent::OnRewardCoinFly(kWorldPoint, 30));
    double first = 0;
    while (callbacks == 0 && first < 3) {
        ASSERT_EQ(TextOf(currency->text), "100") << "no count before a coin has landed";
        StepFrames(1, kDt);
        first += kDt;
    }
    EXPECT_EQ(callbacks, 1);
    // One coin is in the air 1.25 s; the others follow it.
    EXPECT_GE(first, 1.25);
    // The upper bound allows two frames and one launch interval of delay: 1.25 + 0.03125 + 0.01 =
    // 1.29125 s. The lower bound can be exact because steps of 1/64 s add up without rounding
    // error.
    EXPECT_LT(first, 1.25 + 2 * kDt + 0.01);
    // Coins follow 0.01 s apart and a frame lasts 0.0156 s, so just a few can have landed in the
    // frame that reports the first one.
    EXPECT_GE(Flights(), 27);
    // Eight frames are 0.125 s, a quarter of the half-second count, so the text must lie strictly
    // between the old and new balance. Amounts below 1000 carry no suffix, which lets stoi read
    // the text whole.
    StepFrames(8, kDt);
    const int counting = std::stoi(TextOf(currency->text));
    EXPECT_GT(counting, 100);
    EXPECT_LT(counting, 400);
    StepSeconds(1, kDt);
    EXPECT_EQ(callbacks, 1) << "once for the whole flight";
    EXPECT_EQ(Flights(), 0);
    EXPECT_EQ(TextOf(currency->text), "400");
    EXPECT_EQ(icon->LocalScale(), (engine::Vector3{1, 1, 1})) << "the last punch has settled";

    // The next flight calls back on its own first coin again.
    Fly(30, true);
    StepUntilCallback(3);
    EXPECT_EQ(callbacks, 2);
    EXPECT_GE(Flights(), 27);
}

TEST_F(CoinUIFlyManagerTest, WithoutTheEffectTheCallbackRunsForEveryCoin) {
    Fly(30, false);
    float biggest = 1;
    // 128 frames are 2 s, past the last landing at 1.54 s. The icon's scale is sampled after each
    // frame because a punch is brief and would be gone by the end.
    for (int frame = 0; frame < 128; ++frame) {
        StepFrames(1, kDt);
        biggest = std::max(biggest, icon->LocalScale().x);
    }
    EXPECT_EQ(callbacks, 30);
    EXPECT_EQ(Flights(), 0);
    EXPECT_GT(biggest, 1.1f) << "the icon punched";
    // Punches from coins landing 0.01 s apart overlap, yet the scale must not build up beyond a
    // single punch's peak of 1.2.
    EXPECT_LE(biggest, 1.2f + 1e-4f);
}

TEST_F(CoinUIFlyManagerTest, OverlappingFlightsEachCallBackOnTheirOwnFirstCoin) {
    Fly(30, true);
    StepSeconds(0.5, kDt);
    Fly(30, true);
    StepUntilCallback(3);
    EXPECT_EQ(callbacks, 1);
    const double second = StepUntilCallback(3);
    EXPECT_EQ(callbacks, 2);
    // The second burst started 0.5 s after the first, so its first landing trails by the same
    // time. Two frames of tolerance cover each landing being noticed at a frame boundary.
    EXPECT_NEAR(second, 0.5, 2 * kDt);
    StepSeconds(2, kDt);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(CoinUIFlyManagerTest, AFlightOfNoCoinsShowsNothingAndNeverCallsBack) {
    for (int amount : {0, -3}) {
        SCOPED_TRACE(amount);
        Fly(amount, true);
        // Without the effect there is one callback per coin, so no coins means none; with the
        // effect there is no first coin to report. Neither form may fall back to calling once.
        Fly(amount, false);
        StepSeconds(2, kDt);
        EXPECT_EQ(Flights(), 0);
        EXPECT_EQ(callbacks, 0);
    }
    EXPECT_FALSE(HasErrors());
}

// The HUD may be an overlay or be drawn by a camera: either way a coin appears where the world point shows
// on screen and lands where the icon shows.
TEST_F(CoinUIFlyManagerTest, CoinsStartAtTheWorldPointOnScreenAndLandOnTheIcon) {
    for (engine::RenderMode mode :
         {engine::RenderMode::ScreenSpaceOverlay, engine::RenderMode::ScreenSpaceCamera}) {
        SCOPED_TRACE(mode == engine::RenderMode::ScreenSpaceOverlay ? "overlay" : "camera");
        hud->renderMode = mode;
        hud->UpdateRootTransform();
        // Clearing the manager's camera makes the next flight pick the one that fits the canvas
        // mode just set, which is checked below.
        manager->uiCamera = nullptr;
        StepFrames(1, kDt);
        callbacks = 0;
        Fly(1, false);
        StepFrames(1, kDt);
        ASSERT_EQ(Flights(), 1);
        // The reference lets the loop below stop if the coin is destroyed instead of stepping
        // forever. A landed coin goes inactive but stays alive, so its final position can still be
        // read.
        engine::Ref<UIFlyCoin> coin(Flying()[0]);
        EXPECT_EQ(manager->uiCamera.Get(), hud->EffectiveCamera());
        EXPECT_NEAR(engine::Vector2::Distance(ScreenOf(coin->GetTransform()), ScreenOf(kWorldPoint)), 0,
                    0.5f);
        while (callbacks == 0 && coin) StepFrames(1, kDt);
        EXPECT_EQ(callbacks, 1);
        // Put away where it landed.
        EXPECT_FALSE(coin->GetGameObject()->ActiveSelf());
        EXPECT_NEAR(engine::Vector2::Distance(ScreenOf(coin->GetTransform()), ScreenOf(icon)), 0, 0.5f);
    }
}

TEST_F(CoinUIFlyManagerTest, LandedCoinsWaitInThePoolAndFlyAgain) {
    Fly(5, true);
    StepSeconds(1.6, kDt);
    ASSERT_EQ(Flights(), 0);
    const int children = manager->coinHolder->ChildCount();
    // The first set is taken from all coins in the holder, since the landed ones are inactive; the
    // second is taken from the coins in flight. Equal ids and an unchanged child count mean that
    // no new coin was made.
    std::set<int> first;
    for (engine::Transform* child : manager->coinHolder->Children())
        if (child->GetComponent<UIFlyCoin>()) first.insert(child->GetInstanceID());
    EXPECT_EQ(first.size(), 5u);

    Fly(5, true);
    StepSeconds(0.1, kDt);
    std::set<int> second;
    for (UIFlyCoin* coin : Flying()) second.insert(coin->GetTransform()->GetInstanceID());
    EXPECT_EQ(second, first);
    EXPECT_EQ(manager->coinHolder->ChildCount(), children);
    StepSeconds(1.6, kDt);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(CoinUIFlyManagerTest, AFlightThatCannotFlyLogsAndSettlesAtOnce) {
    manager->moneyIcon = nullptr;
    Fly(30, true);
    // No frame is stepped before this check: the callback must run inside the call, so whatever
    // waits for the landing is not left hanging. With the effect it runs once; the next call,
    // without it, runs it four times, giving 5.
    EXPECT_EQ(callbacks, 1);
    Fly(4, false);
    EXPECT_EQ(callbacks, 5);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[CoinUIFlyManager] No money icon"));
    StepSeconds(0.5, kDt);
    EXPECT_EQ(Flights(), 0);

    manager->moneyIcon = icon;
    manager->coinPrefab = nullptr;
    Fly(3, true);
    EXPECT_EQ(callbacks, 6);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[CoinUIFlyManager] No coin template"));
}

TEST_F(CoinUIFlyManagerTest, DestroyingTheManagerMidFlightEndsItQuietly) {
    Fly(30, true);
    // At 0.1 s about ten coins are in the air and the rest are still to launch, so the destruction
    // has to end both the running flights and the pending launches.
    StepSeconds(0.1, kDt);
    engine::Destroy(manager->GetGameObject());
    StepSeconds(2, kDt);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(HasErrors());
}

// One coin on its own: the path, the timing and the arrival.
class UIFlyCoinTest : public HudFixture {
protected:
    UIFlyCoinTest() {
        holder = engine::UiBuilder::CreateRect("Holder", hud->GetTransform());
        holder->StretchToParent();
    }
    UIFlyCoin* Make() { return UIFlyCoin::CreateTemplate()->Instantiate<UIFlyCoin>(holder); }
    // Play takes its points in the holder's local space, so positions are compared there and not
    // on screen.
    static engine::Vector2 Local(UIFlyCoin* coin) {
        engine::Vector3 p = coin->GetTransform()->LocalPosition();
        return {p.x, p.y};
    }

    engine::RectTransform* holder = nullptr;
};

TEST_F(UIFlyCoinTest, PopsOutDriftsHoversThenFallsIntoTheTarget) {
    const engine::Vector2 start{100, 200};
    const engine::Vector2 target{-300, 500};
    UIFlyCoin* coin = Make();
    // Play must reset the look a coin was left with, so a faded coin has to come back to full
    // alpha.
    coin->GetComponent<engine::CanvasGroup>()->alpha = 0.25f;
    engine::Ref<UIFlyCoin> alive(coin);
    int arrived = 0;
    engine::Vector2 arrivedAt;
    // The last three numbers are the drift, hover and fall times, 1.1 s together; growing at the
    // start takes the flight to about 1.25 s. The position is recorded inside the callback because
    // the coin is destroyed soon after.
    coin->Play(start, target, 180, 0.4f, 0.2f, 0.5f, [&] {
        ++arrived;
        arrivedAt = Local(alive.Get());
    });
    EXPECT_EQ(Local(coin), start);
    EXPECT_EQ(coin->GetTransform()->LocalScale().x, 0);
    EXPECT_EQ(coin->GetComponent<engine::CanvasGroup>()->alpha, 1);

    StepFrames(10, kDt);  // 0.156 s: grown
    EXPECT_EQ(coin->GetTransform()->LocalScale().x, 1);
    StepFrames(30, kDt);  // 0.625 s: hovering at the scatter point
    const engine::Vector2 scatter = Local(coin);
    const float distance = engine::Vector2::Distance(scatter, start);
    EXPECT_GE(distance, 90 - 1e-3f);
    EXPECT_LE(distance, 180 + 1e-3f);
    // The hover ends near 0.75 s, so this is the last stretch in which the position must not
    // change.
    StepFrames(7, kDt);  // 0.734 s: still hovering
    EXPECT_EQ(Local(coin), scatter);
    StepFrames(32, kDt);  // 1.234 s: nearly there
    EXPECT_EQ(arrived, 0);
    StepFrames(2, kDt);  // 1.266 s
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(arrivedAt, target);
    StepFrames(1, kDt);
    EXPECT_FALSE(alive.IsAlive()) << "a coin from no pool is destroyed on arrival";
    StepSeconds(1, kDt);
    EXPECT_EQ(arrived, 1);
}

TEST_F(UIFlyCoinTest, ScatterPointsLieBetweenHalfAndTheWholeRadiusInEveryDirection) {
    std::vector<UIFlyCoin*> coins;
    for (int i = 0; i < 40; ++i) {
        coins.push_back(Make());
        // The target lies straight up for all 40 coins, so any spread to the other sides comes
        // from the scatter alone. A null callback is accepted.
        coins.back()->Play({0, 0}, {0, 900}, 180, 0.4f, 0.2f, 0.5f, nullptr);
    }
    StepFrames(40, kDt);
    std::set<int> quadrants;
    for (UIFlyCoin* coin : coins) {
        const engine::Vector2 p = Local(coin);
        EXPECT_GE(p.Magnitude(), 90 - 1e-3f);
        EXPECT_LE(p.Magnitude(), 180 + 1e-3f);
        // Packs the signs of x and y into a number from 0 to 3, so four distinct values mean that
        // each quadrant was hit.
        quadrants.insert((p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0));
    }
    EXPECT_EQ(quadrants.size(), 4u);
}

TEST_F(UIFlyCoinTest, ACoinDestroyedEarlyNeverArrives) {
    UIFlyCoin* coin = Make();
    int arrived = 0;
    coin->Play({0, 0}, {0, 900}, 180, 0.4f, 0.2f, 0.5f, [&] { ++arrived; });
    // 20 frames are 0.3125 s, in the middle of the drift.
    StepFrames(20, kDt);
    engine::Destroy(coin->GetGameObject());
    StepSeconds(2, kDt);
    EXPECT_EQ(arrived, 0);
    EXPECT_FALSE(HasErrors());
}

}  // namespace
