/*
 * Checks that block views follow the board's cells: their sprite, position, alpha and sorting
 * order, and their return to a pool. Tests change the board through PlaceShape, which leads to a
 * redraw by itself, or write cells directly and then call ApplySnapshot. Results are read from the
 * placed table for resting blocks, from the block root's active children when clear effects count
 * too, and from the preview's spawned list. A second fixture loads the scene at 3:4, and the last
 * test builds a single view by hand without the scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "PuzzleTestSupport.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzle/Block/BlockView.h"

using namespace puzzle_tests;

namespace {

class BoardViewTest : public PuzzleSceneFixture {
protected:
    // Live views under the board's block root, effect views included.
    std::vector<BlockView*> BoardViews() const {
        // A child counts when it has a BlockView and its own object is switched on, so a view that
        // was given back and deactivated is left out even if it is still parented here.
        std::vector<BlockView*> views;
        for (engine::Transform* child : renderer->root->Children()) {
            auto* view = child->GetGameObject()->GetComponent<BlockView>();
            if (view && child->GetGameObject()->ActiveSelf()) views.push_back(view);
        }
        return views;
    }
    // Counts the cells that hold a view at rest. Effect views are not in placed, so after a clear
    // this can be 0 while BoardViews still returns 15.
    int PlacedCount() const {
        int n = 0;
        for (const auto& column : renderer->placed)
            for (const auto& ref : column) n += ref ? 1 : 0;
        return n;
    }
};

TEST_F(BoardViewTest, TheBoardIsDrawnFromItsDataAndOnlyChangedCellsChangeViews) {
    grid->PlaceShape(*Shape({"##"}), BlockColor::Orange, 0, 0);
    ASSERT_EQ(PlacedCount(), 2);
    BlockView* kept = renderer->placed[0][0].Get();
    EXPECT_EQ(kept->sr->sprite, kept->ColorFor(BlockColor::Orange));
    EXPECT_EQ(kept->GetTransform()->LocalPosition(),
              GameHelper::GridToLocal(0, 0, GameHelper::DefaultCellSize, 8, 8));
    EXPECT_EQ(kept->sr->sortingOrder, 0);
    EXPECT_FLOAT_EQ(renderer->cellSize, 1.18f);

    // These writes bypass PlaceShape, so the explicit ApplySnapshot call carries them to the
    // views. One cell changes colour and the other empties, which takes the count from 2 to 1.
    grid->dataGrid->Cells[0][0] = BlockCell{BlockColor::Purple};
    grid->dataGrid->Cells[1][0].reset();
    renderer->ApplySnapshot(grid->dataGrid->Cells);
    EXPECT_EQ(renderer->placed[0][0].Get(), kept);  // recoloured in place
    EXPECT_EQ(kept->sr->sprite, kept->ColorFor(BlockColor::Purple));
    EXPECT_EQ(PlacedCount(), 1);
}

TEST_F(BoardViewTest, ARowAndAColumnClearedTogetherPlayFifteenEffectsInThePiecesColour) {
    // Fill lists the top row first, so the fifth string is row 3. Row 3 and column 3 hold seven
    // blocks each and both lack (3,3), which makes the 14 counted below.
    Fill(*grid->dataGrid, {"...#....",  //
                           "...#....",  //
                           "...#....",  //
                           "...#....",  //
                           "###.####",  //
                           "...#....",  //
                           "...#....",  //
                           "...#...."});
    renderer->ApplySnapshot(grid->dataGrid->Cells);
    ASSERT_EQ(PlacedCount(), 14);
    // The single block completes both lines at once: 8 + 8 cells less the shared (3,3) gives 15
    // effects.
    grid->PlaceShape(*Shape({"#"}), BlockColor::Yellow, 3, 3);
    EXPECT_EQ(PlacedCount(), 0);
    std::vector<BlockView*> effects = BoardViews();
    ASSERT_EQ(effects.size(), 15u);
    // Two effects on one cell would share a position and collapse in the set, so 15 distinct
    // places prove the crossing is not played twice.
    std::set<std::pair<float, float>> places;
    for (BlockView* view : effects) {
        EXPECT_EQ(view->sr->sprite, view->ColorFor(BlockColor::Yellow));
        EXPECT_TRUE(view->srShine->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(view->particleSystemClear->GetGameObject()->ActiveSelf());
        places.insert({view->GetTransform()->LocalPosition().x, view->GetTransform()->LocalPosition().y});
    }
    EXPECT_EQ(places.size(), 15u);  // the shared cell once

    // Just over half of the 0.7 s effect has passed here, so the alpha must lie strictly between
    // its ends. The second step reaches 0.75 s, past the end.
    StepSeconds(0.375);
    float a = effects[0]->sr->color.a;
    EXPECT_GT(a, 0.0f);
    EXPECT_LT(a, 1.0f);
    EXPECT_FLOAT_EQ(effects[0]->srShine->color.a, a);
    StepSeconds(0.375);
    EXPECT_TRUE(BoardViews().empty());  // back in the pool after 0.7 s
}

TEST_F(BoardViewTest, ThePreviewShowsTheGhostAndTheLinesItWouldComplete) {
    Fill(*grid->dataGrid, {"........",  //
                           "........",  //
                           "........",  //
                           "........",  //
                           "........",  //
                           "........",  //
                           "........",  //
                           "######.."});
    auto bar = Shape({"##"});
    // The bar would fill (6,0) and (7,0), the two gaps of row 0; the result tells ShowPreview
    // which line to light up.
    DataClear clear = grid->CheckClear(*bar, BlockColor::Cyan, 6, 0);
    preview->ShowPreview(*bar, clear, 6, 0, BlockColor::Cyan);
    ASSERT_EQ(preview->spawned.size(), 10u);  // two ghost cells, then the eight of row 0
    for (size_t i = 0; i < preview->spawned.size(); ++i) {
        BlockView* view = preview->spawned[i].Get();
        EXPECT_EQ(view->sr->sortingOrder, 5);
        EXPECT_EQ(view->srShine->sortingOrder, 6);
        EXPECT_EQ(view->sr->sprite, view->ColorFor(BlockColor::Cyan));
        // The ghost cells are spawned first, so the index tells the two kinds apart: translucent
        // without shine for the piece, opaque with shine for the line.
        if (i < 2) {
            EXPECT_FLOAT_EQ(view->sr->color.a, 0.6f);
            EXPECT_FALSE(view->srShine->GetGameObject()->ActiveSelf());
        } else {
            EXPECT_FLOAT_EQ(view->sr->color.a, 1.0f);
            EXPECT_TRUE(view->srShine->GetGameObject()->ActiveSelf());
        }
    }
    preview->ClearPreview();
    EXPECT_TRUE(preview->spawned.empty());
}

TEST_F(BoardViewTest, ANewGameGivesEveryViewBackBeforeTheFirstBoardIsDrawn) {
    grid->PlaceShape(*Shape({"###"}), BlockColor::Red, 0, 5);
    auto bar = Shape({"##"});
    preview->ShowPreview(*bar, grid->CheckClear(*bar, BlockColor::Red, 0, 0), 0, 0, BlockColor::Red);
    ASSERT_EQ(PlacedCount(), 3);
    grid->Init();
    EXPECT_EQ(PlacedCount(), 0);
    EXPECT_TRUE(preview->spawned.empty());
    EXPECT_TRUE(BoardViews().empty());
    for (engine::Transform* child : preview->previewRoot->Children())
        EXPECT_FALSE(child->GetGameObject()->ActiveSelf());
}

TEST_F(BoardViewTest, AViewFromThePoolIsResetEachTime) {
    grid->PlaceShape(*Shape({"#"}), BlockColor::Red, 0, 0);
    BlockView* view = renderer->placed[0][0].Get();
    view->ActiveBrick(true);
    view->ActiveShine(true);
    view->SetAlpha(0.2f);
    grid->dataGrid->Cells[0][0].reset();
    renderer->ApplySnapshot(grid->dataGrid->Cells);
    // The pool hands out the copy it took back last.
    grid->PlaceShape(*Shape({"#"}), BlockColor::Red, 4, 4);
    BlockView* again = renderer->placed[4][4].Get();
    // Without this identity check the lines below could pass on a fresh view that was never
    // marked.
    EXPECT_EQ(again, view);
    EXPECT_FALSE(again->CheckIsBrick());
    EXPECT_FALSE(again->srShine->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(again->sr->color.a, 1.0f);
    EXPECT_FALSE(again->particleSystemClear->GetGameObject()->ActiveSelf());
}

// On a screen wider than 9:16 the board and the trays grow by the aspect over 9:16, and the background
// still covers the screen.
class WideScreenBoardTest : public testing_support::WorldFixture {
protected:
    WideScreenBoardTest() {
        EventBus::ClearAll();
        // Set before loading, so the scene is laid out at 3:4 from the start; the destructor
        // restores the shared screen size for later tests.
        engine::Screen::SetOutputSize(1080, 1440);  // 3:4
        world().Scenes().RegisterScene("Puzzle", BuildPuzzleScene);
        world().Scenes().LoadScene("Puzzle");
        StepFrames(2);
    }
    ~WideScreenBoardTest() override {
        engine::Screen::ResetToReference();
        EventBus::ClearAll();
    }
};

TEST_F(WideScreenBoardTest, TheBoardScalesWithTheAspectAndTheBackgroundCovers) {
    // 0.75 / 0.5625 is about 1.333, so the tray scale checked below is 0.6 * 1.333 = 0.8.
    const float expected = (1080.0f / 1440.0f) / 0.5625f;
    EXPECT_FLOAT_EQ(GameHelper::ScaleBoard(), expected);
    auto* game = engine::GameObject::Find("GameManager")->GetComponent<GameManager>();
    GridRenderer* renderer = game->grid->gridRenderer.Get();
    EXPECT_FLOAT_EQ(renderer->objBoard->GetTransform()->LocalScale().x, expected);
    Tray* tray = game->trayManager->trays[0].Get();
    EXPECT_FLOAT_EQ(tray->scaleTray, 0.6f * expected);
    EXPECT_FLOAT_EQ(tray->scaleBoard, expected);

    engine::Camera* camera = engine::Camera::Main();
    const float H = 2 * camera->orthographicSize;
    const float W = H * 1080.0f / 1440.0f;
    engine::SpriteRenderer* background = renderer->sr.Get();
    engine::Rect bounds = background->LocalBounds();
    engine::Vector3 scale = background->GetTransform()->LossyScale();
    EXPECT_GE(bounds.width * scale.x, W - 1e-4f);
    EXPECT_GE(bounds.height * scale.y, H - 1e-4f);
    // Covering alone would also accept a far too large picture, so at least one side must match
    // the screen closely.
    EXPECT_TRUE(bounds.width * scale.x <= W + 1e-3f ||
                bounds.height * scale.y <= H + 1e-3f);  // cropped one way
}

TEST(BlockViewTest, AlphasAreClampedAndOverlaysDrawAboveTheBlock) {
    engine::World world;
    EventBus::ClearAll();
    engine::GameObject* object = engine::GameObject::Create("Block");
    auto* block = object->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* shine = engine::GameObject::Create("Shine", object->GetTransform());
    engine::GameObject* brick = engine::GameObject::Create("Brick", object->GetTransform());
    // The view's own renderer is not assigned here, yet SetAlpha reaches block: the view finds the
    // SpriteRenderer on its object.
    auto* view = object->AddComponent<BlockView>();
    view->srShine = shine->AddComponent<engine::SpriteRenderer>();
    view->srBrick = brick->AddComponent<engine::SpriteRenderer>();
    block->color = {0.2f, 0.4f, 0.6f, 1};
    view->SetAlpha(2);
    EXPECT_EQ(block->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    view->SetAlpha(-1);
    EXPECT_EQ(block->color.a, 0);
    view->SetOrderLayer(10);
    EXPECT_EQ(block->sortingOrder, 10);
    EXPECT_EQ(view->srShine->sortingOrder, 11);
    EXPECT_EQ(view->srBrick->sortingOrder, 11);
    view->ActiveBrick(true);
    EXPECT_TRUE(view->CheckIsBrick());
    view->PlayVfxClear();  // without an effect: nothing
}

}  // namespace
