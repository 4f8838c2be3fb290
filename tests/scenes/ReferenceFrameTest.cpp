// Real frames of the game, drawn by the software renderer at 270 x 480, against reference pictures kept in
// tests/scenes/reference/: the lobby, the map popup, the fish shop and the main game on map 0. A frame
// passes when nearly every pixel is within a small distance of the reference (filtering differs a little
// at edges); a seam between tiles, a shifted sprite or a missing picture fails it.
//
// When the look changes on purpose, bless new references with
//   FISHING_BLESS_REFERENCES=1 ctest --test-dir build -R ReferenceFrame
// (or run build/test_scenes --gtest_filter='ReferenceFrame*' with the variable set), look at the PNG files
// and commit them. FISHING_FRAME_DIR, when set, keeps each frame drawn and a picture of its differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "support/GameSession.h"

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
// A pixel counts as different when a channel is off by more than this.
constexpr int kPixelTolerance = 24;
// At most this share of the pixels may differ (a seam across the screen is 0.2 % to 0.4 %).
constexpr double kDifferentShare = 0.001;

std::filesystem::path ReferenceDir() {
    return std::filesystem::path(FISHING_SOURCE_DIR) / "tests" / "scenes" / "reference";
}

bool Blessing() {
    const char* bless = std::getenv("FISHING_BLESS_REFERENCES");
    return bless && *bless && std::string(bless) != "0";
}

class ReferenceFrameTest : public ::testing::Test {
protected:
    // Compares the frame just drawn with reference `name`.png (or writes it when blessing).
    void Expect(const std::string& name) {
        SCOPED_TRACE(name);
        engine::PixelBuffer frame = session.Frame();
        ASSERT_EQ(frame.Width(), kWidth);
        ASSERT_EQ(frame.Height(), kHeight);
        const std::filesystem::path reference = ReferenceDir() / (name + ".png");
        const char* keep = std::getenv("FISHING_FRAME_DIR");
        if (keep) {
            std::filesystem::create_directories(keep);
            frame.SavePng((std::filesystem::path(keep) / (name + ".png")).string());
        }
        if (Blessing()) {
            std::filesystem::create_directories(ReferenceDir());
            ASSERT_TRUE(frame.SavePng(reference.string()));
            return;
        }
        const engine::PixelBuffer expected = engine::PixelBuffer::LoadPng(reference.string());
        ASSERT_FALSE(expected.Empty())
            << reference << " is missing: bless the references (see the top of this file)";
        ASSERT_EQ(expected.Width(), kWidth);
        ASSERT_EQ(expected.Height(), kHeight);
        // A pixel matches when the reference has a close colour at the same place or next to it: a copy
        // that samples its texture half a texel apart still matches, a seam or a shifted edge does not.
        auto close = [](engine::Rgba8 a, engine::Rgba8 b) {
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <=
                   kPixelTolerance;
        };
        engine::PixelBuffer diff(kWidth, kHeight);
        int different = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const engine::Rgba8 a = frame.At(x, y);
                bool matched = false;
                for (int dy = -1; dy <= 1 && !matched; ++dy)
                    for (int dx = -1; dx <= 1 && !matched; ++dx) {
                        const int rx = x + dx, ry = y + dy;
                        if (rx >= 0 && ry >= 0 && rx < kWidth && ry < kHeight)
                            matched = close(a, expected.At(rx, ry));
                    }
                different += matched ? 0 : 1;
                diff.At(x, y) = matched
                                    ? engine::Rgba8{uint8_t(a.r / 3), uint8_t(a.g / 3), uint8_t(a.b / 3), 255}
                                    : engine::Rgba8{255, 0, 0, 255};
            }
        if (keep) diff.SavePng((std::filesystem::path(keep) / (name + "-diff.png")).string());
        EXPECT_LE(different, static_cast<int>(kDifferentShare * kWidth * kHeight))
            << different << " pixels differ from " << reference;
    }

    testing_support::GameSession session{{.width = kWidth, .height = kHeight}};
};

TEST_F(ReferenceFrameTest, LobbyPopupsAndTheMainGameLookAsTheirReferences) {
    ASSERT_TRUE(session.Boot(0.1f));
    Expect("lobby");

    ASSERT_TRUE(session.OpenMapPopup());
    Expect("map-popup");
    session.CloseAllPopups();
    session.StepSeconds(1.0);

    ASSERT_TRUE(session.OpenPopup(TypePopup::PopupFishShop));
    Expect("fish-shop");
    session.CloseAllPopups();
    session.StepSeconds(1.0);

    ASSERT_TRUE(session.EnterMainGame(0));
    Expect("main-game");
}

}  // namespace
