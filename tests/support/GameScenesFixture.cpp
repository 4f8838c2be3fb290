#include "support/GameScenesFixture.h"

#include "engine/assets/Assets.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "scenes/GameScenes.h"
#include "support/GameSession.h"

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
    TearDownGameGlobals();
}

void GameScenesFixture::CreateDisplay(int width, int height, std::optional<engine::Rect> safeArea) {
    // The one before goes first: closing it resets the screen and the raster scale the new one sets.
    display.reset();
    display = engine::Display::Create(world(), {.headless = true, .width = width, .height = height});
    if (safeArea) engine::Screen::SetSafeAreaOverride(safeArea);
}

}  // namespace testing_support
