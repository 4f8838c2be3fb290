#pragma once
// Data assets by address. The content root holds a manifest, addresses.json, a flat JSON object that maps
// each address (any text, e.g. "Assets/Data/Characters.asset") to a JSON file relative to the root:
//   { "Assets/Data/Characters.asset": "data/characters.json" }
// Asynchronous loads read and parse the file on a worker thread (and build the typed asset there too
// when AssetParsesOnWorker<T> says its parse touches nothing shared), then complete on the main loop in
// phase 2 (input) of the first later frame at which the worker is done (of the next frame, waiting for
// the worker, while NextFrameQueue::WaitsForWorkers()), so results are in place before that frame's Start
// and Update, and a task awaiting one resumes in phase 6 of it; never inside the call. A failure (unknown
// address, missing file, malformed JSON, a typed parse that throws) is logged as an error naming the
// address and the reason. Loaded assets are cached per address: loading again gives the same shared
// object until Release. Called from the main thread only.
#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetParsesOnWorker.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/task/WorkerPool.h"

namespace engine {

using JsonPtr = std::shared_ptr<const nlohmann::json>;
template <typename T>
using AssetHandle = AsyncOperation<std::shared_ptr<T>>;

namespace detail {
// A file read and parsed off the main thread; `typed` is built there too when the type allows.
struct AssetRead : WorkerJob {
    std::string address;
    std::filesystem::path path;
    std::function<std::shared_ptr<void>(const nlohmann::json&)> parse;  // may be empty
    JsonPtr json;
    std::shared_ptr<void> typed;
    std::string error;  // set on failure, ready to log
    void Run() noexcept override;
};

// The ways a type can read itself from JSON, in the order they are tried.
template <typename T>
concept FreeFromJson = requires(const nlohmann::json& j, T& t) {
    FromJson(j, t);
};
template <typename T>
concept StaticFromJson = requires(const nlohmann::json& j) {
    { T::FromJson(j) } -> std::convertible_to<T>;
};
template <typename T>
concept MemberFromJson = requires(const nlohmann::json& j, T& t) {
    t.FromJson(j);
};
template <typename T>
concept NlohmannFromJson = requires(const nlohmann::json& j) {
    j.get<T>();
};

template <typename T>
std::shared_ptr<T> ParseAsset(const nlohmann::json& json) {
    if constexpr (FreeFromJson<T>) {
        auto value = std::make_shared<T>();
        FromJson(json, *value);
        return value;
    } else if constexpr (StaticFromJson<T>) {
        return std::make_shared<T>(T::FromJson(json));
    } else if constexpr (MemberFromJson<T>) {
        auto value = std::make_shared<T>();
        value->FromJson(json);
        return value;
    } else if constexpr (NlohmannFromJson<T>) {
        return std::make_shared<T>(json.get<T>());
    } else {
        static_assert(sizeof(T) == 0,
                      "No FromJson(const nlohmann::json&, T&), T::FromJson or from_json for T");
    }
}
}  // namespace detail

class Assets {
public:
    // The default root is the repository's content/ folder. Changing the root drops the manifest and
    // the cache.
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();
    // Back to the default root, with an empty cache.
    static void Reset();

    // True when the manifest names the address (no logging).
    static bool HasAddress(const std::string& address);
    // Every address of the manifest, in text order.
    static std::vector<std::string> Addresses();
    // The file behind an address, or empty (no logging).
    static std::filesystem::path PathOf(const std::string& address);

    static AsyncOperation<JsonPtr> LoadJsonAsync(const std::string& address);
    // T is read from the JSON by FromJson(const nlohmann::json&, T&) found by ADL, else a static
    // T::FromJson(json) returning T, else a member FromJson(json), else nlohmann's from_json.
    template <typename T>
    static AssetHandle<T> LoadAssetAsync(const std::string& address);

    // Synchronous forms for tools and tests: same cache, same errors, null on failure.
    static JsonPtr LoadJsonNow(const std::string& address);
    template <typename T>
    static std::shared_ptr<T> LoadAssetNow(const std::string& address);

    static bool IsLoaded(const std::string& address);
    // Forgets the cached asset; holders keep their copies, and the next load reads the file again.
    static void Release(const std::string& address);
    static void ReleaseAll();

private:
    static JsonPtr LoadJson(const std::string& address, std::string& error);
    // Starts reading a file of the manifest on the loading worker; null (nothing started) when the JSON
    // is cached or the address is unknown, for the main thread to answer as before.
    static std::shared_ptr<detail::AssetRead> StartRead(
        const std::string& address, std::function<std::shared_ptr<void>(const nlohmann::json&)> parse);
    // Keeps the JSON that a read brought in.
    static void StoreJson(const std::string& address, JsonPtr json);
    static std::shared_ptr<void> FindTyped(const std::string& address, std::type_index type);
    static void StoreTyped(const std::string& address, std::type_index type, std::shared_ptr<void> value);
    template <typename T>
    static std::shared_ptr<T> LoadTyped(const std::string& address, std::string& error);
};

template <typename T>
std::shared_ptr<T> Assets::LoadTyped(const std::string& address, std::string& error) {
    if (auto cached = FindTyped(address, typeid(T))) return std::static_pointer_cast<T>(cached);
    JsonPtr json = LoadJson(address, error);
    if (!json) return nullptr;
    std::shared_ptr<T> value;
    try {
        value = detail::ParseAsset<T>(*json);
    } catch (const std::exception& e) {
        error = "[Assets] Cannot read '" + address + "' as " + TypeName<T>() + ": " + e.what();
        Log::Error(error);
        return nullptr;
    }
    StoreTyped(address, typeid(T), value);
    return value;
}

template <typename T>
AssetHandle<T> Assets::LoadAssetAsync(const std::string& address) {
    auto op = AssetHandle<T>::Start(address);
    std::shared_ptr<detail::AssetRead> read;
    if (!FindTyped(address, typeid(T))) {
        std::function<std::shared_ptr<void>(const nlohmann::json&)> parse;
        if constexpr (AssetParsesOnWorker<T>::value)
            parse = [](const nlohmann::json& document) -> std::shared_ptr<void> {
                return detail::ParseAsset<T>(document);
            };
        read = StartRead(address, std::move(parse));
    }
    if (!read) {
        NextFrameQueue::Post([op, address] {
            std::string error;
            if (auto value = LoadTyped<T>(address, error))
                op.Succeed(std::move(value));
            else
                op.Fail(std::move(error));
        });
        return op;
    }
    NextFrameQueue::PostWhenDone(read, [op, address, read] {
        // Another load of the address may have finished first: its object is the one.
        if (auto cached = FindTyped(address, typeid(T))) {
            op.Succeed(std::static_pointer_cast<T>(cached));
            return;
        }
        std::string error = read->error;
        if (error.empty()) {
            StoreJson(address, read->json);
            if (read->typed) {
                StoreTyped(address, typeid(T), read->typed);
                op.Succeed(std::static_pointer_cast<T>(read->typed));
                return;
            }
            if (auto value = LoadTyped<T>(address, error)) {
                op.Succeed(std::move(value));
                return;
            }
        } else {
            Log::Error(error);
        }
        op.Fail(std::move(error));
    });
    return op;
}

template <typename T>
std::shared_ptr<T> Assets::LoadAssetNow(const std::string& address) {
    std::string error;
    return LoadTyped<T>(address, error);
}

}  // namespace engine
