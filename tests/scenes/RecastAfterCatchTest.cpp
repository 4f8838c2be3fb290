// The real main game on map 0: two catches, then a new cast within 3 s of the second. The new attempt keeps
// the is-fishing flag while its line is in the water, and the remove-ads offer that the second counted catch
// earns waits until that fishing ends.
#include <gtest/gtest.h>

#include <functional>

#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/World/PlayerController.h"
#include "support/GameSession.h"

namespace {

using testing_support::GameSession;

// The first component of class T in the loaded scenes, active or not.
template <typename T>
T* FindComponent() {
    for (engine::Scene* scene : engine::World::Current().Scenes().LoadedScenes())
        for (engine::GameObject* root : scene->Roots())
            for (T* component : root->GetComponentsInChildren<T>(true)) return component;
    return nullptr;
}

class RecastAfterCatchTest : public ::testing::Test {
protected:
    // Steps frames until `done` holds, adding the time to `clock`; false after `seconds`.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (double passed = 0; passed < seconds; passed += GameSession::kFrame) {
            session.Step();
            clock += GameSession::kFrame;
            if (done()) return true;
        }
        return false;
    }
    void Step() {
        session.Step();
        clock += GameSession::kFrame;
    }
    // Casts, holds the button through the fight and lets go at the catch; false when there is none.
    bool Catch() {
        session.TapFishingButton();
        if (!session.StepUntil([&] { return session.FishOnLine(); }, 15)) return false;
        session.PressFishingButton();
        const bool caught = session.StepUntil([&] { return session.Caught(); }, 30);
        session.ReleaseFishingButton();
        return caught;
    }
    // Closes the catch popup as soon as its close button takes a press; false when it does not.
    bool CloseCatchPopup() {
        if (!StepUntil([&] { return session.PopupShown(); }, 5)) return false;
        return StepUntil(
            [&] {
                session.CloseCatchPopup();
                return !session.PopupShown();
            },
            3);
    }

    GameSession session{{.width = 270, .height = 480}};
    double clock = 0;  // seconds since the last catch
};

TEST_F(RecastAfterCatchTest, ACastWithinThreeSecondsOfACatchKeepsItsFlagAndTheOfferWaitsUntilFishingEnds) {
    ASSERT_TRUE(session.Boot(0.1f));
    ASSERT_TRUE(session.EnterMainGame(0));
    ASSERT_TRUE(session.WalkToFishingZone());
    auto* game = ServiceLocator::TryGet<IDataGame>();
    ASSERT_NE(game, nullptr);

    ASSERT_TRUE(Catch()) << "first catch";
    ASSERT_TRUE(CloseCatchPopup());
    session.StepSeconds(4.0);  // the first catch is counted; no offer yet
    ASSERT_FALSE(game->GetIsFishing());
    ASSERT_EQ(game->CountShowPopupRemoveAds(), 0);

    ASSERT_TRUE(Catch()) << "second catch";
    clock = 0;
    ASSERT_TRUE(CloseCatchPopup());
    // The fishing button takes input again 1 s after the catch: the player taps until the cast starts.
    PlayerController* player = FindComponent<PlayerController>();
    ASSERT_NE(player, nullptr);
    while (!player->IsFishing() && clock < 2.0) {
        session.TapFishingButton();
        clock += 2 * GameSession::kFrame;
    }
    ASSERT_TRUE(StepUntil([&] { return session.Fishing(); }, 3.0 - clock)) << "the line lands within 3 s";

    // Past the landing's 3 s and the second catch's count: the line is still in the water.
    while (clock < 4.0) {
        Step();
        ASSERT_TRUE(session.Fishing()) << clock << " s after the catch";
        ASSERT_TRUE(game->GetIsFishing()) << clock << " s after the catch";
        ASSERT_EQ(game->CountShowPopupRemoveAds(), 0)
            << "the offer opened over the line at " << clock << " s";
    }

    // A press ends the wait; then the offer opens.
    session.TapFishingButton();
    ASSERT_TRUE(StepUntil([&] { return !game->GetIsFishing(); }, 1.0));
    EXPECT_TRUE(StepUntil([&] { return game->CountShowPopupRemoveAds() == 1; }, 3.0));
}

}  // namespace
