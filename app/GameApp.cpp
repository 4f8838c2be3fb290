#include "app/GameApp.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <thread>

#include <time.h>

#include "engine/assets/Assets.h"
#include "engine/assets/NextFrameQueue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/DirectoryLock.h"
#include "engine/platform/FileLock.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Display.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/Sdk/SdkTestMode.h"
#include "scenes/GameScenes.h"
#include "scenes/ServicesBootstrap.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kMaxFrameDelta = 0.25;
constexpr double kTimeEpsilon = 1e-9;
// Sprites are rasterised at width / 1080 device pixels per drawing pixel, so memory grows with the square
// of the width: 4320 (a raster scale of 4) takes about 0.8 GB. The frame itself is bounded by its pixels.
constexpr int kMaxWidth = 4320;
constexpr int kMaxSide = 16384;
constexpr int64_t kMaxPixels = int64_t{4320} * 7680;

// Opens the save file for writing when it may be written (the data directory can be written and its
// save is locked). Otherwise, or when it cannot be opened so, the game plays on a copy of its values in
// memory (*readOnly set); with no readable save, on an empty one. Both are logged.
std::unique_ptr<engine::KeyValueStore> OpenStore(const std::string& path, bool writable, bool* readOnly) {
    if (writable) {
        engine::SqliteStore::Options options;
        // Test-only: the crash rounds time kills into the checkpoint thread's work by these lines.
        const char* trace = std::getenv("FISHING_TRACE_CHECKPOINTS");
        options.traceCheckpoints = trace && std::string(trace) == "1";
        if (auto store = engine::SqliteStore::Open(path, options)) return store;
    }
    *readOnly = true;
    if (auto copy = engine::SqliteStore::ReadCopy(path)) {
        engine::Log::Warning("The save file " + path + " cannot be written; playing on a copy of its " +
                             std::to_string(copy->Size()) +
                             " values in memory: progress of this run will not be kept");
        return copy;
    }
    engine::Log::Error("Cannot open the save file " + path + "; progress of this run will not be kept");
    return std::make_unique<engine::MemoryStore>();
}

// A band along the bottom of the screen for the whole run, over every other canvas, that lets taps
// through: the save is not being written.
void ShowReadOnlyNotice() {
    using namespace engine;
    constexpr int kSortingOrder = 6000;  // above the toasts
    constexpr float kHeight = 60;
    Canvas* canvas = UiBuilder::CreateCanvas("ReadOnlySaveNotice", kSortingOrder);
    DontDestroyOnLoad(canvas->GetGameObject());
    Image* band = UiBuilder::CreateImage("Band", canvas->GetGameObject()->GetTransform(),
                                         static_cast<const Sprite*>(nullptr), {1080, kHeight});
    band->color = Color{0.1f, 0.1f, 0.1f, 0.75f};
    band->raycastTarget = false;
    UiBuilder::Place(RectTransform::Of(band->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 0});
    UiBuilder::CreateText("Text", band->GetGameObject()->GetTransform(),
                          "Read-only save: the progress of this run is not kept", 32,
                          Color{1, 0.85f, 0.35f, 1}, TextAnchor::MiddleCenter, {1040, kHeight});
}

// Whether path, with the symbolic links of its existing part followed, lies inside folder.
bool LiesInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path resolvedFolder = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return false;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    auto [folderEnd, pathEnd] =
        std::mismatch(resolvedFolder.begin(), resolvedFolder.end(), resolved.begin(), resolved.end());
    return folderEnd == resolvedFolder.end() ||
           (std::next(folderEnd) == resolvedFolder.end() && folderEnd->empty());
}

// Asks for a screenshot of the frame about to be drawn, making its folder first. A path inside the data
// directory is refused: a screenshot must never replace the save or the log.
void RequestScreenshot(const std::string& path, const std::string& dataDir) {
    if (LiesInside(path, dataDir)) {
        engine::Log::Error("Screenshot " + path + " refused: it lies inside the data directory " + dataDir);
        return;
    }
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            engine::Log::Error("Cannot create the folder of screenshot " + path + ": " + ec.message());
            return;
        }
    }
    engine::ScreenCapture::CaptureScreenshot(path);
}

// FISHING_FRAME_LOG=FILE: one line a frame (its time as the input script sees it; wall, main-thread CPU and
// whole-process CPU time of its Tick and Present; the active scene), so a long frame of a real run can be
// found.
class FrameLog {
public:
    FrameLog() {
        const char* path = std::getenv("FISHING_FRAME_LOG");
        if (!path || !*path) return;
        file_ = std::fopen(path, "w");
        if (!file_) {
            engine::Log::Error(std::string("Cannot open the frame log ") + path);
            return;
        }
        std::fprintf(file_, "frame time_s wall_ms cpu_ms process_cpu_ms scene\n");
    }
    ~FrameLog() {
        if (file_) std::fclose(file_);
    }
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool Enabled() const { return file_ != nullptr; }
    static double CpuSeconds(clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    void Begin(double time, double now) {
        time_ = time;
        start_ = now;
        thread_ = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        process_ = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    }
    void End(int64_t frame, double now, const std::string& scene) {
        const double thread = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread_;
        const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process_;
        std::fprintf(file_, "%lld %.4f %.3f %.3f %.3f %s\n", static_cast<long long>(frame), time_,
                     (now - start_) * 1000, thread * 1000, process * 1000,
                     scene.empty() ? "-" : scene.c_str());
    }

private:
    std::FILE* file_ = nullptr;
    double time_ = 0, start_ = 0, thread_ = 0, process_ = 0;
};

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", s);
    return text;
}

}  // namespace

std::optional<ScreenshotRequest> ParseScreenshotAt(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ScreenshotRequest> {
        if (error) *error = "'" + std::string(text) + "': " + why;
        return std::nullopt;
    };
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return fail("expected SECONDS:PATH");
    std::string_view number = text.substr(0, colon);
    ScreenshotRequest request;
    request.path = std::string(text.substr(colon + 1));
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), request.seconds);
    if (number.empty() || ec != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(request.seconds) || request.seconds < 0)
        return fail("'" + std::string(number) + "' is not a time in seconds");
    if (request.path.empty()) return fail("the path is empty");
    return request;
}

std::optional<uint64_t> ParseDecimal(std::string_view text, uint64_t min, uint64_t max, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<uint64_t> {
        if (error) *error = why;
        return std::nullopt;
    };
    auto allDigits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string shown(text);
    if (text.empty()) return fail("the number is empty");
    if (text[0] == '-' && allDigits(text.substr(1)))
        return fail("must be at least " + std::to_string(min) + ", not " + shown);
    if (!allDigits(text)) return fail("'" + shown + "' is not a decimal number (digits only)");
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && value > max))
        return fail(shown + " is too large; at most " + std::to_string(max));
    if (ec != std::errc() || end != text.data() + text.size())
        return fail("'" + shown + "' is not a decimal number (digits only)");
    if (value < min) return fail("must be at least " + std::to_string(min) + ", not " + shown);
    return value;
}

std::optional<std::pair<int, int>> ParseSize(std::string_view text, std::string* error) {
    auto fail = [&]() -> std::optional<std::pair<int, int>> {
        if (error)
            *error = "'" + std::string(text) + "': expected WIDTHxHEIGHT in pixels, a width from 1 to " +
                     std::to_string(kMaxWidth) + ", a height from 1 to " + std::to_string(kMaxSide) +
                     " and at most " + std::to_string(kMaxPixels) + " pixels in all (540x960, say)";
        return std::nullopt;
    };
    size_t x = text.find('x');
    if (x == std::string_view::npos) return fail();
    auto number = [](std::string_view digits, int& out) {
        if (digits.empty() || digits.size() > 5) return false;
        for (char c : digits)
            if (c < '0' || c > '9') return false;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return ec == std::errc() && end == digits.data() + digits.size() && out >= 1 && out <= kMaxSide;
    };
    std::pair<int, int> size;
    if (!number(text.substr(0, x), size.first) || !number(text.substr(x + 1), size.second)) return fail();
    if (size.first > kMaxWidth || int64_t{size.first} * size.second > kMaxPixels) return fail();
    return size;
}

namespace {

// What a run holds from start-up to quit: the log sinks, the input script, the locks on the data directory
// and its save, and the store. Open() stops at the first thing that keeps the game from starting; the
// destructor saves the store and closes the log.
class AppSession {
public:
    explicit AppSession(const AppOptions& options) : options_(options) {
        engine::Log::AddSink(std::make_shared<engine::StderrSink>());
    }
    ~AppSession() {
        if (store_) {
            store_->Save();
            engine::KeyValueStore::SetCurrent(nullptr);
            engine::Log::Info("Quit");
        }
        engine::Log::ClearSinks();
    }
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // False, with the reason logged, when the game must not start.
    bool Open() {
        if (!options_.inputScript.empty()) {
            script_ = engine::InputScript::Load(options_.inputScript);  // logs the bad line with its number
            if (!script_) return NotStarting("the input script " + options_.inputScript + " cannot be used");
        }
        std::error_code ec;
        std::filesystem::create_directories(options_.dataDir, ec);
        if (ec) return Refuse("Cannot create the data directory " + options_.dataDir + ": " + ec.message());
        if (!Lock()) return false;
        engine::QuitSignals::Install();

        auto fileSink = std::make_shared<engine::FileSink>(options_.dataDir + "/game.log");
        if (fileSink->IsOpen())
            engine::Log::AddSink(fileSink);
        else
            engine::Log::Warning("Cannot open the log file in " + options_.dataDir);
        if (readOnlyFolder_) engine::Log::Warning(lockError_);

        uint64_t seed = options_.seed;
        if (seed == 0)
            seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        engine::Random::Global().Seed(seed);

        // Tests point the game at a content folder of their own.
        if (const char* content = std::getenv("FISHING_CONTENT_DIR"); content && *content)
            engine::Assets::SetContentRoot(content);

        SdkTestMode::SetEnabled(options_.testAds);
        if (options_.testAds)
            engine::Log::Info(
                "Test ads: the ad SDKs fill with test ads, the store is a sandbox, rewarded ads pay at "
                "once");

        store_ = OpenStore(SavePath(), saveWritable_, &readOnlySave_);
        engine::KeyValueStore::SetCurrent(store_.get());

        std::filesystem::path termsFolder = engine::Assets::ContentRoot() / "l10n";
        if (engine::Localization::LoadDirectory(termsFolder) == 0)
            engine::Log::Error("No localisation terms loaded from " + termsFolder.string() +
                               "; texts show their term names");
        return true;
    }

    engine::KeyValueStore& Store() { return *store_; }
    bool ReadOnlySave() const { return readOnlySave_; }
    std::optional<engine::InputScript>& Script() { return script_; }

private:
    std::string SavePath() const { return options_.dataDir + "/save.db"; }

    bool Refuse(const std::string& message) {
        engine::Log::Error(message);
        return false;
    }
    bool NotStarting(const std::string& why) { return Refuse("Not starting: " + why); }

    // One copy of the game per data directory and per save, held until the process ends: the folder's
    // lock file, and the save file itself, whatever path leads to it (another folder can link its save
    // to this one, and the lock file can be removed while a copy runs). A second copy stops here, before
    // it touches the log or the save. A folder that cannot be written gets no lock file and no writes:
    // the game plays on a copy of its save. A folder that could be written but cannot be locked stops
    // the game.
    bool Lock() {
        const std::string savePath = SavePath();
        const std::string anotherCopy =
            "another copy of the game is running on the data directory " + options_.dataDir;
        switch (engine::DirectoryLock::Acquire(options_.dataDir, &dataLock_, &lockError_)) {
            case engine::DirectoryLock::Result::Locked:
                break;
            case engine::DirectoryLock::Result::Busy:
                return NotStarting(anotherCopy);
            case engine::DirectoryLock::Result::ReadOnly:
                readOnlyFolder_ = true;
                lockError_ = "The data directory " + options_.dataDir + " cannot be written: " + lockError_;
                break;
            case engine::DirectoryLock::Result::Failed:
                return NotStarting("the data directory " + options_.dataDir +
                                   " cannot be locked: " + lockError_);
        }
        std::string saveLockError;
        switch (engine::FileLock::Acquire(savePath, &saveLock_, &saveLockError)) {
            case engine::FileLock::Result::Locked:
                break;
            case engine::FileLock::Result::Busy:
                return NotStarting(anotherCopy + " (its save file " + savePath + " is in use)");
            case engine::FileLock::Result::Failed:
                if (!readOnlyFolder_)
                    return NotStarting("the save file in the data directory " + options_.dataDir +
                                       " cannot be locked: " + saveLockError);
                break;  // nothing is written
        }
        saveWritable_ = !readOnlyFolder_ && saveLock_ && saveLock_->Writable();
        return true;
    }

    const AppOptions& options_;
    std::optional<engine::InputScript> script_;
    std::unique_ptr<engine::DirectoryLock> dataLock_;
    std::string lockError_;
    bool readOnlyFolder_ = false;
    std::unique_ptr<engine::FileLock> saveLock_;  // outlives the store: see FileLock
    bool saveWritable_ = false;
    bool readOnlySave_ = false;
    std::unique_ptr<engine::KeyValueStore> store_;
};

// Plays frames until the run ends; returns the exit code.
int RunLoop(const AppOptions& options, AppSession& session, const engine::SteadyClock& launchClock) {
    std::vector<ScreenshotRequest> shots = options.screenshots;
    std::stable_sort(shots.begin(), shots.end(), [](const ScreenshotRequest& a, const ScreenshotRequest& b) {
        return a.seconds < b.seconds;
    });
    size_t nextShot = 0;

    int exitCode = 0;
    // Loads read and parse on a worker. Headless runs, paced by the frame count, still complete each load
    // on the next frame (waiting for the worker) so a scripted run is the same every time; with a
    // window no frame waits.
    engine::NextFrameQueue::SetWaitForWorkers(options.headless);

    // A headless run plays no sound: its clips keep their lengths and skip their samples.
    engine::AudioClip::SetSynthesis(!options.headless);
    auto audio = engine::AudioSystem::Create(options.headless);
    {
        engine::World world;
        auto display = engine::Display::Create(
            world, {.headless = options.headless, .width = options.width, .height = options.height});
        // The background state from the window, and the store checkpointed when the app leaves.
        engine::KeyValueStore& store = session.Store();
        int pauseListener =
            engine::Application::AddPauseListener(engine::Application::PauseListener([&store](bool paused) {
                if (paused) store.Save();
            }));
        RegisterGameScenes(world.Scenes());
        if (options.scene != "Loading") engine::Log::Info("Starting in the scene " + options.scene);
        PrepareStartScene(options.scene);
        world.Scenes().LoadScene(options.scene);

        bool quitAfterFrame = false;
        std::optional<engine::InputScriptPlayer> player;
        if (auto& script = session.Script()) {
            player.emplace(std::move(*script));
            player->onScreenshot = [&options](const std::string& path) {
                RequestScreenshot(path, options.dataDir);
            };
            player->onQuit = [&quitAfterFrame] {
                engine::Log::Info("Input script: quit");
                quitAfterFrame = true;
            };
        }

        FrameLog frameLog;
        double now = 0;
        double last = launchClock.NowSeconds();
        for (int64_t frame = 0;; ++frame) {
            if (options.frames > 0 && frame >= options.frames) break;
            if (const int signal = engine::QuitSignals::Received()) {
                engine::Log::Info("Quit on signal " + std::string(signal == SIGTERM ? "SIGTERM" : "SIGINT"));
                break;
            }
            if (!display->PumpEvents()) {
                engine::Log::Info("Window closed");
                break;
            }
            // Headless, frame n starts at exactly n/60 s.
            now = options.headless ? static_cast<double>(frame) / 60.0 : launchClock.NowSeconds();
            while (nextShot < shots.size() && shots[nextShot].seconds <= now + kTimeEpsilon)
                RequestScreenshot(shots[nextShot++].path, options.dataDir);
            if (player) player->Update(now);

            double delta = kFrameSeconds;
            if (!options.headless) {
                delta = std::clamp(now - last, 0.0, kMaxFrameDelta);
                last = now;
            }
            // Screenshots asked for above are saved in this frame's render phase.
            if (frameLog.Enabled()) frameLog.Begin(now, launchClock.NowSeconds());
            world.Tick(static_cast<float>(delta));
            if (frame == 0 && session.ReadOnlySave()) ShowReadOnlyNotice();  // drawn from the next frame on
            display->Present();
            if (frameLog.Enabled()) {
                const engine::Scene* active = world.Scenes().GetActiveScene();
                frameLog.End(frame, launchClock.NowSeconds(), active ? active->Name() : "");
            }
            if (quitAfterFrame || engine::Application::QuitRequested()) break;
            // A window keeps showing the error on the loading screen; a headless run ends with it.
            if (options.headless && !ServicesBootstrap::StartUpError().empty()) break;

            if (!options.headless) {
                double spare = kFrameSeconds - (launchClock.NowSeconds() - last);
                if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
            }
        }
        // A run whose start-up stopped fails, however it ends: also a window closed on the error.
        if (!ServicesBootstrap::StartUpError().empty()) {
            engine::Log::Error("Quitting: " + ServicesBootstrap::StartUpError());
            exitCode = 1;
        }
        for (; nextShot < shots.size(); ++nextShot)
            engine::Log::Warning("Screenshot " + shots[nextShot].path + " at " +
                                 Seconds(shots[nextShot].seconds) + " s not taken: the run ended at " +
                                 Seconds(now) + " s");
        engine::Application::RemovePauseListener(pauseListener);
        display.reset();
    }
    audio.reset();
    return exitCode;
}

}  // namespace

int RunGame(const AppOptions& options) {
    engine::SteadyClock launchClock;  // real time since launch, for scripts and screenshots with a window
    AppSession session(options);
    if (!session.Open()) return 2;
    return RunLoop(options, session, launchClock);
}
