/*
 * Checks how the spawner deals trios of shapes for a given board. GenerateThree asks
 * ShouldUseAdvanced about the board and deals either at random or with pieces that together
 * complete a line; the advanced path falls back to the random one when no trio can do so. Boards
 * are drawn so that the occupied count and the gaps per line select the wanted mode. Draws come
 * from the global random generator, so tests either hold for any draw or seed it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PuzzleTestSupport.h"

using namespace puzzle_tests;

namespace {

class BlockSpawnerTest : public testing_support::WorldFixture {
protected:
    BlockSpawnerTest() { spawner = engine::GameObject::Create("Spawner")->AddComponent<BlockSpawner>(); }

    // The set drops repeats, so a size of 3 means that the three pieces all differ in colour.
    static std::set<BlockColor> Colours(const BlockSpawner::Trio& trio) {
        std::set<BlockColor> colours;
        for (const auto& m : trio) colours.insert(m->color);
        return colours;
    }

    BlockSpawner* spawner = nullptr;
    DataGrid grid{8, 8};
    // Shapes and boards are drawn with the top row first: the last string is y = 0, and x runs
    // from left to right.
    std::shared_ptr<ShapeData> dot = Shape({"#"});
    std::shared_ptr<ShapeData> bar3 = Shape({"###"});
    std::shared_ptr<ShapeData> square2 = Shape({"##", "##"});
    std::shared_ptr<ShapeData> square3 = Shape({"###", "###", "###"});
};

TEST_F(BlockSpawnerTest, AnEmptyPoolIsADesignError) {
    try {
        spawner->GenerateThree(grid);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "shapePool empty");
    }
}

// A pool of fewer than three distinct shape assets cannot fill three trays, however many entries it has:
// it is refused with a message that says so, in both modes.
TEST_F(BlockSpawnerTest, APoolOfFewerThanThreeDistinctShapesIsRefused) {
    spawner->shapePool = {dot, bar3, dot, bar3, dot};
    DataGrid crowded{8, 8};
    // 55 of 64 cells are taken and the top row lacks one, so this board selects advanced mode,
    // while the empty grid selects random mode. The refusal must be the same for both.
    Fill(crowded,
         {"#######.", "########", "########", "########", "########", "########", "########", "........"});
    for (const DataGrid* board : {&grid, &crowded}) {
        try {
            spawner->GenerateThree(*board);
            FAIL() << "no exception";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "shapePool holds 2 distinct shapes; a trio needs 3");
        }
    }
    // One more distinct asset is enough; the repeated entries may stay in the pool.
    spawner->shapePool.push_back(square2);
    EXPECT_EQ(spawner->GenerateThree(grid).size(), 3u);
}

TEST_F(BlockSpawnerTest, AdvancedModeStartsAboveFourFifthsOrWithASingleGap) {
    // 51 occupied cells, no row or column with a single gap.
    Fill(grid, {"########",  //
                "########",  //
                "########",  //
                "...#####",  //
                "...#####",  //
                "...#####",  //
                "#####..#",  //
                "#####..#"});
    // Four fifths of 64 cells is 51.2, so 51 stays in random mode and 52 crosses over. The gaps
    // are two or three cells wide in both directions, because a single gap would switch the mode
    // whatever the count.
    ASSERT_EQ(Occupied(grid), 51);
    EXPECT_FALSE(spawner->ShouldUseAdvanced(grid));
    // Cells is indexed [x][y]. This fills the leftmost cell of row 4, which leaves two gaps in
    // that row and two in column 0.
    grid.Cells[0][4] = BlockCell{};  // 52, still no single gap
    EXPECT_TRUE(spawner->ShouldUseAdvanced(grid));

    DataGrid sparse(8, 8);
    EXPECT_FALSE(spawner->ShouldUseAdvanced(sparse));
    // Seven occupied cells are far below the threshold, so the single gap at x = 3 must be what
    // switches the mode.
    Fill(sparse, {"........",  //
                  "........",  //
                  "........",  //
                  "........",  //
                  "........",  //
                  "........",  //
                  "........",  //
                  "###.####"});
    EXPECT_TRUE(spawner->ShouldUseAdvanced(sparse));  // a row lacking one cell
    Fill(sparse, {"#.......",                         //
                  "#.......",                         //
                  "#.......",                         //
                  "........",                         //
                  "#.......",                         //
                  "#.......",                         //
                  "#.......",                         //
                  "#......."});
    EXPECT_TRUE(spawner->ShouldUseAdvanced(sparse));  // a column lacking one cell
}

TEST_F(BlockSpawnerTest, RandomModeDealsThreeDifferentFittingShapesInDifferentColours) {
    auto never = Shape({"#####", "#####", "#####", "#####", "#####"});
    spawner->shapePool = {dot, dot, bar3, never, square2, square3};
    // 48 cells are taken and no line lacks exactly one, so GenerateThree stays in random mode.
    Fill(grid, {"########",    //
                "########",    //
                "########",    //
                "....####",    //
                "....####",    //
                "....####",    //
                "....####",    //
                "########"});  // 4 x 4 free: the 5 x 5 never fits
    // One deal could be right by luck, so the draw is repeated. The dot is in the pool twice but
    // may appear once in a trio, because assets are compared by pointer.
    for (int round = 0; round < 50; ++round) {
        BlockSpawner::Trio trio = spawner->GenerateThree(grid);
        ASSERT_EQ(trio.size(), 3u);
        std::set<const ShapeData*> shapes;
        for (const auto& m : trio) {
            shapes.insert(m->shape.get());
            EXPECT_NE(m->shape, never);
            EXPECT_EQ(m->id, 0);
        }
        EXPECT_EQ(shapes.size(), 3u);
        EXPECT_EQ(Colours(trio).size(), 3u);
    }
}

TEST_F(BlockSpawnerTest, WhenTooFewShapesFitTheTrioIsFilledWithShapesThatFitNowhere) {
    spawner->shapePool = {square3, dot, bar3};
    // On a checkerboard no two free cells share an edge, so the dot fits and both larger shapes do
    // not. The square leads the pool to show that the fitting shape comes first by fit, not by
    // pool order.
    Fill(grid, {"#.#.#.#.",  //
                ".#.#.#.#",  //
                "#.#.#.#.",  //
                ".#.#.#.#",  //
                "#.#.#.#.",  //
                ".#.#.#.#",  //
                "#.#.#.#.",  //
                ".#.#.#.#"});
    BlockSpawner::Trio trio = spawner->GenerateThreeRandom(grid);
    ASSERT_EQ(trio.size(), 3u);
    EXPECT_EQ(trio[0]->shape, dot);  // the only fitting shape comes first
    std::set<const ShapeData*> shapes;
    for (const auto& m : trio) shapes.insert(m->shape.get());
    EXPECT_EQ(shapes.size(), 3u);
}

TEST_F(BlockSpawnerTest, ANearlyFullBoardIsDealtPiecesThatCompleteALine) {
    // Only three dots side by side can fill the gap of the bottom row; the bar fits there alone and
    // the square nowhere.
    spawner->shapePool = {square2, bar3, dot};
    // 61 of 64 cells are taken. A bar would use up all three free cells and leave no room for the
    // other two pieces, so a trio that fits as a whole has to be three dots.
    Fill(grid, {"########",  //
                "########",  //
                "########",  //
                "########",  //
                "########",  //
                "########",  //
                "########",  //
                "...#####"});
    ASSERT_TRUE(spawner->ShouldUseAdvanced(grid));
    // The board leaves a single solution, so the shapes must not depend on the seed.
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        engine::Random::Global().Seed(seed);
        BlockSpawner::Trio trio = spawner->GenerateThree(grid);
        ASSERT_EQ(trio.size(), 3u);
        for (const auto& m : trio) EXPECT_EQ(m->shape, dot) << "seed " << seed;  // the same shape may repeat
        EXPECT_EQ(Colours(trio).size(), 3u);
    }
}

TEST_F(BlockSpawnerTest, AdvancedModeFallsBackToRandomWhenNoTrioCompletesALine) {
    // Row 7 lacks only (0,7), which none of these shapes can reach; three of them cover at most two cells
    // of any other row or column.
    auto corner = Shape({"#.", "##"});
    auto bar2v = Shape({"#", "#"});
    spawner->shapePool = {bar2v, square2, corner};
    // Apart from row 7, each row and column lacks at least seven cells. Three pieces with at most
    // two cells in a line cover 3 x 2 = 6, one too few. The gap at (0,7) needs a single-cell
    // piece, since its neighbours (1,7) and (0,6) are taken.
    Fill(grid, {".#######",  //
                "#.......",  //
                "........",  //
                "........",  //
                "........",  //
                "........",  //
                "........",  //
                "........"});
    ASSERT_TRUE(spawner->ShouldUseAdvanced(grid));
    BlockSpawner::Trio trio = spawner->GenerateThreeAdvanced(grid);
    ASSERT_EQ(trio.size(), 3u);
    std::set<const ShapeData*> shapes;
    for (const auto& m : trio) shapes.insert(m->shape.get());
    EXPECT_EQ(shapes.size(), 3u);  // random mode: each shape once
}

TEST_F(BlockSpawnerTest, TheSameSeedDealsTheSameTrio) {
    spawner->shapePool = {dot, bar3, square2, square3, Shape({"#", "#"})};
    engine::Random::Global().Seed(7);
    BlockSpawner::Trio a = spawner->GenerateThree(grid);
    // The first deal has advanced the shared generator, so it must be seeded again to replay the
    // same draws.
    engine::Random::Global().Seed(7);
    BlockSpawner::Trio b = spawner->GenerateThree(grid);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(a[i]->shape, b[i]->shape);
        EXPECT_EQ(a[i]->color, b[i]->color);
    }
}

TEST(BlockSpawnerHelpersTest, ShuffleKeepsTheElementsAndColoursAreDistinct) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    BlockSpawner::Shuffle(list);
    // Sorting a copy shows that nothing was lost or doubled without assuming any particular order
    // after the shuffle.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    std::vector<int> one{9};
    BlockSpawner::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});

    // This test has no fixture, so it sets up its own world before creating an object.
    engine::World world;
    auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<BlockSpawner>();
    EXPECT_EQ(spawner->GetDistinctColors(3).size(), 3u);
    // Asking for more colours than exist must still yield all eight different ones. The set
    // ignores repeats, so the length of the list itself is left open.
    std::vector<BlockColor> all = spawner->GetDistinctColors(12);
    EXPECT_EQ(std::set<BlockColor>(all.begin(), all.end()).size(), 8u);

    BlockSpawner::BoolGrid sim(8, std::vector<bool>(8, false));
    EXPECT_FALSE(BlockSpawner::Clearable(sim, 8, 8));
    // Two bars of four, starting at x = 0 and x = 4, fill row 3 of the simulated board: 4 + 4 = 8.
    BlockSpawner::Mark(sim, BlockSpawner::GetAbs(*puzzle_tests::Shape({"####"}), 0, 3));
    BlockSpawner::Mark(sim, BlockSpawner::GetAbs(*puzzle_tests::Shape({"####"}), 4, 3));
    EXPECT_TRUE(BlockSpawner::Clearable(sim, 8, 8));
    // This piece covers x = 2 and 3 in row 2. One starting at x = 4 merely touches it, while one
    // starting at x = 3 shares the cell (3,2).
    auto a = BlockSpawner::GetAbs(*puzzle_tests::Shape({"##"}), 2, 2);
    EXPECT_TRUE(BlockSpawner::Disjoint(a, BlockSpawner::GetAbs(*puzzle_tests::Shape({"##"}), 4, 2)));
    EXPECT_FALSE(BlockSpawner::Disjoint(a, BlockSpawner::GetAbs(*puzzle_tests::Shape({"##"}), 3, 2)));
}

}  // namespace
