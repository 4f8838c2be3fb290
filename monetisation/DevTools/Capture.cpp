/*
 * Turns a key press into a PNG on disk in two stages. ScreenshotPath works out the target from the
 * data directory, the configured folder and the clock, and returns an empty string when a check
 * fails. TakeScreenshot stops on that empty string; otherwise it creates the folder and hands the
 * full path to the engine's screen capture.
 */
#include "monetisation/DevTools/Capture.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/time/Time.h"

namespace {

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    char buffer[32];
    // For example, 12.5f becomes "12.5", so that shot is named 12.5.png.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::to_string(value);
}

// Looks at the text of the path only. Any ".." part is refused, so "a/../b" fails although it
// would end inside; an empty folder passes and means the data directory itself.
bool StaysInside(const std::filesystem::path& folder) {
    if (folder.has_root_path()) return false;
    for (const std::filesystem::path& part : folder)
        if (part == "..") return false;
    return true;
}

// Whether folder, with every symbolic link of its existing part followed, still lies under root.
bool ResolvesInside(const std::filesystem::path& root, const std::filesystem::path& folder,
                    std::string* why) {
    std::error_code ec;
    const std::filesystem::path resolvedRoot = std::filesystem::weakly_canonical(root, ec);
    if (ec) {
        *why = ec.message();
        return false;
    }
    // The weakly canonical form accepts a tail that does not exist yet, so the folder can be
    // checked before it is first created.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(root / folder, ec);
    if (ec) {
        *why = ec.message();
        return false;
    }
    // Compares whole path parts, not characters: under /data/app, /data/app/Screenshots matches to
    // the end of the root and passes, while /data/app2 differs at "app" and fails. A root with a
    // trailing slash ends in an empty part, which may stay unmatched.
    auto [rootEnd, unused] =
        std::mismatch(resolvedRoot.begin(), resolvedRoot.end(), resolved.begin(), resolved.end());
    if (rootEnd == resolvedRoot.end() || (std::next(rootEnd) == resolvedRoot.end() && rootEnd->empty()))
        return true;
    *why = "it leads to " + resolved.string();
    return false;
}

}  // namespace

void Capture::Start() {
    engine::DontDestroyOnLoad(GetGameObject());
}

void Capture::Update() {
    if (engine::Input::GetKeyDown(Key)) TakeScreenshot();
}

void Capture::AA() {
    TakeScreenshot();
}

std::string Capture::ScreenshotPath() const {
    const std::string root = DataDirectory();
    if (root.empty()) {
        engine::Log::Warning("Capture: no data directory is known; screenshot skipped");
        return {};
    }
    const std::filesystem::path folder(path);
    // This must come before the paths are joined, because joining an absolute folder to the root
    // would discard the root.
    if (!StaysInside(folder)) {
        engine::Log::Error("Capture: the folder \"" + path +
                           "\" does not lie inside the data directory; screenshot skipped");
        return {};
    }
    // A folder (or a parent of it) that is a symbolic link can lead out of the data directory.
    std::string why;
    if (!ResolvesInside(root, folder, &why)) {
        engine::Log::Error("Capture: the folder \"" + path + "\" does not lie inside the data directory (" +
                           why + "); screenshot skipped");
        return {};
    }
    const float seconds = static_cast<float>(engine::Time::Now());
    return (std::filesystem::path(root) / folder / (FloatText(seconds) + ".png")).string();
}

void Capture::TakeScreenshot() {
    const std::string file = ScreenshotPath();
    if (file.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    if (ec) {
        engine::Log::Error("Capture: cannot create the folder of " + file + ": " + ec.message());
        return;
    }
    engine::ScreenCapture::CaptureScreenshot(file);
}

std::string Capture::DataDirectory() {
    if (!dataDirectory_.empty()) return dataDirectory_;
    // Only an SQLite store has a file path to derive the folder from; with another store, or none,
    // the result is empty.
    if (const auto* store = dynamic_cast<const engine::SqliteStore*>(engine::KeyValueStore::Current()))
        return std::filesystem::path(store->Path()).parent_path().string();
    return {};
}

void Capture::SetDataDirectory(std::string directory) {
    dataDirectory_ = std::move(directory);
}
