#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PuzzleTestSupport.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/RenderTestSupport.h"
#include "puzzle/Block/BlockView.h"
#include "support/TempDir.h"

using namespace puzzle_tests;
using engine::Rgba8;

namespace {

// The puzzle scene drawn headless on the software renderer; the frames are also saved as
// puzzle_scene.png, puzzle_scene_drag.png and puzzle_scene_lose.png (to $FISHING_SHOT_DIR when set, so they
// can be looked at).
class PuzzleSceneRenderTest : public engine::rendertest::RenderFixture {
protected:
    PuzzleSceneRenderTest() {
        EventBus::ClearAll();
        world().Scenes().RegisterScene("Puzzle", BuildPuzzleScene);
        world().Scenes().LoadScene("Puzzle");
        StepSeconds(0.5);
        game = engine::GameObject::Find("GameManager")->GetComponent<GameManager>();
    }
    ~PuzzleSceneRenderTest() override { EventBus::ClearAll(); }

    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static int Brightness(Rgba8 p) { return (p.r + p.g + p.b) / 3; }
    std::string ShotPath(const std::string& name) const {
        const char* shotDir = std::getenv("FISHING_SHOT_DIR");
        return ((shotDir && *shotDir ? std::filesystem::path(shotDir) : dir.Path()) / name).string();
    }

    testing_support::TempDir dir;
    GameManager* game = nullptr;
};

TEST_F(PuzzleSceneRenderTest, ShowsABrightBoardOverThreeTrays) {
    GridController* grid = game->grid.Get();
    grid->PlaceShape(*Shape({"###", "#.."}), BlockColor::Orange, 0, 0);
    grid->PlaceShape(*Shape({"##", "##"}), BlockColor::Green, 5, 6);
    StepFrames(1);

    std::string path = ShotPath("puzzle_scene.png");
    engine::ScreenCapture::CaptureScreenshot(path);
    engine::PixelBuffer frame = Frame();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));

    // The background is bright, the board's empty slots are a deep blue, placed blocks are coloured.
    Rgba8 corner = At(frame, {20, 1900});
    EXPECT_GT(Brightness(corner), 170) << engine::rendertest::Describe(corner);
    engine::Transform* frameRoot = grid->placementPreviewController->previewRoot.Get();
    auto cell = [&](int x, int y) {
        return ScreenOf(
            frameRoot->TransformPoint(GameHelper::GridToLocal(x, y, GameHelper::DefaultCellSize, 8, 8)));
    };
    Rgba8 empty = At(frame, cell(3, 3));
    EXPECT_GT(empty.b, empty.r + 40) << engine::rendertest::Describe(empty);
    Rgba8 orange = At(frame, cell(1, 1));
    EXPECT_GT(orange.r, 200) << engine::rendertest::Describe(orange);
    EXPECT_LT(orange.b, 120) << engine::rendertest::Describe(orange);
    Rgba8 green = At(frame, cell(6, 7));
    EXPECT_GT(green.g, green.r + 40) << engine::rendertest::Describe(green);

    // Each tray shows a piece: some pixel near its centre differs from the bright background.
    for (const auto& ref : game->trayManager->trays) {
        Tray* tray = ref.Get();
        engine::Vector2 centre = ScreenOf(tray->GetTransform()->Position());
        // The middle of the piece's first block: a saturated colour (or the darker grey).
        BlockView* view = tray->spawned.at(0).Get();
        Rgba8 p = At(frame, ScreenOf(view->GetTransform()->Position()));
        int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
        EXPECT_TRUE(spread > 60 || Brightness(p) < 190) << engine::rendertest::Describe(p);
        EXPECT_GT(centre.y, 0);
        EXPECT_LT(centre.y, 700);  // in the lower part of the portrait screen
    }
}

TEST_F(PuzzleSceneRenderTest, ShowsTheGhostAndTheLineItCompletesWhileAPieceIsDragged) {
    Tray* tray = game->trayManager->trays[0].Get();
    GridController* grid = game->grid.Get();
    // Row 4 lacks three cells; the bar of three fills them.
    Fill(*grid->dataGrid, {"........",  //
                           "........",  //
                           "........",  //
                           "##...###",  //
                           "........",  //
                           "........",  //
                           "........",  //
                           "........"});
    grid->gridRenderer->ApplySnapshot(grid->dataGrid->Cells);
    tray->Reload(nullptr, nullptr);
    tray->Reload(std::make_shared<BlockModel>(Shape({"###"}), BlockColor::Purple, 0), grid->dataGrid.get());
    StepSeconds(0.5);

    engine::Transform* frameRoot = grid->placementPreviewController->previewRoot.Get();
    engine::Vector3 target =
        frameRoot->TransformPoint(GameHelper::GridToLocal(2, 4, GameHelper::DefaultCellSize, 8, 8));
    engine::Vector2 off = tray->GetOffSetTray();
    engine::Vector2 press = ScreenOf(tray->GetTransform()->Position());
    // A little off the cell centre, so the ghost shows beside the dragged piece.
    engine::Vector2 drop = ScreenOf({target.x - off.x + 0.4f, target.y - off.y - 0.45f, 0});
    engine::Input::InjectPointerDown(press.x, press.y);
    StepFrames(1);
    engine::Input::InjectPointerMove(drop.x, drop.y);
    StepFrames(2);
    ASSERT_EQ(grid->placementPreviewController->spawned.size(), 3u + 8u);

    std::string path = ShotPath("puzzle_scene_drag.png");
    engine::ScreenCapture::CaptureScreenshot(path);
    engine::PixelBuffer frame = Frame();
    EXPECT_TRUE(std::filesystem::exists(path));
    // A cell of the predicted line away from the piece shows the piece's colour under its shine.
    auto cell = [&](int x, int y) {
        return ScreenOf(
            frameRoot->TransformPoint(GameHelper::GridToLocal(x, y, GameHelper::DefaultCellSize, 8, 8)));
    };
    Rgba8 line = At(frame, cell(7, 4));
    EXPECT_GT(line.r, line.g + 25) << engine::rendertest::Describe(line);  // purple
    EXPECT_GT(line.b, line.g + 25) << engine::rendertest::Describe(line);

    engine::Input::InjectPointerUp(drop.x, drop.y);
    StepFrames(1);
    EXPECT_EQ(Occupied(*grid->dataGrid), 0);  // placed, and the row cleared
}

TEST_F(PuzzleSceneRenderTest, ALostGameShowsTheReplayPopupOverTheBoard) {
    GridController* grid = game->grid.Get();
    Fill(*grid->dataGrid, {"##.###.#",  //
                           "#.###.##",  //
                           ".###.###",  //
                           "###.###.",  //
                           "##.###.#",  //
                           "#.###.##",  //
                           ".###.###",  //
                           "###.###."});
    auto square = Shape({"###", "###", "###"});
    for (const auto& ref : game->trayManager->trays) {
        Tray* tray = ref.Get();
        tray->Reload(nullptr, nullptr);
        tray->Reload(std::make_shared<BlockModel>(square, BlockColor::Blue, 0), grid->dataGrid.get());
    }
    game->trayManager->currentTrio = {game->trayManager->trays[0]->GetCurrentModel()};
    grid->PlaceShape(*Shape({"#"}), BlockColor::Yellow, 3, 0);
    StepSeconds(1);

    std::string path = ShotPath("puzzle_scene_lose.png");
    engine::ScreenCapture::CaptureScreenshot(path);
    engine::PixelBuffer frame = Frame();
    EXPECT_TRUE(std::filesystem::exists(path));
    Rgba8 middle = At(frame, {540, 960});  // the green replay button
    EXPECT_GT(middle.g, middle.r + 40) << engine::rendertest::Describe(middle);
}

}  // namespace
