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
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/fishing";
    return "./fishing-data";
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    options.dataDir = DefaultDataDir();
    CLI::App cli{"A 2D fishing game"};
    cli.add_flag("--headless", options.headless, "No window and no sound; a manual clock steps 1/60 s per frame");
    cli.add_option("--frames", options.frames, "Quit after this many frames")->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir, "Directory of the save file and the log");
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_option("--input-script", options.inputScript, "Timed input events, one a line");
    cli.add_option("--screenshot-at", options.screenshots, "SECONDS:PATH, a screenshot at that time")
        ->type_name("SECONDS:PATH");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "fishing: %s\nRun with --help for the flags.\n", e.what());
        return 2;
    }
    return RunGame(options);
}
