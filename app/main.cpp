// The game's entry point: flags, backends and the frame loop.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "scenes/GameScenes.h"

namespace {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/fishing";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/fishing";
    return "./fishing-data";
}

std::string SceneList() {
    std::string list;
    for (const std::string& name : StartableScenes()) list += (list.empty() ? "" : ", ") + name;
    return list;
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
    cli.add_option("--frames", options.frames, "Quit after this many frames")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                int64_t n = 0;
                auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
                if (ec == std::errc::result_out_of_range) return text + " is too large";
                if (ec != std::errc() || end != text.data() + text.size())
                    return {};  // left to the type check
                return n >= 1 ? std::string() : "must be at least 1, not " + text;
            },
            "N >= 1"));
    cli.add_option("--data-dir", options.dataDir, "Directory of the save file and the log");
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_option("--input-script", options.inputScript,
                   "Timed input events, one a line; its quit ends the run")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot-at", screenshots,
                   "A screenshot once SECONDS have passed since launch (headless: frames / 60); repeatable")
        ->type_name("SECONDS:PATH")
        ->take_all();
    cli.add_flag("--test-ads", options.testAds,
                 "Test ads: the ad SDK stand-ins fill with labelled test ads, the store is a sandbox, and a "
                 "rewarded ad pays at once");
    std::string scene = options.scene;
    cli.add_option("--scene", scene, "The first scene instead of Loading: " + SceneList())->type_name("NAME");
    std::string size;
    cli.add_option("--size", size, "Window (or headless target) size in pixels; default 540x960")
        ->type_name("WIDTHxHEIGHT");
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
    if (!IsStartableScene(scene))
        return BadArguments("--scene: no scene '" + scene + "'; the scenes are " + SceneList());
    options.scene = scene;
    if (!size.empty()) {
        std::string error;
        auto parsed = ParseSize(size, &error);
        if (!parsed) return BadArguments("--size " + error);
        options.width = parsed->first;
        options.height = parsed->second;
    }
    return RunGame(options);
}
