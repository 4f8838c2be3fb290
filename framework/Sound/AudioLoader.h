#pragma once
// Loads clips by key through the audio database and keeps them for the run. Owned by the sound service;
// its tasks run as the service's routines, so they end with it.
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/task/Task.h"
#include "framework/Sound/AudioDatabase.h"
#include "framework/Sound/AudioKey.h"

class AudioLoader {
public:
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    // Preload: every key in order, one load at a time, skipping cached keys and warning for keys without
    // a clip. A failed load ends the preload.
    engine::Task<> Init(std::shared_ptr<AudioDatabase> db);
    // The cached clip, else a load through the database (cached when it succeeds); null when the key has
    // no clip (warned) or the load failed (the asset system logged it).
    engine::Task<ClipPtr> LoadAsync(AudioKey key, std::shared_ptr<AudioDatabase> db);
    // Lets go of the asset of one cached key, or of every cached key, and forgets it.
    void Release(AudioKey key, AudioDatabase& db);
    void ReleaseAll(AudioDatabase& db);

    ClipPtr Cached(AudioKey key) const;
    size_t CachedCount() const { return cache.size(); }

private:
    // The clip of the address, or null when the load failed.
    static engine::Task<ClipPtr> Load(std::string address);

    std::unordered_map<AudioKey, ClipPtr> cache;
};
