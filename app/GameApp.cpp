#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/time/Clock.h"
#include "scenes/GameScenes.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kMaxFrameDelta = 0.25;

// Opens the save file; a store that cannot be opened leaves the game running on memory, with the error logged.
std::unique_ptr<engine::KeyValueStore> OpenStore(const std::string& dataDir) {
    std::string path = dataDir + "/save.db";
    if (auto store = engine::SqliteStore::Open(path)) return store;
    engine::Log::Error("Cannot open the save file " + path + "; progress of this run will not be kept");
    return std::make_unique<engine::MemoryStore>();
}

}  // namespace

int RunGame(const AppOptions& options) {
    auto stderrSink = std::make_shared<engine::StderrSink>();
    engine::Log::AddSink(stderrSink);

    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        engine::Log::Error("Cannot create the data directory " + options.dataDir + ": " + ec.message());
        return 2;
    }
    auto fileSink = std::make_shared<engine::FileSink>(options.dataDir + "/game.log");
    if (fileSink->IsOpen())
        engine::Log::AddSink(fileSink);
    else
        engine::Log::Warning("Cannot open the log file in " + options.dataDir);

    uint64_t seed = options.seed;
    if (seed == 0) seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine::Random::Global().Seed(seed);

    auto store = OpenStore(options.dataDir);
    engine::KeyValueStore::SetCurrent(store.get());

    int exitCode = 0;
    {
        engine::World world;
        RegisterGameScenes(world.Scenes());
        world.Scenes().LoadScene("Loading");

        engine::SteadyClock clock;
        double last = clock.NowSeconds();
        bool running = true;
        for (int64_t frame = 0; running; ++frame) {
            if (options.frames > 0 && frame >= options.frames) break;
            double delta = kFrameSeconds;
            if (!options.headless) {
                double now = clock.NowSeconds();
                delta = std::min(now - last, kMaxFrameDelta);
                last = now;
            }
            world.Tick(static_cast<float>(delta));
            if (!options.headless) {
                double spare = kFrameSeconds - (clock.NowSeconds() - last);
                if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
            }
        }
    }
    store->Save();
    engine::KeyValueStore::SetCurrent(nullptr);
    engine::Log::Info("Quit");
    engine::Log::ClearSinks();
    return exitCode;
}
