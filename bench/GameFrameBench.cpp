// Whole frames of the game's own scenes, headless on SDL's software renderer, with the save in an SQLite
// file as in play. Each benchmark reaches its screen the way a player does, then times frames one by one:
// the reported time is the median frame, and the counters give the median, the 95th percentile and the
// slowest frame in milliseconds of wall time and of whole-process CPU time (cpu_*, which the other
// programs on a shared machine disturb less), and as a share of the 60 Hz frame budget
// (budget_* = frame time / 16.7 ms). The arguments of the play benchmarks are the output size and the
// target's byte order (0: RGBA32; 1: RGB888, as an X11 window surface is).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "data/Fish/FishCatchSimulation.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataMap.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/task/Task.h"
#include "support/GameSession.h"

namespace {

using testing_support::GameSession;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kFrames = 240;

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Wall and whole-process CPU times of frames, in milliseconds.
struct Frames {
    std::vector<double> wall, cpu;
    void Add(const Frames& more) {
        wall.insert(wall.end(), more.wall.begin(), more.wall.end());
        cpu.insert(cpu.end(), more.cpu.begin(), more.cpu.end());
    }
    void Add(double wallMs, double cpuMs) {
        wall.push_back(wallMs);
        cpu.push_back(cpuMs);
    }
};

// Times one frame of `session` into `into`.
void TimedStep(GameSession& session, Frames& into, float dt = GameSession::kFrame) {
    const double cpu = ProcessCpuMs();
    auto start = std::chrono::steady_clock::now();
    session.Step(dt);
    into.Add(Ms(std::chrono::steady_clock::now() - start), ProcessCpuMs() - cpu);
}

struct Spread {
    double median = 0, p95 = 0, worst = 0;
};
Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)], v.back()};
}

void Report(benchmark::State& state, Frames frames, GameSession* session = nullptr) {
    if (session) {
        // What the last frame drew.
        const engine::RenderStats& stats = session->Display().Device().Stats();
        state.counters["draws"] = stats.drawCalls;
        state.counters["copies"] = stats.copies;
        state.counters["triangles"] = stats.triangles;
    }
    if (frames.wall.empty()) {
        state.SkipWithError("no frames timed");
        return;
    }
    if (std::getenv("FISHING_BENCH_FRAMES")) {
        for (size_t i = 0; i < frames.wall.size(); ++i)
            std::fprintf(stderr, "%zu:%.1f/%.1f ", i, frames.wall[i], frames.cpu[i]);
        std::fprintf(stderr, "\n");
    }
    const Spread wall = SpreadOf(frames.wall), cpu = SpreadOf(frames.cpu);
    state.SetIterationTime(wall.median / 1000.0);
    state.counters["frames"] = static_cast<double>(frames.wall.size());
    state.counters["median_ms"] = wall.median;
    state.counters["p95_ms"] = wall.p95;
    state.counters["max_ms"] = wall.worst;
    state.counters["cpu_median_ms"] = cpu.median;
    state.counters["cpu_p95_ms"] = cpu.p95;
    state.counters["cpu_max_ms"] = cpu.worst;
    state.counters["budget_median"] = wall.median / kBudgetMs;
    state.counters["budget_max"] = wall.worst / kBudgetMs;
    state.counters["budget_cpu_median"] = cpu.median / kBudgetMs;
}

Frames TimeFrames(GameSession& session, int count) {
    Frames frames;
    for (int i = 0; i < count; ++i) TimedStep(session, frames);
    return frames;
}

testing_support::GameSessionOptions Options() {
    // As in a headless run of the game, sound clips are measured, not synthesised.
    engine::AudioClip::SetSynthesis(false);
    return {.sqliteStore = true, .waitForLoads = false};
}

// For a benchmark whose first arguments are the output size and the target's order (Targets below).
testing_support::GameSessionOptions Options(const benchmark::State* state) {
    testing_support::GameSessionOptions options = Options();
    options.width = static_cast<int>(state->range(0));
    options.height = static_cast<int>(state->range(1));
    options.windowPixelOrder = state->range(2) != 0;
    return options;
}

// The output sizes and target orders of the play benchmarks: 540 x 960 in RGBA32 and in a window's RGB888,
// and the reference 1080 x 1920.
void Targets(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "window_order"});
    b->Args({540, 960, 0})->Args({540, 960, 1})->Args({1080, 1920, 0});
}

// Every frame from the loading scene's first to the end of start-up in the lobby (loading bar, clip
// synthesis, lobby build, curtains).
void BM_StartUpFrames(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options());
        session.World().Scenes().LoadScene("Loading");
        Frames frames;
        for (int i = 0; i < 60 * 13; ++i) TimedStep(session, frames);
        if (session.ActiveScene() != "Lobby") state.SkipWithError("the lobby did not come in");
        Report(state, std::move(frames), &session);
    }
}
BENCHMARK(BM_StartUpFrames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

#ifdef FISHING_BINARY
// The game itself from exec, headless (loads waited for, as a headless run does) at the benchmark's output
// size, through its frame log: every frame up to a second after the lobby became the active scene. Also
// reports the frame at which the lobby came in and the run's peak memory (max_rss_mb).
void BM_StartUpFromExec(benchmark::State& state) {
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    for (auto _ : state) {
        std::random_device random;
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("fishing-exec-" + std::to_string(random()));
        std::filesystem::create_directories(dir);
        const std::string log = (dir / "frames.log").string();
        // The game as its own process, with its output dropped; wait4 gives its peak memory.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("FISHING_FRAME_LOG", log.c_str(), 1);
        const std::string data = (dir / "data").string();
        std::vector<std::string> args = {FISHING_BINARY, "--headless", "--seed", "1",          "--frames",
                                         "600",          "--size",     size,     "--data-dir", data};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        int status = -1;
        rusage usage{};
        if (posix_spawn(&child, FISHING_BINARY, &actions, nullptr, argv.data(), environ) == 0)
            wait4(child, &status, 0, &usage);
        posix_spawn_file_actions_destroy(&actions);
        unsetenv("FISHING_FRAME_LOG");
        const bool ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::ifstream in(log);
        std::string line;
        std::getline(in, line);  // the header
        Frames frames;
        int lobbyFrame = -1;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            int frame = 0;
            double time = 0, wall = 0, thread = 0, process = 0;
            std::string scene;
            fields >> frame >> time >> wall >> thread >> process >> scene;
            if (lobbyFrame < 0 && scene == "Lobby") lobbyFrame = frame;
            if (lobbyFrame >= 0 && frame > lobbyFrame + 60) break;
            frames.Add(wall, process);
        }
        const double rssKb = static_cast<double>(usage.ru_maxrss);
        std::filesystem::remove_all(dir);
        if (!ran) state.SkipWithError("the game did not run");
        if (lobbyFrame < 0) state.SkipWithError("the lobby did not come in");
        state.counters["lobby_frame"] = lobbyFrame;
        state.counters["max_rss_mb"] = rssKb / 1024;
        Report(state, std::move(frames));
    }
}
BENCHMARK(BM_StartUpFromExec)
    ->ArgNames({"w", "h"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
#endif

void BM_LobbyIdle(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options(&state));
        if (!session.Boot(0.1f)) state.SkipWithError("start-up did not finish");
        TimeFrames(session, 30);
        Report(state, TimeFrames(session, kFrames), &session);
    }
}
BENCHMARK(BM_LobbyIdle)->Apply(Targets)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The map popup opens over the lobby: its show animation, then the popup at rest.
void BM_LobbyMapPopup(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options(&state));
        if (!session.Boot(0.1f)) state.SkipWithError("start-up did not finish");
        Frames frames;
        session.PressPlay();
        for (int i = 0; i < kFrames; ++i) TimedStep(session, frames);
        if (!session.PopupShown()) state.SkipWithError("the map popup did not open");
        Report(state, std::move(frames), &session);
    }
}
BENCHMARK(BM_LobbyMapPopup)->Apply(Targets)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The fish shop opens over the lobby, from its request on.
void BM_FishShopPopup(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options(&state));
        if (!session.Boot(0.1f)) state.SkipWithError("start-up did not finish");
        Frames frames;
        engine::Task<> show = session.RequestPopup(TypePopup::PopupFishShop);
        for (int i = 0; i < kFrames; ++i) TimedStep(session, frames);
        if (!show.IsDone() || !session.PopupShown()) state.SkipWithError("the fish shop did not open");
        Report(state, std::move(frames), &session);
    }
}
BENCHMARK(BM_FishShopPopup)->Apply(Targets)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Map 0 after the first cast: the float in the water, the wait, the bite and the fight with the button held.
void BM_MainGameFishing(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options(&state));
        if (!session.Boot(0.1f) || !session.EnterMainGame(0) || !session.WalkToFishingZone())
            state.SkipWithError("no main game");
        session.TapFishingButton();
        if (!session.StepUntil([&] { return session.Fishing(); }, 5)) state.SkipWithError("no cast");
        Frames frames = TimeFrames(session, kFrames / 2);
        session.PressFishingButton();
        frames.Add(TimeFrames(session, kFrames / 2));
        session.ReleaseFishingButton();
        Report(state, std::move(frames), &session);
    }
}
BENCHMARK(BM_MainGameFishing)->Apply(Targets)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One catch on map 0: the cast, the bite, the fight with the button held until the fish is caught, the catch
// popup closed and the offers after it. `during` sees each frame with its stretch of play.
enum class Stretch { Waiting, Fighting, CatchPopup };
bool PlayCatch(GameSession& session, const std::function<void(Stretch)>& during = {}) {
    auto step = [&](Stretch stretch) {
        if (during)
            during(stretch);
        else
            session.Step();
    };
    session.TapFishingButton();
    for (int i = 0; i < 60 * 15 && !session.FishOnLine(); ++i) step(Stretch::Waiting);
    if (!session.FishOnLine()) return false;
    session.PressFishingButton();
    for (int i = 0; i < 60 * 30 && !session.Caught(); ++i) step(Stretch::Fighting);
    session.ReleaseFishingButton();
    if (!session.Caught()) return false;
    for (int i = 0; i < 60 * 10 && !session.PopupShown(); ++i) session.Step();
    for (int i = 0; i < 60; ++i) step(Stretch::CatchPopup);
    if (!session.CloseCatchPopup()) return false;
    // Offers that the ad pacing opens after a catch (remove ads) are closed as a player would.
    session.StepSeconds(2.0);
    session.CloseAllPopups();
    session.StepSeconds(1.0);
    return true;
}

// The main game on map 0 after three catches (the HUD with its counters, the fish panel's history): the
// stretch of the fourth catch named by the benchmark's last argument (0 waiting for the bite, 1 fighting,
// 2 the catch popup), or 3 walking right from the pier with the stick held.
void BM_MainGameAfterCatches(benchmark::State& state) {
    const int which = static_cast<int>(state.range(3));
    for (auto _ : state) {
        GameSession session(Options(&state));
        if (!session.Boot(0.1f) || !session.EnterMainGame(0) || !session.WalkToFishingZone())
            state.SkipWithError("no main game");
        for (int i = 0; i < 3; ++i)
            if (!PlayCatch(session)) state.SkipWithError("no catch");
        Frames frames;
        if (which == 3) {
            // The stick as the play script pushes it towards the mission giver.
            engine::Input::InjectPointerDown(300, 420);
            session.Step();
            engine::Input::InjectPointerMove(440, 425);
            frames = TimeFrames(session, 90);
            engine::Input::InjectPointerUp(440, 425);
        } else if (!PlayCatch(session, [&](Stretch stretch) {
                       if (static_cast<int>(stretch) == which)
                           TimedStep(session, frames);
                       else
                           session.Step();
                   })) {
            state.SkipWithError("no fourth catch");
        }
        Report(state, std::move(frames), &session);
    }
}
void AfterCatches(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "window_order", "stretch"});
    for (int stretch = 0; stretch < 4; ++stretch)
        b->Args({540, 960, 0, stretch})->Args({540, 960, 1, stretch})->Args({1080, 1920, 0, stretch});
}
BENCHMARK(BM_MainGameAfterCatches)
    ->Apply(AfterCatches)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Three catches on map 0, the button held through each fight. Reported: the frames from each catch (the
// fish counted and saved) through the catch popup's opening to half a second after it; max_ms is the
// spike of the catch.
void BM_CatchFrame(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options());
        if (!session.Boot(0.1f) || !session.EnterMainGame(0) || !session.WalkToFishingZone())
            state.SkipWithError("no main game");
        Frames frames;
        for (int catchIndex = 0; catchIndex < 3; ++catchIndex) {
            session.TapFishingButton();
            if (!session.StepUntil([&] { return session.FishOnLine(); }, 15)) {
                state.SkipWithError(("no bite for catch " + std::to_string(catchIndex + 1)).c_str());
                break;
            }
            session.PressFishingButton();
            bool caught = false;
            for (int i = 0; i < 60 * 30 && !caught; ++i) {
                Frames one;
                TimedStep(session, one);
                if (session.Caught()) {
                    caught = true;
                    frames.Add(one);
                }
            }
            session.ReleaseFishingButton();
            if (!caught) {
                state.SkipWithError("no catch");
                break;
            }
            // The popup comes once the fish has flown in: every frame up to it and half a second of it.
            for (int i = 0; i < 60 * 10 && !session.PopupShown(); ++i) TimedStep(session, frames);
            frames.Add(TimeFrames(session, 30));
            // Its button closes it.
            session.StepSeconds(1.0);
            if (!session.CloseCatchPopup()) {
                state.SkipWithError("no catch popup");
                break;
            }
            // Offers that the ad pacing opens after a catch (remove ads) are closed as a player would.
            session.StepSeconds(2.0);
            session.CloseAllPopups();
            session.StepSeconds(1.0);
        }
        Report(state, std::move(frames), &session);
    }
}
BENCHMARK(BM_CatchFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The catchability simulation of one cast, over the shipped fish of each map's tiers that its water holds,
// with a starting character's pull and line.
void BM_CatchabilitySimulation(benchmark::State& state) {
    const int mapId = static_cast<int>(state.range(0));
    engine::World world;
    DataFish fish;
    DataMap maps;
    engine::Task<bool> loadFish = fish.LoadDatabaseIfNeeded();
    engine::Task<bool> loadMaps = maps.LoadDatabaseIfNeeded();
    for (int i = 0; i < 10 && !(loadFish.IsDone() && loadMaps.IsDone()); ++i) world.Tick(GameSession::kFrame);
    const DataMapConfig* map = maps.GetMapConfig(mapId);
    if (!map) state.SkipWithError("no such map");
    std::vector<const DataFishConfig*> records;
    for (TypeFish tier : FishCatchSimulation::TiersOfMap(mapId))
        for (const DataFishConfig* record : fish.GetFishConfigList(tier))
            if (map && map->HoldsFish(record->idFish)) records.push_back(record);
    if (records.empty()) state.SkipWithError("no fish records");
    size_t catchable = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<int> ids = FishCatchSimulation::GetCatchableFishIds(150.0f, 0.7f, 0.7f, 10.0f, records);
        catchable = ids.size();
        benchmark::DoNotOptimize(ids.data());
    }
    state.counters["records"] = static_cast<double>(records.size());
    state.counters["catchable"] = static_cast<double>(catchable);
    const double perRun =
        Ms(std::chrono::steady_clock::now() - start) / static_cast<double>(state.iterations());
    state.counters["budget"] = perRun / kBudgetMs;
}
BENCHMARK(BM_CatchabilitySimulation)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
