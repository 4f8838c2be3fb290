// Whole frames of the game's own scenes, headless on SDL's software renderer at 540 x 960, with the save
// in an SQLite file as in play. Each benchmark reaches its screen the way a player does, then times
// frames one by one: the reported time is the median frame, and the counters give the median, the 95th
// percentile and the slowest frame in milliseconds and as a share of the 60 Hz frame budget
// (budget_* = frame time / 16.7 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/Fish/FishCatchSimulation.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataMap.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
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

// Times one frame of `session`.
double TimedStep(GameSession& session, float dt = GameSession::kFrame) {
    auto start = std::chrono::steady_clock::now();
    session.Step(dt);
    return Ms(std::chrono::steady_clock::now() - start);
}

void Report(benchmark::State& state, std::vector<double> frames, GameSession* session = nullptr) {
    if (session) {
        // What the last frame drew.
        const engine::RenderStats& stats = session->Display().Device().Stats();
        state.counters["draws"] = stats.drawCalls;
        state.counters["copies"] = stats.copies;
        state.counters["triangles"] = stats.triangles;
    }
    if (frames.empty()) {
        state.SkipWithError("no frames timed");
        return;
    }
    if (std::getenv("FISHING_BENCH_FRAMES")) {
        for (size_t i = 0; i < frames.size(); ++i) std::fprintf(stderr, "%zu:%.1f ", i, frames[i]);
        std::fprintf(stderr, "\n");
    }
    std::sort(frames.begin(), frames.end());
    const double median = frames[frames.size() / 2];
    const double p95 = frames[std::min(frames.size() - 1, frames.size() * 95 / 100)];
    const double worst = frames.back();
    state.SetIterationTime(median / 1000.0);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = p95;
    state.counters["max_ms"] = worst;
    state.counters["budget_median"] = median / kBudgetMs;
    state.counters["budget_max"] = worst / kBudgetMs;
}

std::vector<double> TimeFrames(GameSession& session, int count) {
    std::vector<double> frames;
    frames.reserve(size_t(count));
    for (int i = 0; i < count; ++i) frames.push_back(TimedStep(session));
    return frames;
}

testing_support::GameSessionOptions Options() {
    return {.sqliteStore = true, .waitForLoads = false};
}

// Every frame from the loading scene's first to the end of start-up in the lobby (loading bar, clip
// synthesis, lobby build, curtains).
void BM_StartUpFrames(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options());
        session.World().Scenes().LoadScene("Loading");
        std::vector<double> frames;
        for (int i = 0; i < 60 * 13; ++i) frames.push_back(TimedStep(session));
        if (session.ActiveScene() != "Lobby") state.SkipWithError("the lobby did not come in");
        Report(state, std::move(frames), &session);
    }
}
BENCHMARK(BM_StartUpFrames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LobbyIdle(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options());
        if (!session.Boot(0.1f)) state.SkipWithError("start-up did not finish");
        TimeFrames(session, 30);
        Report(state, TimeFrames(session, kFrames), &session);
    }
}
BENCHMARK(BM_LobbyIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The map popup opens over the lobby: its show animation, then the popup at rest.
void BM_LobbyMapPopup(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options());
        if (!session.Boot(0.1f)) state.SkipWithError("start-up did not finish");
        std::vector<double> frames;
        session.PressPlay();
        for (int i = 0; i < kFrames; ++i) frames.push_back(TimedStep(session));
        if (!session.PopupShown()) state.SkipWithError("the map popup did not open");
        Report(state, std::move(frames), &session);
    }
}
BENCHMARK(BM_LobbyMapPopup)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The fish shop opens over the lobby, from its request on.
void BM_FishShopPopup(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options());
        if (!session.Boot(0.1f)) state.SkipWithError("start-up did not finish");
        std::vector<double> frames;
        engine::Task<> show = session.RequestPopup(TypePopup::PopupFishShop);
        for (int i = 0; i < kFrames; ++i) frames.push_back(TimedStep(session));
        if (!show.IsDone() || !session.PopupShown()) state.SkipWithError("the fish shop did not open");
        Report(state, std::move(frames), &session);
    }
}
BENCHMARK(BM_FishShopPopup)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Map 0 after a cast: the float in the water, the wait, the bite and the fight with the button held.
void BM_MainGameFishing(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options());
        if (!session.Boot(0.1f) || !session.EnterMainGame(0) || !session.WalkToFishingZone())
            state.SkipWithError("no main game");
        session.TapFishingButton();
        if (!session.StepUntil([&] { return session.Fishing(); }, 5)) state.SkipWithError("no cast");
        std::vector<double> frames = TimeFrames(session, kFrames / 2);
        session.PressFishingButton();
        std::vector<double> fight = TimeFrames(session, kFrames / 2);
        frames.insert(frames.end(), fight.begin(), fight.end());
        session.ReleaseFishingButton();
        Report(state, std::move(frames), &session);
    }
}
BENCHMARK(BM_MainGameFishing)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Three catches on map 0, the button held through each fight. Reported: the frames from each catch (the
// fish counted and saved) through the catch popup's opening to half a second after it; max_ms is the
// spike of the catch.
void BM_CatchFrame(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Options());
        if (!session.Boot(0.1f) || !session.EnterMainGame(0) || !session.WalkToFishingZone())
            state.SkipWithError("no main game");
        std::vector<double> frames;
        for (int catchIndex = 0; catchIndex < 3; ++catchIndex) {
            session.TapFishingButton();
            if (!session.StepUntil([&] { return session.FishOnLine(); }, 15)) {
                state.SkipWithError(("no bite for catch " + std::to_string(catchIndex + 1)).c_str());
                break;
            }
            session.PressFishingButton();
            bool caught = false;
            for (int i = 0; i < 60 * 30 && !caught; ++i) {
                double ms = TimedStep(session);
                if (session.Caught()) {
                    caught = true;
                    frames.push_back(ms);
                }
            }
            session.ReleaseFishingButton();
            if (!caught) {
                state.SkipWithError("no catch");
                break;
            }
            // The popup comes once the fish has flown in: every frame up to it and half a second of it.
            for (int i = 0; i < 60 * 10 && !session.PopupShown(); ++i) frames.push_back(TimedStep(session));
            std::vector<double> after = TimeFrames(session, 30);
            frames.insert(frames.end(), after.begin(), after.end());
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
