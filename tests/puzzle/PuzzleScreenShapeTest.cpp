#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "PuzzleTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzle/Block/BlockSpawner.h"
#include "puzzle/Block/BlockView.h"
#include "puzzle/Tray/TrayCollider.h"

using namespace puzzle_tests;

namespace {

struct ScreenShape {
    const char* name;
    int width, height;
};

// The tall phone, the reference and the tablet shape.
const ScreenShape kShapes[] = {{"9x16", 540, 960}, {"9x19_5", 540, 1170}, {"3x4", 720, 960}};

class ScreenShapeFixture : public PuzzleSceneFixture, public testing::WithParamInterface<ScreenShape> {
protected:
    ScreenShapeFixture(int width, int height) : PuzzleSceneFixture(width, height) {}

    // The board cells under the blocks of a piece as it is drawn now; false when a block is off the board.
    bool DrawnCells(Tray* tray, std::set<std::pair<int, int>>& cells) const {
        cells.clear();
        for (const auto& ref : tray->spawned) {
            BlockView* view = ref.Get();
            int x = -1, y = -1;
            if (!view ||
                !GameHelper::WorldToGrid(view->GetTransform()->Position(), preview->previewRoot.Get(),
                                         GameHelper::DefaultCellSize, 8, 8, x, y))
                return false;
            cells.insert({x, y});
        }
        return true;
    }
    static std::set<std::pair<int, int>> OccupiedCells(const DataGrid& board) {
        std::set<std::pair<int, int>> cells;
        for (int x = 0; x < board.Width; ++x)
            for (int y = 0; y < board.Height; ++y)
                if (board.Cells[x][y]) cells.insert({x, y});
        return cells;
    }
    // The world corners of a tray's pick-up box.
    static std::pair<engine::Vector3, engine::Vector3> Box(Tray* tray) {
        TrayCollider* c = tray->GetGameObject()->GetComponent<TrayCollider>();
        engine::Transform* t = tray->GetTransform();
        engine::Vector3 lo = t->TransformPoint({c->offset.x - c->size.x / 2, c->offset.y - c->size.y / 2, 0});
        engine::Vector3 hi = t->TransformPoint({c->offset.x + c->size.x / 2, c->offset.y + c->size.y / 2, 0});
        return {lo, hi};
    }

    // A dropped piece lands on the cells the player sees it over, wherever within a cell it is let go
    // (the piece is drawn at the board's scale while dragged).
    void ExpectDropsLandWhereDrawn() {
        EXPECT_NEAR(GameHelper::ScaleBoard(), engine::Screen::Width() / engine::Screen::Height() / 0.5625f,
                    1e-4f);
        const float cell = GameHelper::DefaultCellSize * trays[0]->scaleBoard;  // a board cell in world units
        int drops = 0;
        for (float shift : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
            SCOPED_TRACE("shift " + std::to_string(shift) + " of a cell");
            Deal({Model(Shape({"#####", "#####"})), Model(Shape({"#"})), Model(Shape({"#"}))});
            engine::Vector3 target = DropPointFor(0, 1, 2);
            target.x += shift * cell;
            target.y += shift * cell;
            PointerDown(TrayPosition(0));
            PointerMove(target);
            std::set<std::pair<int, int>> drawn;
            ASSERT_TRUE(DrawnCells(trays[0], drawn));
            ASSERT_EQ(drawn.size(), 10u);
            PointerUp(target);
            EXPECT_EQ(OccupiedCells(*grid->dataGrid), drawn);
            EXPECT_EQ(trays[0]->GetCurrentModel(), nullptr) << "placed";
            drops += trays[0]->GetCurrentModel() ? 0 : 1;
            grid->Init();  // an empty board for the next drop
            StepFrames(1);
        }
        EXPECT_EQ(drops, 5);
        EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
    }

    // The trays' pick-up boxes never overlap and stay on screen, so a press picks the tray it is on.
    void ExpectTrayBoxesApart() {
        StepFrames(20);
        for (size_t i = 0; i + 1 < trays.size(); ++i) {
            auto [lo, hi] = Box(trays[i]);
            auto [nextLo, nextHi] = Box(trays[i + 1]);
            EXPECT_LT(hi.x, nextLo.x) << "trays " << i << " and " << i + 1;
        }
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("tray " + std::to_string(i));
            auto [lo, hi] = Box(trays[i]);
            // Just inside the edge towards the next tray (or the previous one, for the last).
            const float x = i < 2 ? hi.x - 0.05f : lo.x + 0.05f;
            engine::Vector3 edge{x, TrayPosition(i).y, 0};
            EXPECT_EQ(TrayCollider::OverlapPoint(edge),
                      trays[i]->GetGameObject()->GetComponent<TrayCollider>());
            const float visibleHalfWidth =
                camera->orthographicSize * engine::Screen::Width() / engine::Screen::Height();
            EXPECT_GE(lo.x, -visibleHalfWidth);
            EXPECT_LE(hi.x, visibleHalfWidth);
        }
    }
};

// The puzzle started at each shape.
class PuzzleScreenShapeTest : public ScreenShapeFixture {
protected:
    PuzzleScreenShapeTest() : ScreenShapeFixture(GetParam().width, GetParam().height) {}
};

TEST_P(PuzzleScreenShapeTest, ADroppedPieceLandsWhereItIsDrawn) {
    ExpectDropsLandWhereDrawn();
}

TEST_P(PuzzleScreenShapeTest, TrayBoxesNeverOverlapAndAPressPicksTheTrayUnderIt) {
    ExpectTrayBoxesApart();
}

// The world rectangle a sprite covers: {lowest corner, highest corner}.
std::pair<engine::Vector3, engine::Vector3> Drawn(engine::SpriteRenderer* sprite) {
    const engine::Rect r = sprite->LocalBounds();
    engine::Transform* t = sprite->GetTransform();
    const engine::Vector3 a = t->TransformPoint({r.x, r.y, 0});
    const engine::Vector3 b = t->TransformPoint({r.x + r.width, r.y + r.height, 0});
    return {{std::min(a.x, b.x), std::min(a.y, b.y), 0}, {std::max(a.x, b.x), std::max(a.y, b.y), 0}};
}

// Every shape of the pool, resting in a tray, is drawn inside the tray's slot, the five-long bars too.
TEST_P(PuzzleScreenShapeTest, EveryShapeRestsInsideItsTraysBox) {
    BlockSpawner* spawner = trayManager->spawner.Get();
    ASSERT_NE(spawner, nullptr);
    ASSERT_FALSE(spawner->shapePool.empty());
    for (const auto& shape : spawner->shapePool) {
        SCOPED_TRACE(std::to_string(shape->GetWidth()) + " x " + std::to_string(shape->GetHeight()));
        auto piece = std::make_shared<ShapeData>(*shape);
        Deal({Model(piece), Model(piece), Model(piece)});
        for (Tray* tray : trays) {
            auto* slot = tray->slot->GetGameObject()->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(slot, nullptr);
            const auto [lo, hi] = Drawn(slot);
            ASSERT_FALSE(tray->spawned.empty());
            for (const auto& ref : tray->spawned) {
                BlockView* view = ref.Get();
                ASSERT_NE(view, nullptr);
                const auto [blockLo, blockHi] = Drawn(view->sr.Get());
                EXPECT_GE(blockLo.x, lo.x - 1e-4f);
                EXPECT_GE(blockLo.y, lo.y - 1e-4f);
                EXPECT_LE(blockHi.x, hi.x + 1e-4f);
                EXPECT_LE(blockHi.y, hi.y + 1e-4f);
            }
        }
    }
}

// The puzzle started on a 9:16 window that is then resized to each shape: on the next frame it is laid out
// as if started at that shape.
class PuzzleResizedWindowTest : public ScreenShapeFixture {
protected:
    PuzzleResizedWindowTest() : ScreenShapeFixture(540, 960) {
        StepFrames(20);
        engine::Screen::SetOutputSize(GetParam().width, GetParam().height);
        StepFrames(1);
    }
};

TEST_P(PuzzleResizedWindowTest, TheBoardTheBackgroundAndTheTraysFollowTheNewShape) {
    const float s = GameHelper::ScaleBoard();
    EXPECT_FLOAT_EQ(renderer->objBoard->GetTransform()->LocalScale().x, s);
    const float W = 2 * camera->orthographicSize * engine::Screen::Width() / engine::Screen::Height();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("tray " + std::to_string(i));
        EXPECT_NEAR(TrayPosition(i).x, -0.3f * W + 0.3f * W * static_cast<float>(i), 1e-4f);
        EXPECT_FLOAT_EQ(trays[i]->scaleBoard, s);
        EXPECT_FLOAT_EQ(trays[i]->container->LocalScale().x, trays[i]->pieceFit * s) << "the resting piece";
    }
    // The background covers the visible world.
    engine::SpriteRenderer* background = renderer->sr.Get();
    engine::Rect bounds = background->LocalBounds();
    engine::Vector3 scale = background->GetTransform()->LossyScale();
    EXPECT_GE(bounds.width * scale.x + 1e-3f, W);
    EXPECT_GE(bounds.height * scale.y + 1e-3f, 2 * camera->orthographicSize);
    ExpectTrayBoxesApart();
    ExpectDropsLandWhereDrawn();
}

// A piece held while the window changes shape is drawn at the new board scale and still lands where drawn.
TEST_P(PuzzleResizedWindowTest, APieceHeldThroughAResizeLandsWhereItIsDrawn) {
    engine::Screen::SetOutputSize(540, 960);
    StepFrames(1);
    Deal({Model(Shape({"###", "#.."})), Model(Shape({"#"})), Model(Shape({"#"}))});
    PointerDown(TrayPosition(0));
    engine::Screen::SetOutputSize(GetParam().width, GetParam().height);
    StepFrames(1);
    EXPECT_FLOAT_EQ(trays[0]->container->LocalScale().x, GameHelper::ScaleBoard());
    engine::Vector3 target = DropPointFor(0, 4, 4);
    PointerMove(target);
    std::set<std::pair<int, int>> drawn;
    ASSERT_TRUE(DrawnCells(trays[0], drawn));
    PointerUp(target);
    EXPECT_EQ(OccupiedCells(*grid->dataGrid), drawn);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PuzzleScreenShapeTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ScreenShape>& p) { return p.param.name; });
INSTANTIATE_TEST_SUITE_P(Shapes, PuzzleResizedWindowTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ScreenShape>& p) { return p.param.name; });

}  // namespace
