#pragma once
// The whole game as the app runs it, headless on SDL's software renderer: the real scenes from "Loading",
// every service, a key-value store (memory, or an SQLite file in a temporary folder), a manual wall clock
// and a fixed seed. Used by the frame benchmarks and the reference-picture test to reach the screens a
// player sees (lobby, map popup, fish shop, main game while fishing) and step frames there.
//
// Globals (service registry, event bus, templates, store, wall clock) belong to one session at a time.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/task/Task.h"
#include "engine/time/WallClock.h"
#include "framework/Popup/TypePopup.h"

namespace testing_support {

// The globals the game's code reads, fresh for one test or session: nothing left in the service registry
// and on the bus, `store` and `clock` current, ads not removed.
void SetUpGameGlobals(engine::KeyValueStore& store, engine::WallClock& clock);
// Empties them again (with the templates), once the world that used them is gone.
void TearDownGameGlobals();

struct GameSessionOptions {
    int width = 540;  // output pixels
    int height = 960;
    bool sqliteStore = false;  // an SQLite save in a fresh temporary folder instead of memory
    // Loads complete on the next frame, waiting for their worker (same frames every run); false lets
    // them complete whenever the worker is done, as with a window.
    bool waitForLoads = true;
    // The target in the byte order of an X11 window surface (RGB888) instead of RGBA32.
    bool windowPixelOrder = false;
};

class GameSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameSession(const GameSessionOptions& options = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& World() { return *world_; }
    engine::Display& Display() { return *display_; }
    engine::CaptureSink& LogCapture() { return *log_; }

    // One frame of `dt`, drawn.
    void Step(float dt = kFrame) { world_->Tick(dt); }
    void StepSeconds(double seconds, float dt = kFrame);
    // Steps until `done` holds (checked after each frame), at most `seconds`; true when it held.
    bool StepUntil(const std::function<bool()>& done, double seconds, float dt = kFrame);

    // Loads "Loading" and steps (frames of `dt`) until the start-up sequence has finished in the lobby.
    bool Boot(float dt = kFrame);
    std::string ActiveScene();

    // A tap at a point of the 1080 x 1920 reference frame (y up), over two frames.
    void Tap(float x, float y);
    // The lobby's Play button (the map popup opens on a later frame).
    void PressPlay();
    // PressPlay, then a second of frames; true when the popup shows.
    bool OpenMapPopup();
    // A request to the popup service, as a shop button makes it.
    engine::Task<> RequestPopup(TypePopup type);
    // RequestPopup, then frames until it has shown and a second more; true when it shows.
    bool OpenPopup(TypePopup type);
    bool PopupShown();
    void CloseAllPopups();
    // From the lobby into the main game on map `mapId`, until the curtains are open again.
    bool EnterMainGame(int mapId);
    // The joystick pushed left until the player stands in a fishing zone; true when it does.
    bool WalkToFishingZone();
    // The main-game fishing button: a tap (down and up on the next frame), a press held, the release.
    void TapFishingButton();
    void PressFishingButton();
    void ReleaseFishingButton();
    // True once the line is in the water (the wait for a bite, or a fight).
    bool Fishing();
    // True while a fish is on the line (from the bite to the end of the fight).
    bool FishOnLine();
    // True once the last fight ended in a catch.
    bool Caught();
    // Presses the close button of the catch popup; false when it is not open.
    bool CloseCatchPopup();

    // The frame drawn last.
    engine::PixelBuffer Frame();

private:
    std::shared_ptr<engine::CaptureSink> log_;
    std::filesystem::path tempDir_;
    std::unique_ptr<engine::KeyValueStore> store_;
    engine::ManualWallClock clock_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::Display> display_;
};

}  // namespace testing_support
