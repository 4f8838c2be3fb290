/*
 * Checks the board model beneath the puzzle: how shapes are stored and listed, how world points
 * map to cells, and when a piece may be placed. Shape storage runs from the top row down, while
 * cell coordinates count y from the bottom, and several tests pin down that flip. The mapping
 * tests go from cell to world and back through the board's transform, and the placement tests
 * combine a shape's cells with a drawn board.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PuzzleTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"

using namespace puzzle_tests;

namespace {

TEST(BlockShapeTest, StoresTheTopRowFirst) {
    // One cell wide, two high, the lower cell alone set.
    BlockShape shape(std::vector<std::vector<bool>>{{false, true}});
    EXPECT_EQ(shape.width(), 1);
    EXPECT_EQ(shape.height(), 2);
    // The set cell is at y = 1, the upper one, so it moves to the front of the stored list.
    EXPECT_EQ(shape._shape, (std::vector<bool>{true, false}));  // [x][y] input: y = 0 is the bottom
    // The record as the design describes it: bottom cell set is stored last.
    BlockShape bottomOnly(std::vector<std::vector<bool>>{{true, false}});
    EXPECT_EQ(bottomOnly._shape, (std::vector<bool>{false, true}));
    EXPECT_TRUE(bottomOnly.IsPartOfShape({0, 0}));
    EXPECT_FALSE(bottomOnly.IsPartOfShape({0, 1}));
    // Coordinates outside the 1 x 2 box, negative ones included, count as not part of the shape
    // instead of raising an error.
    EXPECT_FALSE(bottomOnly.IsPartOfShape({-1, 0}));
    EXPECT_FALSE(bottomOnly.IsPartOfShape({0, 2}));
    EXPECT_FALSE(bottomOnly.IsPartOfShape({1, 0}));
}

TEST(ShapeDataTest, ListsCellsColumnByColumnFromTheBottom) {
    auto l = Shape({"#.", "##"});
    // x is the outer loop and y the inner one, so (0,1) comes before (1,0). The empty upper right
    // cell, (1,1), is left out.
    std::vector<Vector2Int> expected{{0, 0}, {0, 1}, {1, 0}};
    EXPECT_EQ(l->cells(), expected);
    EXPECT_EQ(l->GetWidth(), 2);
    EXPECT_EQ(l->GetHeight(), 2);
}

TEST(ShapeDataTest, EveryAuthoredShapeLoadsAndIsDistinct) {
    std::vector<std::shared_ptr<ShapeData>> shapes;
    for (const std::string& address : engine::Assets::Addresses()) {
        // rfind with position 0 can match at the start alone, which makes this a prefix test.
        if (address.rfind("Assets/Puzzle/Shapes/", 0) != 0) continue;
        auto shape = engine::Assets::LoadAssetNow<ShapeData>(address);
        ASSERT_TRUE(shape) << address;
        EXPECT_FALSE(shape->cells().empty()) << address;
        EXPECT_LE(shape->GetWidth(), 5) << address;
        EXPECT_LE(shape->GetHeight(), 5) << address;
        for (const auto& other : shapes) {
            // The flags alone do not identify a shape: a full 1 x 4 and a full 2 x 2 both store
            // four true values. With equal widths, equal lists also mean equal heights.
            bool same = other->GetWidth() == shape->GetWidth() &&
                        other->BlockShape._shape == shape->BlockShape._shape;
            EXPECT_FALSE(same) << address << " repeats a shape";
        }
        shapes.push_back(shape);
    }
    // A trio needs three distinct shapes. This also fails if the address filter matches nothing
    // and the loop checks no shape at all.
    EXPECT_GE(shapes.size(), 3u);
}

TEST(ShapeDataTest, AMalformedShapeIsRejected) {
    // A 2 x 2 shape needs four flags, and three are given.
    nlohmann::json json = {{"BlockShape", {{"_width", 2}, {"_height", 2}, {"_shape", {true, false, true}}}}};
    EXPECT_THROW(ShapeData::FromJson(json), std::exception);
}

// Cell centres through a moved and scaled board frame.
TEST(GameHelperBoardTest, MapsWorldPointsToCellsInTheBoardFrame) {
    engine::World world;
    engine::GameObject* root = engine::GameObject::Create("Board");
    root->GetTransform()->SetPosition({1, 2, 0});
    root->GetTransform()->SetLocalScale({2, 2, 1});
    const float c = GameHelper::DefaultCellSize;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            engine::Vector3 centre =
                root->GetTransform()->TransformPoint(GameHelper::GridToLocal(x, y, c, 8, 8));
            // Both start at a value no cell has, so outputs left unwritten would show up.
            int ox = -9, oy = -9;
            ASSERT_TRUE(GameHelper::WorldToGrid(centre + engine::Vector3{0.9f, -0.9f, 0},
                                                root->GetTransform(), c, 8, 8, ox,
                                                oy));  // 0.9 world = 0.38 cell off the centre
            EXPECT_EQ(ox, x);
            EXPECT_EQ(oy, y);
        }
    int ox = 0, oy = 0;
    // The board reaches 4 cells from its centre at x = 1, which is 8 * c in world units at scale
    // 2. The point lies 0.1 beyond that right edge.
    EXPECT_FALSE(GameHelper::WorldToGrid({1 + 8 * c + 0.1f, 2, 0}, root->GetTransform(), c, 8, 8, ox, oy));
    // The frame's origin is the middle of the board, so the centre of cell 0 lies 3.5 cells to the
    // left of it and below it.
    EXPECT_EQ(GameHelper::GridToLocal(0, 0, c, 8, 8), (engine::Vector3{c / 2 - 4 * c, c / 2 - 4 * c, 0}));
}

// With a cell side of 1 the borders are exact: a half goes to the even neighbour.
TEST(GameHelperBoardTest, AnExactBorderGoesToTheEvenCell) {
    engine::World world;
    engine::GameObject* root = engine::GameObject::Create("Board");
    // fx and fy are in cells, with whole numbers at cell centres. A rejected point must set both
    // outputs to -1, even when one axis alone is out of range, as in (0, 8).
    struct Case {
        float fx, fy;
        bool ok;
        int x, y;
    };
    // 2.5 goes down to 2 and 3.5 up to 4. At the rim, -0.5 still lands in cell 0, but 7.5 goes to
    // 8 and is off the board.
    const Case cases[] = {
        {0.5f, 0, true, 0, 0},    {1.5f, 0, true, 2, 0},     {2.5f, 3, true, 2, 3},
        {3.5f, 0, true, 4, 0},    {-0.5f, 0, true, 0, 0},    {-0.75f, 0, false, -1, -1},
        {6.5f, 6.5f, true, 6, 6}, {7.5f, 0, false, -1, -1},  {0, 8, false, -1, -1},
        {1e9f, 0, false, -1, -1}, {0, -1e9f, false, -1, -1},
    };
    for (const Case& k : cases) {
        int x = 99, y = 99;
        // Turns cell units into board units: fx = 0 becomes -3.5, the centre of the leftmost
        // column.
        engine::Vector3 point{k.fx + 0.5f - 4, k.fy + 0.5f - 4, 0};
        bool ok = GameHelper::WorldToGrid(point, root->GetTransform(), 1, 8, 8, x, y);
        EXPECT_EQ(ok, k.ok) << k.fx << "," << k.fy;
        EXPECT_EQ(x, k.x) << k.fx << "," << k.fy;
        EXPECT_EQ(y, k.y) << k.fx << "," << k.fy;
    }
}

TEST(GameHelperBoardTest, WithoutAFrameEveryMappingFailsWithAWarning) {
    auto log = std::make_shared<engine::CaptureSink>();
    engine::Log::AddSink(log);
    int x = 5, y = 5;
    EXPECT_FALSE(GameHelper::WorldToGrid({0, 0, 0}, nullptr, 1.18f, 8, 8, x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    EXPECT_TRUE(log->Contains("[GridRenderer] root not assigned"));
    // The sink list is global, so the sink is taken out again. The checks above are EXPECTs, which
    // carry on after a failure, so this line is still reached.
    engine::Log::RemoveSink(log);
}

TEST(GameHelperBoardTest, APieceFitsOnlyOnEmptyCellsInsideTheBoard) {
    DataGrid grid(8, 8);
    Fill(grid, {"........",  //
                "........",  //
                "........",  //
                "........",  //
                "........",  //
                "........",  //
                ".#......",  //
                "........"});
    auto l = Shape({"#.", "##"});                             // (0,0), (1,0), (0,1)
    EXPECT_TRUE(GameHelper::CanPlaceShape(*l, grid, 0, 0));   // (0,1) free, (1,1) untouched
    EXPECT_FALSE(GameHelper::CanPlaceShape(*l, grid, 1, 0));  // its (0,1) is the block at (1,1)
    EXPECT_FALSE(GameHelper::CanPlaceShape(*l, grid, 0, 1));  // its (1,0) is the block at (1,1)
    EXPECT_FALSE(GameHelper::CanPlaceShape(*l, grid, 7, 0));  // sticks out on the right
    EXPECT_FALSE(GameHelper::CanPlaceShape(*l, grid, 0, 7));  // sticks out at the top
    EXPECT_FALSE(GameHelper::CanPlaceShape(*l, grid, -1, 0));
    EXPECT_TRUE(GameHelper::HasAnyValidPlacement(*l, grid));

    Fill(grid, {"#.#.#.#.",  //
                ".#.#.#.#",  //
                "#.#.#.#.",  //
                ".#.#.#.#",  //
                "#.#.#.#.",  //
                ".#.#.#.#",  //
                "#.#.#.#.",  //
                ".#.#.#.#"});
    // Neighbouring cells of a checkerboard differ, so a pair always meets a block, though half the
    // board is free.
    EXPECT_FALSE(GameHelper::HasAnyValidPlacement(*Shape({"##"}), grid));
    EXPECT_TRUE(GameHelper::HasAnyValidPlacement(*Shape({"#"}), grid));
}

}  // namespace
