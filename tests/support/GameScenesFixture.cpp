/*
 * Puts the game's real scenes into a test world over a memory store and a manual clock, and plays
 * that world into the main game. The constructor fills the process-wide globals before it
 * registers the scenes, and the destructor empties them only once the world is gone. A display
 * exists only after CreateDisplay, and without one KeepFrame does nothing.
 */
#include "support/GameScenesFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/Services/IDataGame.h"
#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/l10n/Localization.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/ServiceLocator.h"
#include "scenes/GameScenes.h"
#include "support/GameSession.h"
#include "support/ScreenRects.h"

namespace testing_support {

GameScenesFixture::GameScenesFixture() {
    SetUpGameGlobals(store, clock);
    engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
    RegisterGameScenes(world().Scenes());
}

GameScenesFixture::~GameScenesFixture() {
    world_.reset();
    display.reset();
    engine::Screen::ResetToReference();  // the size and any safe area
    engine::SortingLayers::Reset();
    // The globals point at this fixture's own store and clock, which are destroyed right after
    // this body, so the pointers have to be cleared here.
    TearDownGameGlobals();
}

void GameScenesFixture::CreateDisplay(int width, int height, std::optional<engine::Rect> safeArea) {
    // The one before goes first: closing it resets the screen and the raster scale the new one sets.
    display.reset();
    display = engine::Display::Create(world(), {.headless = true, .width = width, .height = height});
    if (safeArea) engine::Screen::SetSafeAreaOverride(safeArea);
}

void GameScenesFixture::LoadMainGameOn(int mapId) {
    constexpr float kDt = 1.0f / 60.0f;
    ServiceLocator::Get<IDataGame>()->SetCurrentMap(mapId);
    // The load runs unawaited and moves on only as the frames below are stepped.
    engine::Forget(ServiceLocator::Get<ISceneService>()->LoadSceneAsync(TypeScene::MainGame,
                                                                        TypeLoading::LobbyToInGame));
    auto* transition = ServiceLocator::Get<ITransitionService>();
    // Half a second passes before the first poll, so that a "done" left from before this request
    // is not taken for its end.
    StepSeconds(0.5, kDt);
    // At most 600 frames of 1/60 s, so 10 s of game time. On a timeout the ASSERT leaves this
    // method only; the calling test runs on unless it checks for a fatal failure.
    for (int i = 0; i < 600 && !transition->IsLoadingDone(); ++i) StepFrames(1, kDt);
    ASSERT_TRUE(transition->IsLoadingDone());
    ASSERT_EQ(world().Scenes().GetActiveScene()->Name(), "MainGame");
    StepSeconds(0.5, kDt);
}

std::vector<engine::Text*> GameScenesFixture::DrawnTexts() {
    // The pointers are borrowed from the scenes, so the list must not be used after a scene
    // unloads.
    std::vector<engine::Text*> shown;
    for (engine::Scene* scene : world().Scenes().LoadedScenes())
        for (engine::GameObject* root : scene->Roots())
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>())
                if (!text->text.empty() && text->IsEnabled() && text->CachedFontSize() != 0 &&
                    UiDrawnOnScreen(text->GetGameObject()))
                    shown.push_back(text);
    return shown;
}

void GameScenesFixture::KeepFrame(const std::string& name) {
    const char* dir = std::getenv("FISHING_SHOT_DIR");
    if (!dir || !*dir || !display) return;
    engine::PixelBuffer frame;
    ASSERT_TRUE(display->ReadPixels(frame));
    std::filesystem::create_directories(dir);
    frame.SavePng((std::filesystem::path(dir) / (name + ".png")).string());
}

}  // namespace testing_support
