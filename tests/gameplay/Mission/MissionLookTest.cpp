// Draws a mission giver on the software renderer, in both languages, asking for fish and then thanking
// the player, and checks that its pictures are real art. The pictures land in FISHING_SHOT_DIR when it
// is set, else in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/l10n/Localization.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Display.h"
#include "engine/render/Palette.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextRasterizer.h"
#include "gameplay/Mission/MissionFixture.h"
#include "support/TempDir.h"

namespace {

using mission_test::kCommonCarp;
using mission_test::kDt;

// Adds a headless display to the mission fixture's world, so that stepped frames are drawn and can
// be captured. The sand colour set on the camera is the background of both kinds of picture.
class MissionLookTest : public mission_test::MissionFixture {
protected:
    MissionLookTest() {
        display = engine::Display::Create(world(), {.headless = true});
        EXPECT_FALSE(display->IsNull());
        camera->backgroundColor = engine::Palette::Get("sand_light");
        if (const char* dir = std::getenv("FISHING_SHOT_DIR"))
            shots = dir;
        else
            shots = temp.Path();
        std::filesystem::create_directories(shots);
    }
    // This body runs before the members and the base fixture are destroyed, so the display goes
    // while the rest of the fixture is still there. The sorting layers are global state and are
    // reset so that they don't reach the next test.
    ~MissionLookTest() override {
        display.reset();
        engine::SortingLayers::Reset();
    }

    // The file is looked for after one more stepped frame, because the capture needs a drawn
    // frame. A failed ASSERT_TRUE returns from this helper alone: it skips loading a missing file,
    // but the calling test goes on.
    void Shoot(const std::string& name) {
        const std::string path = (shots / name).string();
        engine::ScreenCapture::CaptureScreenshot(path);
        StepFrames(1, kDt);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(engine::PixelBuffer::LoadPng(path).Width(), 540);
    }

    std::unique_ptr<engine::Display> display;
    testing_support::TempDir temp;
    std::filesystem::path shots;
};

TEST_F(MissionLookTest, TheGiverAsksAndThanksInBothLanguages) {
    AddCoinFly();
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        engine::Localization::SetCurrentLanguage(language);
        const std::string suffix = std::string(language) == "English" ? "en" : "vi";
        // Both languages share one inventory, so it is emptied before the catch. Ten carp are then
        // held, exactly the number the mission asks, and the claim below succeeds.
        dataGame->ClearFishInventory();
        Catch(kCommonCarp, 10);
        NPCMission* giver = Giver(mission_test::kCarpAddress, Mission("Mission_Look", kCommonCarp, 10, 200),
                                  {-1.6f, -1.2f, 0});
        // The search covers the giver and its children. A renderer without a sprite passes; one
        // that shows a placeholder fails and is named.
        for (engine::SpriteRenderer* sprite :
             giver->GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
            EXPECT_FALSE(sprite->sprite && sprite->sprite->IsPlaceholder())
                << sprite->GetGameObject()->GetName();
        Shoot("mission-request-" + suffix + ".png");
        giver->OnInteract();
        StepSeconds(0.6, kDt);
        Shoot("mission-thanks-" + suffix + ".png");
        StepSeconds(1.5, kDt);
        engine::Destroy(giver->GetGameObject());
        // The frame after Destroy lets the old giver go, so it can't stand in the next language's
        // pictures.
        StepFrames(1, kDt);
    }
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// Every text the bubble can show, for every fish of the game, stays inside the bubble's body.
TEST_F(MissionLookTest, EveryFishsRequestAndShortfallFitTheBubble) {
    constexpr float kBodyWidth = 3.88f;  // world units, from the bubble's art
    constexpr float kBodyHeight = 1.36f;
    constexpr float kMargin = 0.12f;
    constexpr int kScale = 10;  // device pixels per font pixel of the measure
    NPCMission* giver = Giver(mission_test::kCarpAddress);
    const engine::TextMesh* text = giver->bobbleContentTxt.Get();
    ASSERT_NE(text, nullptr);
    // Turns measured pixels back into world units, undoing the enlargement by kScale. With a
    // characterSize of 1, a pixel is 0.01 units, so a text 300 pixels wide takes 3 units.
    const float unitsPerPixel = text->characterSize / 10.0f / kScale;
    float widest = 0;
    // The limits are the body less a margin on both sides: 3.88 - 0.24 = 3.64 units wide and 1.36
    // - 0.24 = 1.12 high. An empty text fails first, since it would fit any bubble.
    auto check = [&](const std::string& what) {
        const std::string shown = Bubble(giver);
        const engine::TextBlock block = engine::TextRasterizer::Layout(shown, text->fontSize * kScale,
                                                                       text->fontStyle, 0, text->lineSpacing);
        ASSERT_GT(block.width, 0) << shown;
        widest = std::max(widest, static_cast<float>(block.width) * unitsPerPixel);
        EXPECT_LE(static_cast<float>(block.width) * unitsPerPixel, kBodyWidth - 2 * kMargin)
            << what << ": " << shown;
        EXPECT_LE(static_cast<float>(block.height) * unitsPerPixel, kBodyHeight - 2 * kMargin)
            << what << ": " << shown;
    };
    for (const char* language : {"English", "Vietnamese"}) {
        engine::Localization::SetCurrentLanguage(language);
        for (int id = 0; id < dataFish->GetCountFish(); ++id) {
            // One fish and several fish use different terms, so both wordings are measured; 10
            // also gives the count two digits.
            for (int count : {1, 10}) {
                giver->data = Mission("M", id, count);
                giver->reward = 999999;  // the widest reward: "1000K"
                giver->ShowMissionRequest();
                check(std::string(language) + " request");
                // This test catches no fish, so the interaction ends in the shortfall text and
                // never pays.
                giver->OnInteract();
                check(std::string(language) + " shortfall");
            }
        }
        // The thanks are put up directly, as no claim succeeds here. They name no fish, so once
        // for each language is enough.
        giver->ShowDialog(NPCMission::completeMissionTerm, "1000K");
        check(std::string(language) + " thanks");
    }
    EXPECT_GT(widest, kBodyWidth / 2);  // the measure saw real text
}

}  // namespace
