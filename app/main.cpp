// The game's entry point: flags, backends and the frame loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameApp.h"

namespace {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/fishing";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/fishing";
    return "./fishing-data";
}

int BadArguments(const std::string& message) {
    std::fprintf(stderr, "fishing: %s\nRun with --help for the flags.\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    options.dataDir = DefaultDataDir();
    std::vector<std::string> screenshots;
    CLI::App cli{"A 2D fishing game"};
    cli.add_flag("--headless", options.headless,
                 "No window and no sound: a software renderer, and a clock that steps 1/60 s per frame");
    cli.add_option("--frames", options.frames, "Quit after this many frames")->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir, "Directory of the save file and the log");
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_option("--input-script", options.inputScript,
                   "Timed input events, one a line; its quit ends the run")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot-at", screenshots,
                   "A screenshot once SECONDS have passed since launch (headless: frames / 60); repeatable")
        ->type_name("SECONDS:PATH")
        ->take_all();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return BadArguments(e.what());
    }
    for (const std::string& text : screenshots) {
        std::string error;
        auto request = ParseScreenshotAt(text, &error);
        if (!request) return BadArguments("--screenshot-at " + error);
        options.screenshots.push_back(*request);
    }
    if (options.dataDir.empty()) return BadArguments("--data-dir: the directory name is empty");
    return RunGame(options);
}
