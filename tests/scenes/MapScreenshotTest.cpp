// Every map as a player meets it, drawn by the software renderer: the game boots, the map is chosen, the
// map-title panel covers the way in, the player stands at the start, then walks onto the pier and fishes
// from its end. Each map is taken in English at the reference 9:16 shape and in Vietnamese at a tall 9:19.5
// one. The frames are saved as PNGs (to $FISHING_SHOT_DIR when set, so they can be looked at); the
// test checks that every camera frame stays inside the map and that the avatar fishes from the pier.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Screen.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Camera/CameraViewController.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/SceneFlow/MapLook.h"
#include "gameplay/World/PlayerController.h"
#include "support/GameScenesFixture.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Shot {
    int mapId;
    const char* language;
    int width, height;  // output pixels
};

std::string ShotName(const Shot& shot) {
    return "map" + std::to_string(shot.mapId) + "_" +
           (std::string(shot.language) == "Vietnamese" ? "vi" : "en") + "_" + std::to_string(shot.width) +
           "x" + std::to_string(shot.height);
}

class MapScreenshotTest : public testing_support::GameScenesFixture,
                          public testing::WithParamInterface<Shot> {
protected:
    void Save(const std::string& what) {
        engine::PixelBuffer frame;
        ASSERT_TRUE(display->ReadPixels(frame));
        const char* shotDir = std::getenv("FISHING_SHOT_DIR");
        const std::filesystem::path dir =
            shotDir && *shotDir ? std::filesystem::path(shotDir) : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(frame.SavePng((dir / (ShotName(GetParam()) + "_" + what + ".png")).string()));
    }

    // The camera's view, in world units.
    static engine::Rect View() {
        engine::Camera* camera = engine::Camera::Main();
        const engine::Vector3 p = camera->GetTransform()->Position();
        const float halfHeight = camera->orthographicSize;
        const float halfWidth = halfHeight * engine::Screen::Width() / engine::Screen::Height();
        return engine::Rect::MinMax(p.x - halfWidth, p.y - halfHeight, p.x + halfWidth, p.y + halfHeight);
    }
    // The map's bounds as the template placed them (mirrored for water on the left).
    static engine::Rect Bounds(bool rightWater) {
        const engine::Rect& b = MapLayout::kBounds;
        return rightWater ? b : engine::Rect::MinMax(-b.xMax(), b.yMin(), -b.xMin(), b.yMax());
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        constexpr float kSlack = 0.001f;
        return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
               inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
    }
    static std::string Describe(const engine::Rect& r) {
        return "[" + std::to_string(r.xMin()) + ", " + std::to_string(r.xMax()) + "] x [" +
               std::to_string(r.yMin()) + ", " + std::to_string(r.yMax()) + "]";
    }
    // Steps frame by frame, checking that no frame shows past the map.
    void StepWatching(double seconds, bool rightWater) {
        const int frames = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < frames; ++i) {
            StepFrames(1, kDt);
            const engine::Rect view = View();
            if (!Inside(view, Bounds(rightWater))) {
                ADD_FAILURE() << "the view " << Describe(view) << " shows past the map "
                              << Describe(Bounds(rightWater));
                return;
            }
        }
    }
};

TEST_P(MapScreenshotTest, TheMapFromTheStartAndFromThePier) {
    const Shot shot = GetParam();
    world().Scenes().LoadScene("Loading");
    StepSeconds(12.0, kDt);
    ASSERT_EQ(world().Scenes().GetActiveScene()->Name(), "Lobby");
    CreateDisplay(shot.width, shot.height);
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(shot.language) ||
                engine::Localization::CurrentLanguage() == shot.language);

    auto* dataGame = ServiceLocator::Get<IDataGame>();
    dataGame->SetCurrentMap(shot.mapId);
    auto* dataMap = ServiceLocator::Get<IDataMap>();
    const DataMapConfig* record = dataMap->GetMapConfig(shot.mapId);
    ASSERT_NE(record, nullptr);
    const bool rightWater = record->directionMap == TypeDirectionMap::RightWater;
    const float water = rightWater ? 1.0f : -1.0f;

    auto toGame = ServiceLocator::Get<ISceneService>()->LoadSceneAsync(TypeScene::MainGame,
                                                                       TypeLoading::LobbyToInGame, false);
    StepSeconds(0.4, kDt);
    Save("1_title");
    auto* transition = ServiceLocator::Get<ITransitionService>();
    for (int i = 0; i < 600 && !transition->IsLoadingDone(); ++i) StepFrames(1, kDt);
    ASSERT_TRUE(transition->IsLoadingDone());
    ASSERT_EQ(world().Scenes().GetActiveScene()->Name(), "MainGame");
    StepWatching(0.5, rightWater);
    Save("2_start");

    engine::GameObject* playerObject = engine::GameObject::Find("PlayerChar");
    ASSERT_NE(playerObject, nullptr);
    auto* player = playerObject->GetComponent<PlayerController>();
    auto* hud = engine::GameObject::Find("GameplayManager")
                    ? engine::GameObject::Find("GameplayManager")->GetComponent<GameplayManager>()
                    : nullptr;
    ASSERT_NE(hud, nullptr);
    // Onto the pier's root, then the fishing button: the walk to the spot and the cast.
    player->GetTransform()->SetPosition({water * 0.9f, 0, 0});
    StepWatching(0.25, rightWater);
    ASSERT_TRUE(player->IsInFishingZone());
    hud->OnFishingClick();
    for (int i = 0; i < 240 && !player->hasReachedFishingTarget; ++i) StepFrames(1, kDt);
    ASSERT_TRUE(player->hasReachedFishingTarget);
    const engine::Vector3 at = player->GetTransform()->Position();
    // The deck over the water, mirrored for water on the left.
    const engine::Rect deck = rightWater
                                  ? engine::Rect::MinMax(0, -MapLayout::kPierHalfWidth, MapLayout::kPierEndX,
                                                         MapLayout::kPierHalfWidth)
                                  : engine::Rect::MinMax(-MapLayout::kPierEndX, -MapLayout::kPierHalfWidth, 0,
                                                         MapLayout::kPierHalfWidth);
    EXPECT_TRUE(deck.Contains({at.x, at.y})) << "the avatar fishes from " << at.x << ", " << at.y;
    EXPECT_TRUE(player->IsFishing());
    StepWatching(2.0, rightWater);
    Save("3_fishing");

    // The skill camera comes closer; it stays inside the map too.
    auto* director = engine::GameObject::Find("CameraViewController")->GetComponent<CameraViewController>();
    director->ChangeToFocusSkillCamera();
    StepWatching(1.0, rightWater);
    director->ChangeToDefaultCamera();
    // The follow camera at the corners of the map: on land it stops at the map's edges; in the water the
    // avatar falls in and respawns, and the camera follows it back.
    player->CastOut();
    const engine::Rect bounds = Bounds(rightWater);
    const float landX = rightWater ? bounds.xMin() + 1 : bounds.xMax() - 1;
    const float waterX = rightWater ? bounds.xMax() - 1 : bounds.xMin() + 1;
    for (float y : {bounds.yMax() - 1, bounds.yMin() + 1}) {
        player->GetTransform()->SetPosition({landX, y, 0});
        StepWatching(0.5, rightWater);
        const engine::Rect view = View();
        EXPECT_NEAR(rightWater ? view.xMin() : view.xMax(), rightWater ? bounds.xMin() : bounds.xMax(),
                    0.01f);
        EXPECT_NEAR(y > 0 ? view.yMax() : view.yMin(), y > 0 ? bounds.yMax() : bounds.yMin(), 0.01f);
        player->GetTransform()->SetPosition({waterX, y, 0});
        StepWatching(1.0, rightWater);
    }
    (void)toGame;
}

INSTANTIATE_TEST_SUITE_P(EveryMap, MapScreenshotTest,
                         testing::Values(Shot{0, "English", 540, 960}, Shot{0, "Vietnamese", 540, 1170},
                                         Shot{1, "English", 540, 960}, Shot{1, "Vietnamese", 540, 1170},
                                         Shot{2, "English", 540, 960}, Shot{2, "Vietnamese", 540, 1170},
                                         Shot{3, "English", 540, 960}, Shot{3, "Vietnamese", 540, 1170},
                                         Shot{4, "English", 540, 960}, Shot{4, "Vietnamese", 540, 1170},
                                         Shot{5, "English", 540, 960}, Shot{5, "Vietnamese", 540, 1170}),
                         [](const testing::TestParamInfo<Shot>& p) { return ShotName(p.param); });

}  // namespace
