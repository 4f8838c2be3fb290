#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    int64_t frames = 0;  // 0: run until the window closes or the script quits
    std::string dataDir;
    uint64_t seed = 0;  // 0: seeded from the clock
    std::string inputScript;
    std::vector<std::string> screenshots;  // "SECONDS:PATH"
};

// Runs the game until it quits. Returns the process exit code (2 for bad arguments or input).
int RunGame(const AppOptions& options);
