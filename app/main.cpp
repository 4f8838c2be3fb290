// The game's entry point: flags, backends and the frame loop.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "scenes/GameScenes.h"

namespace {

// An empty variable counts as unset, so the search falls through XDG_DATA_HOME, then HOME, then a
// folder under the working directory. With only HOME=/home/a set the result is
// /home/a/.local/share/fishing. Nothing is created here; AppSession::Open() makes the folder.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/fishing";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/fishing";
    return "./fishing-data";
}

// Joins the names with ", " for both the --scene help and its error, so the two cannot disagree.
std::string SceneList() {
    std::string list;
    for (const std::string& name : StartableScenes()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Prints straight to stderr because AppSession, which gives the log its stderr sink, does not
// exist yet. The 2 matches what RunGame returns when the session cannot open.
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
    // Numbers are read here, decimal only: CLI11 would take "0x10", an empty text or a negative seed.
    std::string frames;
    cli.add_option("--frames", frames, "Quit after this many frames")->type_name("N >= 1");
    cli.add_option("--data-dir", options.dataDir, "Directory of the save file and the log");
    std::string seed;
    cli.add_option("--seed", seed, "Seed of the random source, from 0 to 18446744073709551615")
        ->type_name("N");
    // Only the file's existence is checked while parsing; its lines are read in
    // AppSession::Open(), where a bad one also ends with exit code 2.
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
    // Starts from the default so that the IsStartableScene check below also covers a run without
    // --scene.
    std::string scene = options.scene;
    cli.add_option("--scene", scene, "The first scene instead of Loading: " + SceneList())->type_name("NAME");
    std::string size;
    cli.add_option("--size", size,
                   "Window (or headless target) size in pixels; default 540x960; width at most 4320, "
                   "height at most 16384, at most 4320x7680 pixels")
        ->type_name("WIDTHxHEIGHT");
    try {
        // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
        // would be reported as a bad argument.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return BadArguments(e.what());
    }
    if (cli.count("--frames") > 0) {
        std::string error;
        // The minimum of 1 keeps out 0, which AppOptions uses for "no limit", and the INT64_MAX
        // cap keeps the cast below from changing the value.
        auto parsed = ParseDecimal(frames, 1, INT64_MAX, &error);
        if (!parsed) return BadArguments("--frames: " + error);
        options.frames = static_cast<int64_t>(*parsed);
    }
    if (cli.count("--seed") > 0) {
        std::string error;
        auto parsed = ParseDecimal(seed, 0, UINT64_MAX, &error);
        if (!parsed) return BadArguments("--seed: " + error);
        options.seed = *parsed;
    }
    for (const std::string& text : screenshots) {
        std::string error;
        // "2.5:out/a.png" becomes 2.5 s and out/a.png. The order given does not matter, as RunLoop
        // sorts the requests by time.
        auto request = ParseScreenshotAt(text, &error);
        if (!request) return BadArguments("--screenshot-at " + error);
        options.screenshots.push_back(*request);
    }
    // With an empty name the save path, built as dataDir + "/save.db", would land in the root
    // directory.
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
    // AppSession keeps a reference to options, so the object must outlive this call, as a local of
    // main does.
    return RunGame(options);
}
