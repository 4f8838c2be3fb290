/*
 * Drives the whole puzzle scene through injected pointer input and checks how pieces are picked
 * up, carried, dropped, refused and dealt again. Most tests load known pieces with Deal, press on
 * a tray, move to a point computed by DropPointFor and release there, then read the board, the
 * trays, the preview and the event log. Each pointer call also steps a frame, so its effects can
 * be checked on the next line. Timed checks step on further to catch a flight, a fade or a growth
 * halfway and again at its end.
 */
#include <gtest/gtest.h>

#include "PuzzleTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzle/Block/BlockView.h"

using namespace puzzle_tests;

namespace {

// GoogleTest builds a new fixture for each test, so a board filled or a trio replaced in one test
// does not reach the next.
class TrayDragTest : public PuzzleSceneFixture {
protected:
    // Reads the draw order from the first block of the piece, so the tray must hold one: at()
    // throws on an empty tray. The tests expect 10 at rest and 100 while the piece is dragged or
    // flying back.
    static int Order(Tray* tray) {
        BlockView* view = tray->spawned.at(0).Get();
        return view->sr->sortingOrder;
    }
};

TEST_F(TrayDragTest, TheSceneStartsWithThreeRestingPiecesAcrossTheScreen) {
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
    ASSERT_EQ(trays.size(), 3u);
    ASSERT_EQ(trayManager->currentTrio.size(), 3u);
    // orthographicSize is half the view's height, so twice that times 9/16 is the visible width in
    // world units.
    const float W = 2 * camera->orthographicSize * 1080.0f / 1920.0f;
    const float xs[] = {-0.3f * W, 0, 0.3f * W};
    StepFrames(20);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(trays[i]->GetId(), i);
        EXPECT_FLOAT_EQ(TrayPosition(i).x, xs[i]);
        EXPECT_EQ(trays[i]->GetCurrentModel(), trayManager->currentTrio[i]);
        EXPECT_TRUE(trays[i]->CanGetTray());
        EXPECT_EQ(trays[i]->spawned.size(), trays[i]->GetCurrentModel()->shape->cells().size());
        EXPECT_FLOAT_EQ(trays[i]->container->LocalScale().x, 0.6f);  // 0.6 x a board scale of 1
        EXPECT_EQ(Order(trays[i]), 10);
    }
    EXPECT_TRUE(drag->canDrag);
}

TEST_F(TrayDragTest, ADroppedPieceIsPlacedUnderItsCellZeroAndItsTrayEmpties) {
    auto l = Shape({"#.", "##"});
    Deal({Model(l, BlockColor::Green), Model(Shape({"#"})), Model(Shape({"#"}))});
    EventLog events;
    PointerDown(TrayPosition(0));
    // The press alone raises both events, within the single frame that PointerDown steps.
    EXPECT_EQ(events.names, (std::vector<std::string>{"start", "continue"}));
    EXPECT_FLOAT_EQ(trays[0]->container->LocalScale().x, 1.0f);  // board size while dragged
    EXPECT_EQ(Order(trays[0]), 100);

    PointerMove(DropPointFor(0, 2, 3));
    EXPECT_EQ(preview->spawned.size(), 3u);  // the ghost
    PointerUp(DropPointFor(0, 2, 3));
    // The board controller, subscribed before this log, handles the drop before the log hears it.
    EXPECT_EQ(events.names,
              (std::vector<std::string>{"start", "continue", "continue", "placed", "grid", "end"}));
    const auto& cells = grid->dataGrid->Cells;
    // Text rows run downwards but board y runs upwards: the bottom row "##" lands on (2,3) and
    // (3,3), and the "#" above its left end on (2,4).
    EXPECT_TRUE(cells[2][3] && cells[3][3] && cells[2][4]);
    EXPECT_EQ(cells[2][3]->color, BlockColor::Green);
    EXPECT_EQ(Occupied(*grid->dataGrid), 3);
    EXPECT_TRUE(preview->spawned.empty());
    EXPECT_EQ(trays[0]->GetCurrentModel(), nullptr);
    EXPECT_TRUE(trays[0]->spawned.empty());
    EXPECT_EQ(trayManager->currentTrio[0], nullptr);
    EXPECT_EQ(trays[0]->container->LocalPosition(), (engine::Vector3{0, 0, 0}));  // back at once
    EXPECT_NE(trays[1]->GetCurrentModel(), nullptr);  // nothing new dealt while pieces remain
    EXPECT_FALSE(drag->isDragging);
}

TEST_F(TrayDragTest, ThePieceKeepsTheGripOfThePress) {
    Deal({Model(Shape({"##", "##"})), Model(Shape({"#"})), Model(Shape({"#"}))});
    const engine::Vector3 grip{0.6f, -0.4f, 0};
    PointerDown(TrayPosition(0) + grip);
    // The offset is tray minus pointer, about (-0.6, 0.4, 0). It is written as the same
    // subtraction because float rounding could make it differ slightly from the negated grip.
    EXPECT_EQ(drag->dragOffset, TrayPosition(0) - (TrayPosition(0) + grip));
    PointerMove(DropPointFor(0, 5, 2) + grip);
    // The container follows the pointer with the same grip.
    engine::Vector3 containerAt = trays[0]->container->Position();
    EXPECT_NEAR(containerAt.x, DropPointFor(0, 5, 2).x, 1e-4f);
    EXPECT_NEAR(containerAt.y, DropPointFor(0, 5, 2).y, 1e-4f);
    PointerUp(DropPointFor(0, 5, 2) + grip);
    const auto& cells = grid->dataGrid->Cells;
    EXPECT_TRUE(cells[5][2] && cells[6][2] && cells[5][3] && cells[6][3]);
    EXPECT_EQ(Occupied(*grid->dataGrid), 4);
}

TEST_F(TrayDragTest, APieceDroppedOffTheBoardOrWhereItDoesNotFitFliesBack) {
    auto bar = Shape({"###"});
    Deal({Model(bar), Model(Shape({"#"})), Model(Shape({"#"}))});
    EventLog events;
    // The anchor is on the board, but the bar would stick out on the right.
    PointerDown(TrayPosition(0));
    // A bar of three anchored at x = 6 needs columns 6, 7 and 8, and the last column is 7.
    PointerMove(DropPointFor(0, 6, 0));
    EXPECT_TRUE(preview->spawned.empty());
    PointerUp(DropPointFor(0, 6, 0));
    EXPECT_EQ(events.Count("placed"), 0);
    EXPECT_EQ(Occupied(*grid->dataGrid), 0);
    // Compares shape pointers, so the tray must still hold the very piece that was dealt, not an
    // equal one.
    EXPECT_EQ(trays[0]->GetCurrentModel()->shape, bar);

    StepSeconds(0.125);
    EXPECT_EQ(Order(trays[0]), 100);  // still flying
    // A little over a quarter of a second after the release the flight must be over; the extra
    // 1/64 is one frame of slack for landing.
    StepSeconds(0.125 + 1.0 / 64);
    EXPECT_EQ(trays[0]->container->LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(trays[0]->container->LocalScale().x, 0.6f);
    EXPECT_EQ(Order(trays[0]), 10);

    // Far off the board.
    PointerDown(TrayPosition(0));
    PointerMove({-20, 20, 0});
    PointerUp({-20, 20, 0});
    EXPECT_EQ(events.Count("placed"), 0);
    StepSeconds(0.5);
    EXPECT_EQ(trays[0]->container->LocalPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(TrayDragTest, PreviewWorkHappensOnlyWhenTheAnchorCellChanges) {
    Deal({Model(Shape({"##"})), Model(Shape({"#"})), Model(Shape({"#"}))});
    PointerDown(TrayPosition(0));
    PointerMove(DropPointFor(0, 1, 1));
    ASSERT_EQ(preview->spawned.size(), 2u);
    // Kept to compare by address: a redraw that spawned new views would normally show up as
    // another pointer.
    BlockView* first = preview->spawned[0].Get();
    PointerMove(DropPointFor(0, 1, 1) + engine::Vector3{0.2f, 0.2f, 0});  // same cell
    ASSERT_EQ(preview->spawned.size(), 2u);
    EXPECT_EQ(preview->spawned[0].Get(), first);  // not redrawn
    EXPECT_EQ(grid->prevOx, 1);
    EXPECT_EQ(grid->prevOy, 1);

    PointerMove({0, -20, 0});  // off the board: cleared once
    EXPECT_TRUE(preview->spawned.empty());
    // -1 stands for no anchor cell, so coming back to any cell counts as a change and draws the
    // ghost again.
    EXPECT_EQ(grid->prevOx, -1);
    PointerMove({1, -21, 0});
    EXPECT_TRUE(preview->spawned.empty());
    PointerMove(DropPointFor(0, 4, 4));
    EXPECT_EQ(preview->spawned.size(), 2u);
    PointerUp(DropPointFor(0, 4, 4));
}

TEST_F(TrayDragTest, ABlockedTrayCannotBePickedUp) {
    auto big = Shape({"###", "###", "###"});
    // On a checkerboard no two free cells share a side, so a 3x3 piece fits nowhere. The board is
    // filled before the deal so that the tray is loaded against it.
    Fill(*grid->dataGrid, {"#.#.#.#.",  //
                           ".#.#.#.#",  //
                           "#.#.#.#.",  //
                           ".#.#.#.#",  //
                           "#.#.#.#.",  //
                           ".#.#.#.#",  //
                           "#.#.#.#.",  //
                           ".#.#.#.#"});
    Deal({Model(big), Model(Shape({"#"})), Model(Shape({"#"}))});
    EXPECT_FALSE(trays[0]->CanGetTray());
    EventLog events;
    PointerDown(TrayPosition(0));
    PointerMove(DropPointFor(0, 0, 0));
    PointerUp(DropPointFor(0, 0, 0));
    EXPECT_TRUE(events.names.empty());
    EXPECT_FALSE(drag->isDragging);
}

TEST_F(TrayDragTest, APressThatBeginsOutsideTheTraysStartsNoDrag) {
    EventLog events;
    // The pointer later crosses tray 1 while held down, which must not start a drag: only the
    // press itself can pick a piece.
    PointerDown({0, -9.5f, 0});  // below the trays
    PointerMove(TrayPosition(1));
    PointerMove(DropPointFor(1, 0, 0));
    PointerUp(DropPointFor(1, 0, 0));
    EXPECT_TRUE(events.names.empty());
}

TEST_F(TrayDragTest, ABlockedPieceShowsItsBrickFadingInAndLosesItAtOnceWhenRoomIsMade) {
    auto bar = Shape({"####"});
    // No row has two free cells side by side; row 1 lacks only (0,1).
    Fill(*grid->dataGrid, {".#.##.##",  //
                           "#.##.##.",  //
                           "##.##.##",  //
                           "#.##.##.",  //
                           ".##.##.#",  //
                           "#.##.##.",  //
                           ".#######",  //
                           "##.##.##"});
    // Empties the trays and lets Deal's 20 frames pass first. The pieces are then loaded directly,
    // because going through Deal would use up part of the fade measured below.
    Deal({});
    trays[0]->Reload(Model(bar), grid->dataGrid.get());
    trays[1]->Reload(Model(Shape({"#"})), grid->dataGrid.get());
    // Deal({}) left the trio empty, so it is set again to match what the trays now hold.
    trayManager->currentTrio = {trays[0]->GetCurrentModel(), trays[1]->GetCurrentModel(), nullptr};
    BlockView* view = trays[0]->spawned[0].Get();
    EXPECT_TRUE(view->CheckIsBrick());
    StepSeconds(0.25);
    EXPECT_GT(view->srBrick->color.a, 0.2f);
    EXPECT_LT(view->srBrick->color.a, 0.8f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(view->srBrick->color.a, 1.0f);

    // The dot fills (0,1): row 1 clears and the bar of four fits again.
    DragTo(1, 0, 1);
    // 44 cells filled, plus the dot, minus the eight of the cleared row leaves 37. Column 0 does
    // not clear as well, since (0,7) and (0,3) are free.
    EXPECT_EQ(Occupied(*grid->dataGrid), 44 + 1 - 8);
    EXPECT_FALSE(view->CheckIsBrick());
    EXPECT_TRUE(trays[0]->CanGetTray());
}

TEST_F(TrayDragTest, PlacingTheLastPieceDealsANewTrioGrowingFromNothing) {
    // With the other two trays empty, this piece is the last of its trio, and placing it brings
    // the next deal.
    Deal({Model(Shape({"#"})), nullptr, nullptr});
    DragTo(0, 0, 0);
    ASSERT_EQ(trayManager->currentTrio.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(trays[i]->GetCurrentModel(), nullptr);
        // Half the resting scale of 0.6 is the limit, as the growth may already have begun in the
        // release frame.
        EXPECT_LT(trays[i]->container->LocalScale().x, 0.3f);  // starts growing
    }
    StepSeconds(0.25);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(trays[i]->container->LocalScale().x, 0.6f);
}

// A tray loaded again while the growth of an earlier deal still runs keeps only the new growth: a piece
// picked up at once stays at board size instead of being shrunk by the old tween.
TEST_F(TrayDragTest, AReloadEndsTheGrowthOfAnEarlierDeal) {
    trays[0]->Reload(nullptr, nullptr);
    trays[0]->Reload(Model(Shape({"##"})), grid->dataGrid.get());
    // Two frames leave the first growth unfinished when the tray is loaded again.
    StepFrames(2);
    trays[0]->Reload(nullptr, nullptr);
    trays[0]->Reload(Model(Shape({"#"})), grid->dataGrid.get());
    StepFrames(1);
    trays[0]->OnGetTray();
    // Twice the quarter second in which a dealt piece reaches full size, so a leftover tween would
    // have had time to change the scale.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(trays[0]->container->LocalScale().x, trays[0]->scaleBoard);
}

}  // namespace
