#pragma once
// The scene tests' world: a WorldFixture with the globals a game session sets (an empty service registry
// and bus, a memory store and a manual wall clock, ads not removed), the game's terms loaded and the
// game's scenes registered, so a test loads "Loading" and plays from there. On request, a headless display
// of a given size and a safe area of its own.
//   class MyScreenTest : public testing_support::GameScenesFixture {
//     MyScreenTest() { CreateDisplay(540, 960); }
//   };
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/Rect.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/WallClock.h"
#include "support/WorldFixture.h"

namespace engine {
class Text;
}  // namespace engine

namespace testing_support {

class GameScenesFixture : public WorldFixture {
protected:
    GameScenesFixture();
    ~GameScenesFixture() override;

    // A headless display of `width` x `height` output pixels; `safeArea` (logical units, y up), when
    // set, stands in for the device's safe area.
    void CreateDisplay(int width, int height, std::optional<engine::Rect> safeArea = std::nullopt);
    // From the lobby, loads the main game on `mapId` and plays until its transition is done, and half a
    // second on.
    void LoadMainGameOn(int mapId);
    // The UI texts of the loaded scenes that show: enabled, laid out, with text, drawn on the screen.
    std::vector<engine::Text*> DrawnTexts();
    // With FISHING_SHOT_DIR set, keeps the display's present frame there as `name`.png.
    void KeepFrame(const std::string& name);

    engine::MemoryStore store;
    engine::ManualWallClock clock;
    std::unique_ptr<engine::Display> display;
};

}  // namespace testing_support
