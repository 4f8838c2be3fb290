#pragma once
// Keyboard and pointer state for the current frame, each button and key read three ways: held, went down
// this frame, went up this frame. A mouse and the first touch both drive the one pointer, whose position
// is in the logical screen (Screen: 1080 wide, y up from the bottom-left corner).
//
// Events are queued (by the display's SDL event pump, or by injection from tests and input scripts) and
// applied by Poll in the frame's input phase. Each Poll applies at most one transition per button and per
// key, so a down and an up queued together land on consecutive frames: InjectTap is a down this frame and
// an up the next. Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Stationary;
};

class Input {
public:
    // Keys by name, case- and space-insensitive: "a", "Space", "escape", "return", "left shift", "f12",
    // "LeftArrow" (= "left"), "Alpha1" (= "1").
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool AnyKey();
    static bool AnyKeyDown();

    static Vector2 MousePosition();
    // Pointer movement since the last frame.
    static Vector2 PointerDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The pointer seen as a touch: 1 while the primary button is held and in the frame it is released.
    static int TouchCount();
    static Touch GetTouch(int index);

    // Queued input, applied at the next Poll. Coordinates are logical screen units, y up.
    static void InjectPointerDown(float x, float y, int button = 0);
    static void InjectPointerMove(float x, float y);
    static void InjectPointerUp(float x, float y, int button = 0);
    static void InjectTap(float x, float y);
    static void InjectKey(std::string_view name, bool down);
    static size_t PendingEvents();

    // Applies queued events to a new frame's state. The input phase calls it.
    static void Poll();
    // Clears all state and queued events.
    static void Reset();
    // Resets, then polls in the world's input phase. Returns the hook id.
    static int Install(World& world);

    static std::string NormalizeKeyName(std::string_view name);
};

}  // namespace engine
