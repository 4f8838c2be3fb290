#pragma once
// A timed list of input events for end-to-end runs, one event a line:
//   SECONDS tap X Y        SECONDS down X Y        SECONDS move X Y        SECONDS up X Y
//   SECONDS key NAME down|up                       SECONDS screenshot PATH SECONDS quit
//   SECONDS app background|foreground              (the application's pause state, as a window gives it)
// SECONDS and X Y are decimal numbers (no hexadecimal); X Y must fit a float.
// SECONDS is real time since launch and never decreases from one line to the next; X Y are in the logical
// screen (1080 wide, 1920 tall at the reference aspect, y up from the bottom-left corner). '#' starts a
// comment; blank lines are skipped. One bad line fails the whole script with "input script line N: ...".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputScript {
public:
    enum class Kind { Tap, Down, Move, Up, Key, Screenshot, Quit, App };

    struct Event {
        double time = 0;
        Kind kind = Kind::Tap;
        float x = 0, y = 0;
        std::string text;   // key name or screenshot path
        bool down = false;  // keys: down; app: background
        int line = 0;
    };

    // Null, with the reason in *error (and logged), for a malformed script.
    static std::optional<InputScript> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<InputScript> Load(const std::string& path, std::string* error = nullptr);

    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;
};

}  // namespace engine
