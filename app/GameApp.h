#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A screenshot taken once `seconds` of real time have passed since launch.
struct ScreenshotRequest {
    double seconds = 0;
    std::string path;
};

struct AppOptions {
    bool headless = false;
    int64_t frames = 0;  // 0: run until the window closes or the script quits
    std::string dataDir;
    uint64_t seed = 0;  // 0: seeded from the clock
    std::string inputScript;
    std::vector<ScreenshotRequest> screenshots;
    std::string scene = "Loading";  // the first scene; one of StartableScenes()
    bool testAds = false;           // the SDK stand-ins' test mode and the design's ad test switches
    int width = 540;                // window, or headless target, in pixels
    int height = 960;
};

// Reads a decimal number from min to max: digits only (no sign, space, or base prefix). Null, with the
// reason in *error, for anything else.
std::optional<uint64_t> ParseDecimal(std::string_view text, uint64_t min, uint64_t max, std::string* error);

// Reads "WIDTHxHEIGHT": a width from 1 to 4320 (the sprites' raster scale is width / 1080, at most 4), a
// height from 1 to 16384, and at most 4320 x 7680 pixels. Null, with the reason in *error, for anything
// else.
std::optional<std::pair<int, int>> ParseSize(std::string_view text, std::string* error);

// Reads "SECONDS:PATH" (SECONDS a non-negative number, PATH not empty; the first ':' splits). Null, with the
// reason in *error, for anything else.
std::optional<ScreenshotRequest> ParseScreenshotAt(std::string_view text, std::string* error);

// Runs the game until it quits. Returns the process exit code (2 for bad arguments or input, 1 when
// start-up stopped at an error: a headless run ends there, a window when it is closed). FISHING_CONTENT_DIR,
// when set, replaces the content folder. Headless, the clock is the frame count: frame n starts at n/60 s, so
// scripted runs are deterministic.
int RunGame(const AppOptions& options);
