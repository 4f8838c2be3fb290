/*
 * Turns script text into a list of events sorted by time, or into one error message. Load reads
 * the whole file into memory and hands it to Parse, which splits each line into words, checks the
 * time, and then lets the verb decide how many words must follow and what they mean. Each
 * rejection in Parse goes through Fail, so the log and the caller's error string carry the same
 * text, and the events gathered so far go away with the local script.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
// A decimal number, as --screenshot-at reads it: no hexadecimal, no inf or nan.
bool ParseNumber(const std::string& token, double& out) {
    if (token.empty()) return false;
    const char* end = token.data() + token.size();
    // from_chars stops at the first character it cannot use, so success alone is not enough:
    // "1.5s" gives 1.5 and stops at the "s", which the stop == end test rejects. It also accepts
    // "inf" and "nan", which isfinite turns away.
    auto [stop, ec] = std::from_chars(token.data(), end, out, std::chars_format::general);
    return ec == std::errc() && stop == end && std::isfinite(out);
}

// A coordinate: a number that a float holds.
bool ParseCoordinate(const std::string& token, float& out) {
    double value = 0;
    // The range is checked while the value is still a double, because converting one beyond
    // float's range is undefined. "1e39" parses as a double but is refused here.
    if (!ParseNumber(token, value) || std::abs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

std::optional<InputScript> Fail(std::string* error, int line, const std::string& why) {
    std::string message = "input script line " + std::to_string(line) + ": " + why;
    Log::Error(message);
    if (error) *error = message;
    return std::nullopt;
}
}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    double last = 0;
    while (std::getline(in, raw)) {
        // Counted before any line is skipped, so error messages match the line numbers of the
        // text.
        ++lineNo;
        // The cut comes before the split into words, so a '#' inside a name or path also ends the
        // line: "1 screenshot a#b.png" keeps the path "a".
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> t;
        for (std::string w; words >> w;) t.push_back(w);
        if (t.empty()) continue;
        Event e;
        e.line = lineNo;
        if (!ParseNumber(t[0], e.time) || e.time < 0)
            return Fail(error, lineNo, "'" + t[0] + "' is not a time in seconds");
        // Equal times pass and keep their written order. InputScriptPlayer stops at the first
        // event that is not yet due, so it depends on this ordering.
        if (e.time < last) return Fail(error, lineNo, "time " + t[0] + " is earlier than the line before");
        last = e.time;
        if (t.size() < 2) return Fail(error, lineNo, "missing the event after the time");
        const std::string& verb = t[1];
        // Gives the message when the word count is wrong and nullopt when it is right. The count
        // includes the time and the verb, so "2.5 tap 100 200" has 4 words.
        auto expect = [&](size_t n, const char* form) -> std::optional<std::string> {
            if (t.size() != n) return std::string("expected '") + form + "'";
            return std::nullopt;
        };
        if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
            if (auto bad = expect(4, "SECONDS tap|down|move|up X Y")) return Fail(error, lineNo, *bad);
            float x, y;
            if (!ParseCoordinate(t[2], x) || !ParseCoordinate(t[3], y))
                return Fail(error, lineNo, "coordinates '" + t[2] + " " + t[3] + "' are not numbers");
            e.kind = verb == "tap"    ? Kind::Tap
                     : verb == "down" ? Kind::Down
                     : verb == "move" ? Kind::Move
                                      : Kind::Up;
            e.x = x;
            e.y = y;
        } else if (verb == "key") {
            if (auto bad = expect(4, "SECONDS key NAME down|up")) return Fail(error, lineNo, *bad);
            if (t[3] != "down" && t[3] != "up")
                return Fail(error, lineNo, "key state must be 'down' or 'up', not '" + t[3] + "'");
            e.kind = Kind::Key;
            // The key name is stored as written and is not checked against any list of keys here.
            e.text = t[2];
            e.down = t[3] == "down";
        } else if (verb == "screenshot") {
            if (auto bad = expect(3, "SECONDS screenshot PATH")) return Fail(error, lineNo, *bad);
            e.kind = Kind::Screenshot;
            e.text = t[2];
        } else if (verb == "app") {
            if (auto bad = expect(3, "SECONDS app background|foreground")) return Fail(error, lineNo, *bad);
            if (t[2] != "background" && t[2] != "foreground")
                return Fail(error, lineNo,
                            "app state must be 'background' or 'foreground', not '" + t[2] + "'");
            e.kind = Kind::App;
            e.down = t[2] == "background";
        } else if (verb == "quit") {
            if (auto bad = expect(2, "SECONDS quit")) return Fail(error, lineNo, *bad);
            e.kind = Kind::Quit;
        } else {
            return Fail(error, lineNo, "unknown event '" + verb + "'");
        }
        script.events_.push_back(std::move(e));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::string message = "input script " + path + ": cannot read the file";
        Log::Error(message);
        if (error) *error = message;
        return std::nullopt;
    }
    std::stringstream buffer;
    // An empty file leaves the buffer empty, and Parse then returns a valid script with no events.
    buffer << in.rdbuf();
    return Parse(buffer.str(), error);
}

}  // namespace engine
