#pragma once
// Plays one clip at a time through the current AudioSystem's backend. The source keeps its own play
// position on real (unscaled) frame time, as audio ignores the game's time scale, so IsPlaying turns
// false at the clip's end in headless runs too. Disabling the source stops it; with PlayOnAwake it plays
// its clip whenever it is enabled. Without an AudioSystem a source still keeps time, silently.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    // Settings; a change reaches a playing voice at once, except the clip and loop (next Play).
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from its beginning, cutting what this source played. Nothing without a clip, and
    // nothing (with a warning) on a disabled source or an inactive object, which would never advance.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }
    // Seconds into the clip; 0 when stopped.
    float PlaybackTime() const { return time_; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
    void ReleaseVoice();

    // Settings.
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = true;

    // State.
    std::shared_ptr<const AudioClip> playingClip_;  // the clip of the current voice
    bool playing_ = false;
    bool paused_ = false;
    bool playingLoop_ = false;
    float time_ = 0;
    VoiceId voice_ = 0;
};

}  // namespace engine
