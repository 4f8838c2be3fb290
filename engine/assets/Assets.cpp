/*
 * Loads JSON by address through one shared state: the content root, its manifest, and a cache of
 * parsed documents and the typed objects built from them. An asynchronous load checks the cache
 * and manifest on the main thread, hands the file to a single worker, and stores the outcome from
 * a NextFrameQueue callback. When no read is started, the queued callback runs the synchronous
 * path instead, so cache hits and unknown addresses also answer on a later frame. The shared state
 * has no lock: the worker job fills only its own fields and leaves the cache to the main thread.
 */
#include "engine/assets/Assets.h"

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/task/WorkerPool.h"

namespace engine {

namespace {
struct Entry {
    JsonPtr json;
    // One object per C++ type the address was loaded as. The pointers are untyped, so the key is
    // what makes the cast back to T in the callers valid.
    std::unordered_map<std::type_index, std::shared_ptr<void>> typed;
};

struct State {
    std::filesystem::path root = std::filesystem::path(FISHING_SOURCE_DIR) / "content";
    bool manifestRead = false;
    std::map<std::string, std::string, std::less<>> manifest;
    std::unordered_map<std::string, Entry> cache;
};

State& S() {
    static State state;
    return state;
}

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

// The JSON file of `address` at `path`, comments allowed; null, with `error` saying why, when the file is
// missing or malformed. Logs nothing, so a worker may call it.
JsonPtr ReadJsonFile(const std::filesystem::path& path, const std::string& address, std::string& error) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = "[Assets] Missing file for '" + address + "': " + path.string();
        return nullptr;
    }
    try {
        // The third argument makes a syntax error throw, which the catch below turns into `error`;
        // the fourth accepts comments in the file.
        return std::make_shared<const nlohmann::json>(
            nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true));
    } catch (const std::exception& e) {
        error = "[Assets] Malformed JSON in '" + address + "' (" + path.string() + "): " + e.what();
        return nullptr;
    }
}

// Read once per root; a missing or malformed manifest is logged once and leaves every address unknown.
const std::map<std::string, std::string, std::less<>>& Manifest() {
    State& s = S();
    if (s.manifestRead) return s.manifest;
    // Set before the read, so a failed attempt counts too and later calls return the empty map
    // without going back to the disk.
    s.manifestRead = true;
    const auto path = s.root / "addresses.json";
    std::string text;
    if (!ReadFile(path, text)) {
        Log::Error("[Assets] Missing manifest: " + path.string());
        return s.manifest;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const std::exception& e) {
        Log::Error("[Assets] Malformed manifest " + path.string() + ": " + e.what());
        return s.manifest;
    }
    if (!json.is_object()) {
        Log::Error("[Assets] Malformed manifest " + path.string() + ": not an object of address to file");
        return s.manifest;
    }
    for (auto& [address, file] : json.items()) {
        if (file.is_string())
            s.manifest[address] = file.get<std::string>();
        else
            Log::Error("[Assets] Manifest entry '" + address + "' is not a file path; skipped");
    }
    return s.manifest;
}
}  // namespace

void Assets::SetContentRoot(std::filesystem::path root) {
    State& s = S();
    s.root = std::move(root);
    s.manifestRead = false;
    s.manifest.clear();
    // Cached objects are keyed by address alone, and the same address may name another file under
    // the new root.
    s.cache.clear();
}

const std::filesystem::path& Assets::ContentRoot() {
    return S().root;
}

void Assets::Reset() {
    SetContentRoot(std::filesystem::path(FISHING_SOURCE_DIR) / "content");
}

bool Assets::HasAddress(const std::string& address) {
    return Manifest().contains(address);
}

std::vector<std::string> Assets::Addresses() {
    std::vector<std::string> out;
    for (const auto& [address, file] : Manifest()) out.push_back(address);
    return out;
}

std::filesystem::path Assets::PathOf(const std::string& address) {
    const auto& manifest = Manifest();
    auto it = manifest.find(address);
    // With the root "content" and the entry "data/characters.json" this gives
    // "content/data/characters.json". The file itself is not checked for existence.
    return it == manifest.end() ? std::filesystem::path() : S().root / it->second;
}

JsonPtr Assets::LoadJson(const std::string& address, std::string& error) {
    State& s = S();
    if (auto it = s.cache.find(address); it != s.cache.end() && it->second.json) return it->second.json;
    const auto& manifest = Manifest();
    auto it = manifest.find(address);
    if (it == manifest.end()) {
        error = "[Assets] Unknown address '" + address + "'";
        Log::Error(error);
        return nullptr;
    }
    // A failure is not cached: the next load of the address tries the file again and logs again.
    JsonPtr json = ReadJsonFile(s.root / it->second, address, error);
    if (!json) {
        Log::Error(error);
        return nullptr;
    }
    s.cache[address].json = json;
    return json;
}

namespace {

WorkerPool& LoadPool() {
    // One thread: loads finish in the order they were asked for.
    static WorkerPool pool(1);
    return pool;
}

}  // namespace

// Runs on the worker. It leaves either `json` or `error` set, and `typed` only when a parse
// function was given and did not throw a standard exception. The completion callback reads these
// fields after the job is done.
void detail::AssetRead::Run() noexcept {
    json = ReadJsonFile(path, address, error);
    if (!json || !parse) return;
    try {
        typed = parse(*json);
    } catch (const std::exception&) {
        // Parsed again on the main thread, which words the error as a synchronous load does.
        typed = nullptr;
    }
}

std::shared_ptr<detail::AssetRead> Assets::StartRead(
    const std::string& address, std::function<std::shared_ptr<void>(const nlohmann::json&)> parse) {
    State& s = S();
    if (auto it = s.cache.find(address); it != s.cache.end() && it->second.json) return nullptr;
    const auto& manifest = Manifest();
    auto it = manifest.find(address);
    if (it == manifest.end()) return nullptr;
    auto read = std::make_shared<detail::AssetRead>();
    read->address = address;
    // The full path is worked out here, on the main thread, so that the job never has to look at
    // the root or the manifest.
    read->path = s.root / it->second;
    read->parse = std::move(parse);
    // A job the pool does not accept also gives null, and the caller then loads the file itself on
    // the main thread.
    if (!LoadPool().Submit(read)) return nullptr;
    return read;
}

void Assets::StoreJson(const std::string& address, JsonPtr json) {
    Entry& entry = S().cache[address];
    // The first document stored wins. Two loads of one address started before either finished both
    // read the file; the second result is dropped here, so both callers share one object.
    if (!entry.json) entry.json = std::move(json);
}

AsyncOperation<JsonPtr> Assets::LoadJsonAsync(const std::string& address) {
    auto op = AsyncOperation<JsonPtr>::Start(address);
    // No parse function is passed: the caller wants the document itself, so the job stops after
    // reading it.
    if (std::shared_ptr<detail::AssetRead> read = StartRead(address, nullptr)) {
        NextFrameQueue::PostWhenDone(read, [op, address, read] {
            if (!read->error.empty()) {
                Log::Error(read->error);
                op.Fail(read->error);
                return;
            }
            StoreJson(address, read->json);
            // Taken from the cache rather than from the read, because StoreJson may have kept the
            // document of an earlier load.
            op.Succeed(S().cache[address].json);
        });
        return op;
    }
    NextFrameQueue::Post([op, address] {
        std::string error;
        if (JsonPtr json = LoadJson(address, error))
            op.Succeed(std::move(json));
        else
            op.Fail(std::move(error));
    });
    return op;
}

JsonPtr Assets::LoadJsonNow(const std::string& address) {
    std::string error;
    return LoadJson(address, error);
}

std::shared_ptr<void> Assets::FindTyped(const std::string& address, std::type_index type) {
    State& s = S();
    auto it = s.cache.find(address);
    if (it == s.cache.end()) return nullptr;
    auto typed = it->second.typed.find(type);
    return typed == it->second.typed.end() ? nullptr : typed->second;
}

void Assets::StoreTyped(const std::string& address, std::type_index type, std::shared_ptr<void> value) {
    S().cache[address].typed[type] = std::move(value);
}

bool Assets::IsLoaded(const std::string& address) {
    State& s = S();
    auto it = s.cache.find(address);
    return it != s.cache.end() && it->second.json;
}

void Assets::Release(const std::string& address) {
    // The document and every typed object built from it go together, so a later typed load parses
    // afresh instead of finding an old object.
    S().cache.erase(address);
}

void Assets::ReleaseAll() {
    S().cache.clear();
}

}  // namespace engine
