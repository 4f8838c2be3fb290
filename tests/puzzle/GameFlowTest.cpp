/*
 * Plays the whole puzzle scene through deals, pointer drags and events, and checks when a game is
 * lost and how the next one starts. A placement that leaves none of the remaining pieces a place
 * sets the state to Lose at once, while the end-game event, the drag lock and the popup follow
 * about 0.7 s later. A replay event or the popup's button starts over with an empty board. An
 * EventLog is created after the setup it should not count, so its totals cover what follows. The
 * last test checks a separate state machine without the scene.
 */
#include <gtest/gtest.h>

#include "PuzzleTestSupport.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "puzzle/Block/BlockSpawner.h"
#include "puzzle/Game/DataEndGame.h"
#include "puzzle/Game/PopupLose.h"

using namespace puzzle_tests;

namespace {

class GameFlowTest : public PuzzleSceneFixture {
protected:
    GameFlowTest() { popup = engine::GameObject::Find("PopupLose")->GetComponent<PopupLose>(); }

    // Every row and column keeps at least two gaps; no 3 x 3 area is free. The dot fits anywhere
    // empty, the square nowhere.
    void CrowdTheBoard() {
        // The two gaps shift one column left with each row down and wrap after four rows: columns
        // 2 and 6 at the top, then 1 and 5. Filling one gap leaves another in the same row and
        // column, so the dot never completes a line.
        Fill(*grid->dataGrid, {"##.###.#",  //
                               "#.###.##",  //
                               ".###.###",  //
                               "###.###.",  //
                               "##.###.#",  //
                               "#.###.##",  //
                               ".###.###",  //
                               "###.###."});
        renderer->ApplySnapshot(grid->dataGrid->Cells);
    }

    PopupLose* popup = nullptr;
    std::shared_ptr<ShapeData> dot = Shape({"#"});
    std::shared_ptr<ShapeData> square = Shape({"###", "###", "###"});
};

TEST_F(GameFlowTest, TheGameIsSetUpForPlay) {
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(engine::Application::ScreenNeverSleeps());
    EXPECT_EQ(game->gameState, GameState::None);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Occupied(*grid->dataGrid), 0);
}

TEST_F(GameFlowTest, TheGameIsLostPointSevenSecondsAfterAPlacementLeavesNoPieceAPlace) {
    CrowdTheBoard();
    Deal({Model(dot), Model(square), Model(square)});
    EventLog events;
    DragTo(0, 3, 0);  // (3,0) is free; nothing completes
    ASSERT_EQ(events.Count("placed"), 1);
    EXPECT_EQ(events.Count("clear"), 0);
    EXPECT_EQ(game->gameState, GameState::Lose);

    // A frame is 1/64 s: 44 frames stay just under 0.7 s and the 45th passes it, which pins the
    // delay to one frame.
    StepFrames(44);  // 0.6875 s after the drop
    EXPECT_EQ(events.Count("endgame"), 0);
    EXPECT_TRUE(drag->canDrag);
    StepFrames(1);  // 0.703 s
    ASSERT_EQ(events.Count("endgame"), 1);
    ASSERT_TRUE(events.lastEndGame);
    EXPECT_EQ(events.lastEndGame->score, 0);
    EXPECT_EQ(events.lastEndGame->level, 1);
    EXPECT_FALSE(drag->canDrag);
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());  // the replay is offered

    // Drags are ignored from then on; the lost board stays as it was.
    trays[1]->canGet = true;
    events.names.clear();
    PointerDown(TrayPosition(1));
    PointerMove(DropPointFor(1, 0, 0));
    PointerUp(DropPointFor(1, 0, 0));
    EXPECT_TRUE(events.names.empty());
    EXPECT_NE(trays[1]->GetCurrentModel(), nullptr);
}

TEST_F(GameFlowTest, OnlyTheRemainingPiecesCount) {
    // The dot that would still fit is the one being placed; the squares never fit.
    CrowdTheBoard();
    Deal({Model(square), Model(dot), Model(square)});
    EventLog events;
    DragTo(1, 3, 0);
    EXPECT_EQ(trayManager->currentTrio[1], nullptr);
    EXPECT_EQ(game->gameState, GameState::Lose);
    StepSeconds(1);
    EXPECT_EQ(events.Count("endgame"), 1);
}

TEST_F(GameFlowTest, PlacingTheLastPieceOfATrioGoesOnWithTheNewTrio) {
    // With the other two slots empty, this one placement uses up the trio and makes the manager
    // deal again.
    Deal({Model(dot), nullptr, nullptr});
    EventLog events;
    DragTo(0, 0, 0);
    EXPECT_EQ(game->gameState, GameState::None);  // the new trio was dealt before the test
    StepSeconds(1);
    EXPECT_EQ(events.Count("endgame"), 0);
    EXPECT_TRUE(drag->canDrag);
}

TEST_F(GameFlowTest, ReplayStartsAFreshGame) {
    CrowdTheBoard();
    Deal({Model(dot), Model(square), Model(square)});
    DragTo(0, 3, 0);
    StepSeconds(1);
    ASSERT_FALSE(drag->canDrag);
    ASSERT_TRUE(popup->GetGameObject()->ActiveSelf());

    // Created after the loss, so the single grid event counted below comes from the replay and not
    // from the drag.
    EventLog events;
    StepFrames(1);  // the popup's start hook wires its button
    popup->btnReplay->Press();
    EXPECT_EQ(events.Count("replay"), 1);
    EXPECT_EQ(events.Count("grid"), 1);  // the new game's first board
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(game->gameState, GameState::None);
    EXPECT_EQ(Occupied(*grid->dataGrid), 0);
    EXPECT_TRUE(drag->canDrag);
    ASSERT_EQ(trayManager->currentTrio.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(trays[i]->GetCurrentModel(), nullptr);
        EXPECT_EQ(trays[i]->GetCurrentModel(), trayManager->currentTrio[i]);
        EXPECT_TRUE(trays[i]->CanGetTray());
    }
    StepSeconds(1);
    EXPECT_EQ(events.Count("endgame"), 0);

    // And the new game plays.
    DragTo(0, 0, 0);
    EXPECT_EQ(events.Count("placed"), 1);
}

TEST_F(GameFlowTest, WithNoShapesToDealTheErrorIsLoggedAndTheGameIsLost) {
    // Emptied before the replay, because the replay is what asks the spawner for a trio. With no
    // piece to place, the loss follows by the usual delayed route.
    game->trayManager->spawner->shapePool.clear();
    EventLog events;
    EventBus::Raise(EventReplay());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "shapePool empty"));
    EXPECT_TRUE(trayManager->currentTrio.empty());
    StepSeconds(1);
    EXPECT_EQ(events.Count("endgame"), 1);
}

TEST_F(GameFlowTest, AReplayDuringTheLossDelayIsNotEndedByTheOldLoss) {
    CrowdTheBoard();
    Deal({Model(dot), Model(square), Model(square)});
    DragTo(0, 3, 0);
    ASSERT_EQ(game->gameState, GameState::Lose);
    EventLog events;
    EventBus::Raise(EventReplay());
    // One second runs past the moment the first loss was due, so a countdown that survived the
    // replay would show up as an endgame event.
    StepSeconds(1);
    EXPECT_EQ(events.Count("endgame"), 0);
    EXPECT_TRUE(drag->canDrag);
}

}  // namespace

#include "puzzle/Game/FSM/GameFSM.h"

namespace {

TEST(GameFsmTest, TheExampleMachineIsInertAndNamed) {
    GameFSM machine;
    EXPECT_EQ(machine.Name(), "Game FSM");
    // The request for Lose is ignored and the state stays None.
    machine.ChangeState(GameState::Lose);
    EXPECT_EQ(machine.CurrentGameState(), GameState::None);
    ReviveAction revive(nullptr, nullptr);
    EXPECT_FLOAT_EQ(ReviveAction::timeCountDown, 3.0f);
    EXPECT_EQ(revive.gameManager, nullptr);
}

}  // namespace
