/*
 * Exercises a row of background strips that scrolls and moves each strip that has left the view to
 * the other end. MakeLooper builds the strips under a canvas-sized root, and the first stepped
 * frame runs Start, which lays them out, so tests set the looper's options between the two. They
 * then step frames and compare list order and positions. Exact comparison works because a step of
 * 1/64 s and the 3.125 units it moves have no rounding error in binary floating point.
 */
#include "ui/Common/BackgroundLooper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/Common/UiCommonFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

class BackgroundLooperTest : public uitest::UiCommonFixture {
protected:
    // A canvas-sized root holding `count` strips of `stripSize`, each at y (or x) 37.
    BackgroundLooper* MakeLooper(int count, Vector2 stripSize, bool withCanvas = true,
                                 Vector2 canvasSize = {1080, 1920}) {
        BackgroundLooper* looper = nullptr;
        Build([&] {
            GameObject* root = CreateUi("Lobby");
            if (withCanvas) root->AddComponent<engine::Canvas>();
            RectOf(root)->SetSizeDelta(canvasSize);
            GameObject* holder = CreateUi("Background", root->GetTransform());
            looper = holder->AddComponent<BackgroundLooper>();
            for (int i = 0; i < count; ++i) {
                RectTransform* strip =
                    RectOf(CreateUi("Strip" + std::to_string(i + 1), holder->GetTransform()));
                strip->SetSizeDelta(stripSize);
                // Both coordinates start at 37 so that a test can tell them apart later: the
                // layout overwrites the one along the scroll direction, and the other has to stay
                // 37.
                strip->SetAnchoredPosition({37, 37});
                looper->backgrounds.emplace_back(strip);
                strips.push_back(strip);
            }
        });
        return looper;
    }
    std::vector<std::string> Order(BackgroundLooper* looper) const {
        std::vector<std::string> names;
        for (auto& strip : looper->backgrounds) names.push_back(strip->GetGameObject()->GetName());
        return names;
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (RectTransform* strip : strips) xs.push_back(strip->AnchoredPosition().x);
        return xs;
    }
    std::vector<float> Ys() const {
        std::vector<float> ys;
        for (RectTransform* strip : strips) ys.push_back(strip->AnchoredPosition().y);
        return ys;
    }
    // The strips in list order lie end to end, `length` apart, the first within (-length, 0].
    static void ExpectContiguousRow(BackgroundLooper* looper, bool horizontal, float length) {
        float first = 0;
        for (size_t i = 0; i < looper->backgrounds.size(); ++i) {
            const Vector2 p = looper->backgrounds[i]->AnchoredPosition();
            const float axis = horizontal ? p.x : p.y;
            if (i == 0) {
                first = axis;
                // A strip at -length is completely out and must already have moved to the other
                // end, so this bound is exclusive. Zero is allowed: the first strip stands there
                // right after the layout or a wrap.
                EXPECT_GT(first, -length);
                EXPECT_LE(first, 0);
            } else {
                // With a length of 1000 and the first strip at -200, the next two must stand at
                // 800 and 1800.
                EXPECT_FLOAT_EQ(axis, first + static_cast<float>(i) * length) << "strip " << i;
            }
            EXPECT_EQ(horizontal ? p.y : p.x, 37) << "the other coordinate moved";
        }
    }

    // Raw pointers in creation order, which wrapping does not change, while looper->backgrounds is
    // reordered. Xs() and Ys() read this list, so index 0 is Strip1 even when it is last in the
    // row.
    std::vector<RectTransform*> strips;
};

TEST_F(BackgroundLooperTest, FirstStripMovesBehindTheLastAfterFiveSeconds) {
    BackgroundLooper* looper = MakeLooper(3, {1000, 1920});
    StepFrames(1, uitest::kDt);  // Start lays the row out, then the first Update moves it
    EXPECT_EQ(looper->BgWidth(), 1000);
    EXPECT_EQ(Xs(), (std::vector<float>{-3.125f, 996.875f, 1996.875f}));

    StepFrames(318, uitest::kDt);  // 319 x 3.125 = 996.875: not yet out
    EXPECT_EQ(Order(looper), (std::vector<std::string>{"Strip1", "Strip2", "Strip3"}));

    StepFrames(1, uitest::kDt);  // 5 s: the first strip reached -1000
    EXPECT_EQ(Order(looper), (std::vector<std::string>{"Strip2", "Strip3", "Strip1"}));
    // Strip1 went from -1000 to 2000, one width beyond Strip3 at 1000.
    EXPECT_EQ(Xs(), (std::vector<float>{2000, 0, 1000}));
    EXPECT_EQ(Ys(), (std::vector<float>{37, 37, 37}));
}

TEST_F(BackgroundLooperTest, FitsStripsToTheCanvasHeightAndSpacesThemByTheScaledWidth) {
    BackgroundLooper* looper = MakeLooper(3, {500, 1200}, true, {1080, 2400});
    // Zero speed keeps the first Update from moving the row, so the bare layout can be checked.
    looper->speed = 0;
    StepFrames(1, uitest::kDt);
    // The canvas height 2400 over the strip height 1200 gives a scale of 2, which makes the 500
    // wide strip span 1000.
    for (RectTransform* strip : strips) EXPECT_EQ(strip->LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(looper->BgWidth(), 1000);
    EXPECT_EQ(Xs(), (std::vector<float>{0, 1000, 2000}));
    EXPECT_EQ(Ys(), (std::vector<float>{37, 37, 37}));
}

TEST_F(BackgroundLooperTest, ScrollsOnScaledTime) {
    BackgroundLooper* looper = MakeLooper(2, {1000, 1920});
    engine::Time::SetTimeScale(0);
    // Start still runs at time scale 0: the row is laid out at 0 and 1000 and then stands still.
    StepFrames(10, uitest::kDt);
    EXPECT_EQ(Xs(), (std::vector<float>{0, 1000}));
    engine::Time::SetTimeScale(0.5f);
    StepFrames(64, uitest::kDt);
    // 64 frames at half speed are 0.5 s of scaled time, which at 200 units a second is 100 units.
    EXPECT_EQ(Xs(), (std::vector<float>{-100, 900}));
    EXPECT_EQ(looper->backgrounds.size(), 2u);
}

struct DirectionCase {
    bool horizontal;
    bool toLeft;
};

class BackgroundLooperDirectionTest : public BackgroundLooperTest,
                                      public ::testing::WithParamInterface<DirectionCase> {};

// Over many wraps, in every direction, the row stays whole and keeps covering the view's low end.
TEST_P(BackgroundLooperDirectionTest, RowStaysContiguousOverManyWraps) {
    const DirectionCase& c = GetParam();
    BackgroundLooper* looper = MakeLooper(3, c.horizontal ? Vector2{1000, 1920} : Vector2{1080, 800});
    looper->scrollHorizontal = c.horizontal;
    looper->scrollToLeft = c.toLeft;
    // With the fit on, a strip 800 high would be scaled by 1920 / 800 = 2.4, and the vertical
    // length would no longer be 800.
    looper->fitToScreenHeight = false;
    const float length = c.horizontal ? 1000 : 800;
    // 30 s at 200 units a second is 6000 units: six lengths of 1000 or seven and a half of 800.
    for (int second = 0; second < 30; ++second) {
        StepSeconds(1, uitest::kDt);
        ExpectContiguousRow(looper, c.horizontal, length);
    }
    EXPECT_EQ(looper->BgWidth(), length);
}

INSTANTIATE_TEST_SUITE_P(Directions, BackgroundLooperDirectionTest,
                         ::testing::Values(DirectionCase{true, true}, DirectionCase{true, false},
                                           DirectionCase{false, true}, DirectionCase{false, false}));

TEST_F(BackgroundLooperTest, WithoutCanvasTheFitIsSkippedWithAnErrorAndTheRowStillScrolls) {
    BackgroundLooper* looper = MakeLooper(2, {1000, 1920}, false);
    StepFrames(64, uitest::kDt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "is not under a canvas"));
    EXPECT_EQ(strips[0]->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(Xs(), (std::vector<float>{-200, 800}));
    EXPECT_EQ(looper->backgrounds.size(), 2u);
}

TEST_F(BackgroundLooperTest, NoStripsIsLoggedAndHarmless) {
    MakeLooper(0, {1000, 1920});
    StepFrames(4, uitest::kDt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "BackgroundLooper: no background strips"));
}

TEST_F(BackgroundLooperTest, ADestroyedStripLeavesTheRestScrolling) {
    BackgroundLooper* looper = MakeLooper(3, {1000, 1920});
    StepFrames(1, uitest::kDt);
    engine::Destroy(strips[1]->GetGameObject());
    // 401 frames cover about 1253 units, more than one strip length, so the two remaining strips
    // also get through a wrap. The destroyed strip is still in the fixture's strips, so Xs() and
    // Ys() must not be called here.
    StepFrames(400, uitest::kDt);
    EXPECT_EQ(looper->backgrounds.size(), 2u);
}

}  // namespace
