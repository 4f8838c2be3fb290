// Draws the fisher on the software renderer in a few poses, in the world and on a UI canvas, and saves
// the frames as PNGs (to $FISHING_SHOT_DIR when set, so they can be looked at). Checks that the figure is
// on screen, that the poses differ and that the hulk hand changes the picture where the hand is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CharacterFixture.h"
#include "data/Services/DataGame.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/Character/CharacterAnimation.h"
#include "gameplay/Character/CharacterLobby.h"
#include "support/TempDir.h"

namespace character_test {
namespace {

using namespace engine;
using namespace engine::rendertest;

// The camera's clear colour. The world test reads the background back from a rendered frame rather
// than comparing with this constant.
constexpr Color kSand{0.95f, 0.80f, 0.45f, 1};

class CharacterLookTest : public RenderFixture {
protected:
    // The same global set-up as CharacterFixture, repeated because this class needs RenderFixture
    // as its base. The camera sits at height 1.6 with a half-height of 2.5, so it sees from -0.9
    // to 4.1 in y.
    CharacterLookTest() {
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        KeyValueStore::SetCurrent(&store);
        WallClock::SetCurrent(&clock);
        fisher = Assets::LoadAssetNow<SkeletonData>(kFisherAddress);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition({0, 1.6f, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 2.5f;
        camera->backgroundColor = kSand;
    }
    ~CharacterLookTest() override {
        // The world goes first, while the store, clock and dataGame it may use are still alive;
        // the global pointers are cleared before those members are destroyed.
        world_.reset();
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        WallClock::SetCurrent(nullptr);
        KeyValueStore::SetCurrent(nullptr);
    }

    // An unset and an empty variable are treated alike: both fall back to the temporary directory.
    std::filesystem::path ShotPath(const char* name) const {
        const char* shotDir = std::getenv("FISHING_SHOT_DIR");
        return (shotDir && *shotDir ? std::filesystem::path(shotDir) : dir.Path()) / name;
    }
    PixelBuffer Shot(const char* name) {
        const std::filesystem::path path = ShotPath(name);
        // The capture is requested before the frame is drawn, and the file is expected only once
        // Frame() has returned. Swapping the two would leave the request waiting for a later
        // frame.
        ScreenCapture::CaptureScreenshot(path.string());
        PixelBuffer frame = Frame();
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        return frame;
    }
    // Counts the pixels that differ by more than a tolerance of 8, which keeps tiny shading
    // differences out of the count. The loop follows the size of `a`, so `b` must be at least as
    // large.
    static int Differences(const PixelBuffer& a, const PixelBuffer& b) {
        int n = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) n += !Near(a.At(x, y), b.At(x, y), 8);
        return n;
    }
    static int NotBackground(const PixelBuffer& frame, Rgba8 background) {
        int n = 0;
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x) n += !Near(frame.At(x, y), background, 8);
        return n;
    }

    testing_support::TempDir dir;
    MemoryStore store;
    ManualWallClock clock;
    DataGame dataGame;
    std::shared_ptr<SkeletonData> fisher;
    Camera* camera = nullptr;
};

TEST_F(CharacterLookTest, TheFisherInTheWorldIdlesCastsAndFightsWithTheHulkHand) {
    ASSERT_NE(fisher, nullptr);
    GameObject* object = GameObject::Create("Fisher");
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->skeletonDataAsset = fisher;
    auto* character = object->AddComponent<CharacterAnimation>();
    character->skeletonAnimation = skeleton;
    character->Init(0, 4);
    character->PlayAnimation(TypeAnimation::IdleInGame, true, nullptr);
    StepFrames(1);
    // The corner pixel lies clear of the figure, so it gives the background as the renderer really
    // outputs it.
    const Rgba8 background = Frame().At(0, 0);
    StepSeconds(0.3);
    PixelBuffer idle = Shot("fisher_idle.png");
    // The pixel thresholds are loose lower bounds: they prove that a figure is drawn or a pose has
    // changed, not that it matches a reference picture.
    EXPECT_GT(NotBackground(idle, background), 20000) << "the fisher is on screen";

    character->PlayAnimation(TypeAnimation::StartFishing, false, nullptr);
    StepSeconds(0.35);
    PixelBuffer cast = Shot("fisher_cast.png");
    EXPECT_GT(Differences(idle, cast), 2000) << "the cast moves the arm and the rod";

    // A one-shot skill needs only its single animation name; the two null arguments leave out the
    // callbacks.
    DataSkillCharacterConfig skill;
    skill.typeAnimationSkill = TypeAnimationSkill::Once;
    skill.animationNameOnce = "skill_0_1";
    character->PlayAnimationSkill(0, 1, skill, nullptr, nullptr);
    StepSeconds(0.5);
    PixelBuffer hulk = Shot("fisher_skill_hulk.png");
    EXPECT_GT(Differences(cast, hulk), 2000);
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

TEST_F(CharacterLookTest, EveryCharacterOnTheLobbyCanvas) {
    ASSERT_NE(fisher, nullptr);
    Canvas* canvas = UiBuilder::CreateCanvas("LobbyCanvas");
    PixelBuffer previous;
    for (int id = 0; id < 6; ++id) {
        SCOPED_TRACE(id);
        // Scaled by 2, the 400 by 600 rect covers 800 by 1200 canvas units.
        RectTransform* holder = UiBuilder::CreateRect("Character", canvas->GetTransform(), {400, 600});
        UiBuilder::Place(holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300});
        holder->GetTransform()->SetLocalScale({2, 2, 1});
        auto* graphic = holder->GetGameObject()->AddComponent<SkeletonGraphic>();
        graphic->skeletonDataAsset = fisher;
        auto* lobby = holder->GetGameObject()->AddComponent<CharacterLobby>();
        lobby->skeletonGraphic = graphic;
        // Character, rod and service are all in place before the first step, which is when the
        // lobby dresses. Rods go up in threes (0, 3, 6 up to 15), so the rod changes along with
        // the character.
        dataGame.SaveCurrentCharacter(id);
        dataGame.SaveCurrentRod(id * 3);
        ServiceLocator::Register<IDataGame>(&dataGame);
        StepSeconds(0.5);
        const std::string name = "lobby_character_" + std::to_string(id) + ".png";
        PixelBuffer frame = Shot(name.c_str());
        // The first character has no earlier frame to be compared with.
        if (id > 0) {
            EXPECT_GT(Differences(previous, frame), 2000) << "each character looks its own";
        }
        previous = frame;
        // Removed, with a frame to take effect, before the next figure is made; otherwise two
        // would overlap in the next shot.
        Destroy(holder->GetGameObject());
        StepFrames(1);
    }
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

}  // namespace
}  // namespace character_test
