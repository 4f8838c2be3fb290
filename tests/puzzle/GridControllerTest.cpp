/*
 * Tests the board controller by itself, without a scene or views. Cells are set up directly with
 * Fill or by PlaceShape, and the outcome is read from the board and from an event log. CheckClear
 * only predicts which lines a shape would complete, while PlaceShape writes the cells, empties
 * completed lines and raises a clear event ahead of the grid event.
 */
#include <gtest/gtest.h>

#include "PuzzleTestSupport.h"

using namespace puzzle_tests;

namespace {

// A board controller alone, with no view: placement rules and the events they raise.
class GridControllerTest : public testing_support::WorldFixture {
protected:
    GridControllerTest() {
        EventBus::ClearAll();
        grid = engine::GameObject::Create("Board")->AddComponent<GridController>();
        grid->Init();
        // The log is created after Init, so the grid event that Init raises is not in it and tests
        // can compare names exactly.
        events = std::make_unique<EventLog>();
    }
    ~GridControllerTest() override {
        events.reset();
        EventBus::ClearAll();
    }
    GridController* grid = nullptr;
    std::unique_ptr<EventLog> events;
};

TEST_F(GridControllerTest, InitStartsAnEmptyBoardAndAnnouncesIt) {
    Fill(*grid->dataGrid, std::vector<std::string>(8, "########"));
    // Holding the old board keeps its memory in use, so the new one cannot get the same address
    // and the comparison below is meaningful.
    auto old = grid->dataGrid;
    std::shared_ptr<DataGrid> announced;
    EventBus::AddListener<EventChangedGrid>(engine::Delegate<void(const EventChangedGrid&)>(
        [&announced](const EventChangedGrid& e) { announced = e.dataGrid; }));
    grid->Init();
    EXPECT_NE(grid->dataGrid, old);
    EXPECT_EQ(Occupied(*grid->dataGrid), 0);
    EXPECT_EQ(announced, grid->dataGrid);  // the board itself, not a copy
    EXPECT_EQ(grid->dataGrid->Width, 8);
    EXPECT_EQ(grid->dataGrid->Height, 8);
}

TEST_F(GridControllerTest, APlacementThatCompletesNoLineOnlyChangesTheBoard) {
    grid->PlaceShape(*Shape({"##"}), BlockColor::Green, 3, 4);
    EXPECT_EQ(events->names, (std::vector<std::string>{"grid"}));
    ASSERT_TRUE(grid->dataGrid->Cells[3][4]);
    EXPECT_EQ(grid->dataGrid->Cells[3][4]->color, BlockColor::Green);
    EXPECT_TRUE(grid->dataGrid->Cells[4][4]);
    EXPECT_EQ(Occupied(*grid->dataGrid), 2);
}

TEST_F(GridControllerTest, FillingTheLastGapOfARowAndAColumnClearsBothOnce) {
    // Row 2 lacks (5,2) and column 5 lacks (5,2); row 6 lacks two cells and stays.
    Fill(*grid->dataGrid, {".....#..",  //
                           "##...#..",  //
                           ".....#..",  //
                           ".....#..",  //
                           ".....#..",  //
                           "#####.##",  //
                           ".....#..",  //
                           ".....#.."});
    DataClear predicted = grid->CheckClear(*Shape({"#"}), BlockColor::Blue, 5, 2);
    EXPECT_EQ(predicted.ClearRows, std::vector<int>{2});
    EXPECT_EQ(predicted.ClearCols, std::vector<int>{5});
    // Count adds rows and columns, 1 + 1 here; it is not the number of cells.
    EXPECT_EQ(predicted.Count(), 2);
    EXPECT_FALSE(grid->dataGrid->Cells[5][2]);  // checking changes nothing

    grid->PlaceShape(*Shape({"#"}), BlockColor::Blue, 5, 2);
    EXPECT_EQ(events->names, (std::vector<std::string>{"clear", "grid"}));
    ASSERT_TRUE(events->lastClear);
    EXPECT_EQ(events->lastClear->ClearRows, std::vector<int>{2});
    EXPECT_EQ(events->lastClear->ClearCols, std::vector<int>{5});
    EXPECT_EQ(events->lastClear->blockColor, BlockColor::Blue);
    // 16 filled cells plus the placed one make 17; the row and the column take 8 + 8 - 1 = 15.
    EXPECT_EQ(Occupied(*grid->dataGrid), 2);  // only the two cells of row 6 remain
    EXPECT_TRUE(grid->dataGrid->Cells[0][6]);
    EXPECT_TRUE(grid->dataGrid->Cells[1][6]);
}

TEST_F(GridControllerTest, SeveralLinesAreListedAscendingAndAClearNeverStartsAnother) {
    // A vertical bar of three fills rows 1 and 3 but not row 2; column 0 then is full too.
    Fill(*grid->dataGrid, {"#.......",  //
                           "#.......",  //
                           "#.......",  //
                           "#.......",  //
                           ".#######",  //
                           "........",  //
                           ".#######",  //
                           "#......."});
    // The bar covers (0,1) to (0,3), the gaps of column 0. With it 22 cells are filled, and the
    // three lines take 8 + 8 + 8 - 2 = 22, so the board ends empty.
    ASSERT_TRUE(GameHelper::CanPlaceShape(*Shape({"#", "#", "#"}), *grid->dataGrid, 0, 1));
    grid->PlaceShape(*Shape({"#", "#", "#"}), BlockColor::Red, 0, 1);
    ASSERT_TRUE(events->lastClear);
    EXPECT_EQ(events->lastClear->ClearRows, (std::vector<int>{1, 3}));
    EXPECT_EQ(events->lastClear->ClearCols, std::vector<int>{0});
    EXPECT_EQ(Occupied(*grid->dataGrid), 0);
}

TEST_F(GridControllerTest, CellsOffTheBoardAreLoggedAndSkipped) {
    // The bar covers x = 6, 7 and 8. PlaceShape does not refuse a shape that does not fit, so a
    // caller that wants all or nothing has to check the fit first.
    grid->PlaceShape(*Shape({"###"}), BlockColor::Red, 6, 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "PlaceShape out of bounds: 8,0"));
    EXPECT_TRUE(grid->dataGrid->Cells[6][0]);
    EXPECT_TRUE(grid->dataGrid->Cells[7][0]);
    EXPECT_EQ(Occupied(*grid->dataGrid), 2);
}

TEST_F(GridControllerTest, TheSnapshotIsACopy) {
    grid->PlaceShape(*Shape({"#"}), BlockColor::Cyan, 0, 0);
    CellGrid snapshot = grid->GetCellsSnapshot();
    // One cell is removed and one added in the copy, so sharing would show in either direction.
    snapshot[0][0].reset();
    snapshot[1][1] = BlockCell{BlockColor::Red};
    EXPECT_TRUE(grid->dataGrid->Cells[0][0]);
    EXPECT_FALSE(grid->dataGrid->Cells[1][1]);
}

}  // namespace
