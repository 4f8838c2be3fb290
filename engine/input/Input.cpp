/*
 * Turns injected pointer and key events into per-frame input state. The Inject calls only append
 * to a queue; Poll, hooked into the Input phase by Install, applies queued events to one shared
 * State, which the queries then read. Since World::Tick runs that phase before fixed steps and
 * Update, components see the same state for the whole frame unless something calls Poll or Reset
 * in between.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/World.h"

namespace engine {

namespace {
// AnyKey and AnyKeyDown spell out indices 0 to 2, so a change here must be carried over to them.
constexpr int kButtons = 3;

// Pointer events take their direction from kind; Poll reads down for Key events only.
struct QueuedEvent {
    enum class Kind { Down, Up, Move, Key } kind;
    Vector2 position;
    int button = 0;
    std::string key;
    bool down = false;
};

// held and buttonHeld last across polls, while the down and up members describe just the latest
// Poll.
struct State {
    std::deque<QueuedEvent> queue;
    std::unordered_set<std::string> held, down, up;
    bool buttonHeld[kButtons] = {};
    bool buttonDown[kButtons] = {};
    bool buttonUp[kButtons] = {};
    Vector2 position;
    Vector2 previous;
    Vector2 delta;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

// Both injection and queries pass through here, so spellings meet in one form: "Left Arrow"
// becomes "leftarrow", then "left", and "Alpha1" becomes "1".
std::string Input::NormalizeKeyName(std::string_view name) {
    std::string n;
    for (char c : name)
        if (c != ' ' && c != '_') n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::unordered_map<std::string, std::string> kAliases = {
        {"leftarrow", "left"},       {"rightarrow", "right"},       {"uparrow", "up"},
        {"downarrow", "down"},       {"enter", "return"},           {"esc", "escape"},
        {"leftcontrol", "leftctrl"}, {"rightcontrol", "rightctrl"}, {"spacebar", "space"},
    };
    if (auto it = kAliases.find(n); it != kAliases.end()) return it->second;
    if (n.size() == 6 && n.starts_with("alpha") && std::isdigit(static_cast<unsigned char>(n[5])))
        return n.substr(5);
    return n;
}

bool Input::GetKey(std::string_view name) {
    return S().held.contains(NormalizeKeyName(name));
}
bool Input::GetKeyDown(std::string_view name) {
    return S().down.contains(NormalizeKeyName(name));
}
bool Input::GetKeyUp(std::string_view name) {
    return S().up.contains(NormalizeKeyName(name));
}
bool Input::AnyKey() {
    const State& s = S();
    return !s.held.empty() || s.buttonHeld[0] || s.buttonHeld[1] || s.buttonHeld[2];
}
bool Input::AnyKeyDown() {
    const State& s = S();
    return !s.down.empty() || s.buttonDown[0] || s.buttonDown[1] || s.buttonDown[2];
}

Vector2 Input::MousePosition() {
    return S().position;
}
Vector2 Input::PointerDelta() {
    return S().delta;
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kButtons && S().buttonHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kButtons && S().buttonDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kButtons && S().buttonUp[button];
}

// Button 0 acts as the single touch. The frame of its release still counts, or GetTouch could not
// report Ended.
int Input::TouchCount() {
    const State& s = S();
    return (s.buttonHeld[0] || s.buttonUp[0]) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const State& s = S();
    Touch t;
    if (index != 0 || TouchCount() == 0) return t;
    t.position = s.position;
    t.deltaPosition = s.delta;
    // Began and Ended can't coincide, as Poll accepts one event per button; either takes
    // precedence over movement.
    if (s.buttonDown[0])
        t.phase = TouchPhase::Began;
    else if (s.buttonUp[0])
        t.phase = TouchPhase::Ended;
    else if (s.delta.x != 0 || s.delta.y != 0)
        t.phase = TouchPhase::Moved;
    else
        t.phase = TouchPhase::Stationary;
    return t;
}

void Input::InjectPointerDown(float x, float y, int button) {
    S().queue.push_back({QueuedEvent::Kind::Down, {x, y}, button, {}, true});
}
void Input::InjectPointerMove(float x, float y) {
    S().queue.push_back({QueuedEvent::Kind::Move, {x, y}, 0, {}, false});
}
void Input::InjectPointerUp(float x, float y, int button) {
    S().queue.push_back({QueuedEvent::Kind::Up, {x, y}, button, {}, false});
}
// Takes two polls to play out: the press shows in one, the release in the next.
void Input::InjectTap(float x, float y) {
    InjectPointerDown(x, y);
    InjectPointerUp(x, y);
}
void Input::InjectKey(std::string_view name, bool down) {
    S().queue.push_back({QueuedEvent::Kind::Key, {}, 0, NormalizeKeyName(name), down});
}
size_t Input::PendingEvents() {
    return S().queue.size();
}

void Input::Poll() {
    State& s = S();
    s.down.clear();
    s.up.clear();
    for (int b = 0; b < kButtons; ++b) s.buttonDown[b] = s.buttonUp[b] = false;
    // Saved before events are applied, so delta covers the movement of the whole poll.
    s.previous = s.position;
    bool buttonTouched[kButtons] = {};
    std::set<std::string> keysTouched;
    while (!s.queue.empty()) {
        const QueuedEvent& e = s.queue.front();
        if (e.kind == QueuedEvent::Kind::Key) {
            // The event stays at the front and holds back all behind it, which preserves order.
            // For A down, A up, B down, the first poll applies A down and the second applies the
            // other two.
            if (keysTouched.contains(e.key)) break;  // the second transition waits for the next frame
            // Marked even if the event changes nothing, so a repeated down for a held key also
            // uses up that key's turn.
            keysTouched.insert(e.key);
            bool wasHeld = s.held.contains(e.key);
            if (e.down && !wasHeld) {
                s.held.insert(e.key);
                s.down.insert(e.key);
            } else if (!e.down && wasHeld) {
                s.held.erase(e.key);
                s.up.insert(e.key);
            }
        } else if (e.kind == QueuedEvent::Kind::Move) {
            s.position = e.position;
        } else {
            // Out-of-range buttons are folded in, 7 to 2 and -1 to 0, whereas the queries answer
            // false for them.
            int b = std::clamp(e.button, 0, kButtons - 1);
            if (buttonTouched[b]) break;
            buttonTouched[b] = true;
            s.position = e.position;
            bool isDown = e.kind == QueuedEvent::Kind::Down;
            if (isDown && !s.buttonHeld[b]) {
                s.buttonHeld[b] = true;
                s.buttonDown[b] = true;
            } else if (!isDown && s.buttonHeld[b]) {
                s.buttonHeld[b] = false;
                s.buttonUp[b] = true;
            }
        }
        // Must come last, since e refers to the front element.
        s.queue.pop_front();
    }
    s.delta = s.position - s.previous;
}

void Input::Reset() {
    S() = State();
}

// The state outlives a World, so it is cleared to keep old keys and queued events out of the new
// one. Returns the id that RemoveHook takes.
int Input::Install(World& world) {
    Reset();
    return world.AddHook(WorldHook::Input, [] { Poll(); });
}

}  // namespace engine
