/*
 * Plays music on one source and effects on a pool of sources, all on this component's object. A
 * play request starts a routine that waits for its clip, so the state may have changed by the time
 * the sound can start; the routines check again after the wait. Mute and volume settings are read
 * once at start-up and written back at each change.
 */
#include "framework/Sound/SoundService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "framework/Services/ServiceLocator.h"

namespace {
engine::KeyValueStore& Store() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) throw std::logic_error("SoundService: no key-value store");
    return *store;
}
}  // namespace

void SoundService::Awake() {
    Initialize();
}

void SoundService::Initialize() {
    // A second call stops here; otherwise it would add another pool of sources and start another
    // preload.
    if (initialized) return;
    initialized = true;

    // Registered by raw pointer, which the registry does not own, so OnDestroy has to take the
    // entry out again.
    ServiceLocator::Register<ISoundService>(this);
    engine::DontDestroyOnLoad(GetGameObject());
    cacheSfx.clear();

    // Our sources are all 2D: there is no spatial blend to turn off.
    engine::GameObject* object = GetGameObject();
    // A source that is already set is used as it is; one is added only when there is none.
    if (!musicSource) musicSource = object->AddComponent<engine::AudioSource>();
    musicSource->SetLoop(true);
    musicSource->SetPlayOnAwake(false);
    for (int i = 0; i < sfxPoolSize; ++i) {
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetLoop(false);
        sfxPool.emplace_back(source);
    }

    Store();  // a start-up error without one
    musicMuted = settings.LoadMute(MUSIC_MUTE_KEY);
    sfxMuted = settings.LoadMute(SFX_MUTE_KEY);
    musicVolume = settings.LoadVolume(MUSIC_VOL_KEY);
    sfxVolume = settings.LoadVolume(SFX_VOL_KEY);

    musicSource->SetMute(musicMuted);
    musicSource->SetVolume(MusicMixVolume(musicVolume));

    engine::StartRoutine(this, [this] { return PreloadLater(); });
}

void SoundService::OnDestroy() {
    musicEndWait.Cancel();
    // Removes the entry only if it is still this object, so a service registered later under the
    // same interface stays.
    if (ServiceLocator::TryGet<ISoundService>() == this) ServiceLocator::Unregister<ISoundService>();
}

engine::Task<> SoundService::PreloadLater() {
    co_await engine::Delay(1.0f);
    // The database is tested after the delay, so the preload uses whatever is set by then.
    if (audioDatabase) co_await audioLoader.Init(audioDatabase);
}

void SoundService::PlayMusic(AudioKey key, bool loop, engine::Action actionIfNoLoopDone) {
    if (musicMuted || !audioDatabase) return;
    engine::StartRoutine(this, [this, key, loop, action = std::move(actionIfNoLoopDone)] {
        return PlayMusicAsync(key, loop, action);
    });
}

engine::Task<> SoundService::PlayMusicAsync(AudioKey key, bool loop, engine::Action actionIfNoLoopDone) {
    AudioLoader::ClipPtr clip = co_await audioLoader.LoadAsync(key, audioDatabase);
    // Fetched after the wait, because the source may have gone while the clip was loading.
    engine::AudioSource* source = musicSource.Get();
    // The current track goes on from where it is, even when it was played once and has ended.
    if (!clip || !source || source->Clip() == clip) co_return;
    // Cancelled only once a new track is certain to start, so the replaced track's end action no
    // longer runs, while a failed load or a repeat of the current track leaves the wait alone.
    musicEndWait.Cancel();
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetVolume(MusicMixVolume(musicVolume));
    source->Play();
    if (!loop) {
        // The end is found by a timer of the clip's length, not by watching the source; the handle
        // is kept so that the next track or OnDestroy can cancel it.
        musicEndWait =
            engine::StartRoutine(this, [this, length = clip->Length(), action = actionIfNoLoopDone] {
                return WaitMusicEnd(length, action);
            });
    }
}

engine::Task<> SoundService::WaitMusicEnd(float length, engine::Action actionIfNoLoopDone) {
    co_await engine::Delay(length);
    actionIfNoLoopDone();
}

void SoundService::StopMusic() {
    engine::AudioSource* source = musicSource.Get();
    if (!source) return;
    source->Stop();
    // PlayMusicAsync compares clips to spot the current track, so without this the same music
    // could not be started again after a stop.
    source->SetClip(nullptr);
}

void SoundService::PlaySFX(AudioKey key, bool isLoop, float volume) {
    if (sfxMuted || !audioDatabase) return;
    // Remembers how often the key had been stopped at the time of the request. If this is 2 and
    // StopSFX raises the count to 3 during the load, PlaySfxAsync sees the difference and plays
    // nothing.
    const uint32_t stops = sfxStops[key];
    engine::StartRoutine(
        this, [this, key, isLoop, volume, stops] { return PlaySfxAsync(key, isLoop, volume, stops); });
}

engine::Task<> SoundService::PlaySfxAsync(AudioKey key, bool isLoop, float volume, uint32_t stopsAtRequest) {
    AudioLoader::ClipPtr clip = co_await audioLoader.LoadAsync(key, audioDatabase);
    // The empty-pool test also protects the remainder below from a division by zero.
    if (!clip || sfxPool.empty()) co_return;
    if (sfxStops[key] != stopsAtRequest) co_return;
    // Round robin: the source may still be playing; its sound is cut.
    engine::AudioSource* source = sfxPool[static_cast<size_t>(sfxIndex)].Get();
    // With four sources the index runs 0, 1, 2, 3, 0. It moves on before the null test, so a lost
    // source costs one request and does not block the pool.
    sfxIndex = (sfxIndex + 1) % static_cast<int>(sfxPool.size());
    if (!source) co_return;
    source->SetClip(clip);
    source->SetVolume(SfxMixVolume(sfxVolume, volume));
    source->SetLoop(isLoop);
    source->Play();
    // Only the latest source of a key is remembered; an earlier one still playing it is out of
    // StopSFX's reach.
    cacheSfx[key] = source;
}

void SoundService::StopSFX(AudioKey key) {
    // Counted even when no source is known for the key, since a request may still be loading.
    ++sfxStops[key];
    auto found = cacheSfx.find(key);
    if (found == cacheSfx.end()) return;
    if (engine::AudioSource* source = found->second.Get()) source->Stop();
}

void SoundService::SetMusicMute(bool mute) {
    musicMuted = mute;
    if (engine::AudioSource* source = musicSource.Get()) source->SetMute(mute);
    Save();
}

void SoundService::SetSfxMute(bool mute) {
    sfxMuted = mute;
    Save();
}

namespace {
// A NaN would pass std::clamp: it reads as silence.
float ClampVolume(float volume) {
    // For example, 1.4 becomes 1 and -0.2 becomes 0.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

void SoundService::SetMusicVolume(float volume) {
    musicVolume = ClampVolume(volume);
    if (engine::AudioSource* source = musicSource.Get()) source->SetVolume(MusicMixVolume(musicVolume));
    Save();
}

void SoundService::SetSfxVolume(float volume) {
    // Read when an effect starts, so effects already playing keep their volume.
    sfxVolume = ClampVolume(volume);
    Save();
}

void SoundService::Save() {
    // Fetched first, so a missing store throws before any setting is written.
    engine::KeyValueStore& store = Store();
    settings.SaveMute(MUSIC_MUTE_KEY, musicMuted);
    settings.SaveMute(SFX_MUTE_KEY, sfxMuted);
    settings.SaveVolume(MUSIC_VOL_KEY, musicVolume);
    settings.SaveVolume(SFX_VOL_KEY, sfxVolume);
    store.Save();
}
