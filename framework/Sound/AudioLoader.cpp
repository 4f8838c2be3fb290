#include "framework/Sound/AudioLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/task/Awaitables.h"

namespace {
void WarnMissing(AudioKey key) {
    engine::Log::Warning(engine::Str::Format("[AudioLoader] Missing audio key: {0}", AudioKeyName(key)));
}
}  // namespace

engine::Task<AudioLoader::ClipPtr> AudioLoader::Load(std::string address) {
    auto load = engine::Assets::LoadAssetAsync<engine::AudioClip>(address);
    // Waited on through the scheduler, so a cancelled routine never resumes from the load's callback.
    // Captured by reference on purpose: g++ 12 destroys a by-value capture of a lambda made inside a
    // co_await expression twice, which frees the load's state under us.
    co_await engine::WaitUntil([&load] { return load.IsDone(); });
    co_return load.Succeeded() ? ClipPtr(load.Result()) : nullptr;
}

engine::Task<> AudioLoader::Init(std::shared_ptr<AudioDatabase> db) {
    for (AudioKey key : EnumValues<AudioKey>::Values) {
        if (cache.contains(key)) continue;
        const std::optional<std::string> address = db->TryGet(key);
        if (!address) {
            WarnMissing(key);
            continue;
        }
        ClipPtr clip = co_await Load(*address);
        if (!clip) co_return;
        cache.try_emplace(key, std::move(clip));
    }
}

engine::Task<AudioLoader::ClipPtr> AudioLoader::LoadAsync(AudioKey key, std::shared_ptr<AudioDatabase> db) {
    if (ClipPtr cached = Cached(key)) co_return cached;
    const std::optional<std::string> address = db->TryGet(key);
    if (!address) {
        WarnMissing(key);
        co_return nullptr;
    }
    ClipPtr clip = co_await Load(*address);
    if (!clip) co_return nullptr;
    // Two requests before the first finished both load; the first clip cached stays.
    co_return cache.try_emplace(key, std::move(clip)).first->second;
}

void AudioLoader::Release(AudioKey key, AudioDatabase& db) {
    if (!cache.contains(key)) return;
    if (const std::optional<std::string> address = db.TryGet(key)) engine::Assets::Release(*address);
    cache.erase(key);
}

void AudioLoader::ReleaseAll(AudioDatabase& db) {
    for (const auto& [key, clip] : cache)
        if (const std::optional<std::string> address = db.TryGet(key)) engine::Assets::Release(*address);
    cache.clear();
}

AudioLoader::ClipPtr AudioLoader::Cached(AudioKey key) const {
    auto found = cache.find(key);
    return found == cache.end() ? nullptr : found->second;
}
