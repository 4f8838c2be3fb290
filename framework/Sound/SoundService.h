#pragma once
// The game's one player of music and effects. It owns a music source and a round-robin pool of effect
// sources on its own object, loads each key's clip on first use through the audio database, and keeps
// the music and effect mute flags and volumes in the key-value store. It registers itself as
// ISoundService when it wakes and survives scene loads.
//
// Initialisation runs once, whether from Awake or from the start-up sequence's Initialize: a second run
// would add a second set of sources.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "framework/Services/IInitializable.h"
#include "framework/Sound/AudioDatabase.h"
#include "framework/Sound/AudioLoader.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Sound/SoundSettings.h"

class SoundService : public engine::Component, public ISoundService, public IInitializable {
public:
    static constexpr const char* MUSIC_MUTE_KEY = "audio_music_mute";
    static constexpr const char* SFX_MUTE_KEY = "audio_sfx_mute";
    static constexpr const char* MUSIC_VOL_KEY = "audio_music_vol";
    static constexpr const char* SFX_VOL_KEY = "audio_sfx_vol";

    // The volumes the sources play at: a track at the music setting, an effect at the effects setting
    // times its own volume.
    static float MusicMixVolume(float musicVolume) { return musicVolume; }
    static float SfxMixVolume(float sfxVolume, float volume) { return sfxVolume * volume; }

    // Design time.
    std::shared_ptr<AudioDatabase> audioDatabase;
    engine::Ref<engine::AudioSource> musicSource;  // one is added at initialisation when none is set
    int sfxPoolSize = 10;

    void PlayMusic(AudioKey key, bool loop = true, engine::Action actionIfNoLoopDone = nullptr) override;
    void StopMusic() override;
    void SetMusicMute(bool mute) override;
    void SetMusicVolume(float volume) override;
    bool IsMusicMuted() const override { return musicMuted; }
    void PlaySFX(AudioKey key, bool isLoop = false, float volume = 1) override;
    void StopSFX(AudioKey key) override;
    void SetSfxMute(bool mute) override;
    void SetSfxVolume(float volume) override;
    bool IsSfxMuted() const override { return sfxMuted; }

    void SetDatabase(std::shared_ptr<AudioDatabase> db) { audioDatabase = std::move(db); }
    void Initialize() override;

    const std::vector<engine::Ref<engine::AudioSource>>& SfxPool() const { return sfxPool; }
    AudioLoader& Loader() { return audioLoader; }
    float MusicVolume() const { return musicVolume; }
    float SfxVolume() const { return sfxVolume; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> PreloadLater();
    engine::Task<> PlayMusicAsync(AudioKey key, bool loop, engine::Action actionIfNoLoopDone);
    engine::Task<> WaitMusicEnd(float length, engine::Action actionIfNoLoopDone);
    engine::Task<> PlaySfxAsync(AudioKey key, bool isLoop, float volume, uint32_t stopsAtRequest);
    void Save();

    std::vector<engine::Ref<engine::AudioSource>> sfxPool;
    int sfxIndex = 0;  // the source the next effect takes
    AudioLoader audioLoader;
    SoundSettings settings;  // the four settings keys in the store

    bool musicMuted = false;
    bool sfxMuted = false;
    float musicVolume = 1;
    float sfxVolume = 1;

    std::unordered_map<AudioKey, engine::Ref<engine::AudioSource>>
        cacheSfx;  // the source that last played a key
    engine::CancelToken musicEndWait =
        engine::CancelToken::None();  // the wait for the end of a track played once
    bool initialized = false;
    // StopSFX calls per key. A play whose clip was still loading compares it with the count at its request:
    // a stop in between cancels it, so a looping effect cannot start after it was stopped.
    std::unordered_map<AudioKey, uint32_t> sfxStops;
};
