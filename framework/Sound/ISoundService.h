#pragma once
#include "engine/core/Delegate.h"
#include "framework/Sound/AudioKey.h"

// Plays music and sound effects by key. Requests made while music or effects are muted are dropped.
class ISoundService {
public:
    virtual ~ISoundService() = default;

    // Plays the key's music, unless it is already the current track. A track played once runs
    // actionIfNoLoopDone at its end, unless another track replaced it first.
    virtual void PlayMusic(AudioKey key, bool loop = true, engine::Action actionIfNoLoopDone = nullptr) = 0;
    // Stops the music and forgets its track.
    virtual void StopMusic() = 0;
    virtual void SetMusicMute(bool mute) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicMuted() const = 0;
    // Plays the effect on the next source of the pool, at the effects volume times `volume`.
    virtual void PlaySFX(AudioKey key, bool isLoop = false, float volume = 1) = 0;
    // Stops the source that last played the key, whatever it plays by then.
    virtual void StopSFX(AudioKey key) = 0;
    virtual void SetSfxMute(bool mute) = 0;
    virtual void SetSfxVolume(float volume) = 0;
    virtual bool IsSfxMuted() const = 0;
};
