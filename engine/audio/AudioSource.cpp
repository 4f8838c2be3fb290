/*
 * Runs one sound per source as two parallel tracks: a voice in the backend, which may be absent,
 * and a play position advanced in Update. Play, Stop and the end of the clip move both together,
 * while the position alone decides when playback is over.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
AudioBackend* Backend() {
    AudioSystem* system = AudioSystem::Current();
    return system ? &system->Backend() : nullptr;
}
}  // namespace

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Sends the effective volume, so a muted source stays silent while the new setting is kept for
    // unmuting.
    if (voice_ != 0)
        if (AudioBackend* backend = Backend()) backend->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    if (mute_ == mute) return;
    mute_ = mute;
    if (voice_ != 0)
        if (AudioBackend* backend = Backend()) backend->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("[Audio] Cannot play a disabled audio source on '" + GetName() + "'");
        return;
    }
    // Comes before the clip check, so Play without a clip still cuts the old sound.
    ReleaseVoice();
    playing_ = false;
    paused_ = false;
    time_ = 0;
    if (!clip_) return;
    // Copies of the settings, so SetClip or SetLoop during playback cannot change the length or
    // looping that Update works with.
    playingClip_ = clip_;
    playingLoop_ = loop_;
    playing_ = true;
    if (AudioBackend* backend = Backend())
        voice_ = backend->Play(playingClip_, playingLoop_, EffectiveVolume());
}

void AudioSource::Stop() {
    ReleaseVoice();
    playing_ = false;
    paused_ = false;
    time_ = 0;
    playingClip_.reset();
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_ != 0)
        if (AudioBackend* backend = Backend()) backend->Pause(voice_);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (voice_ != 0)
        if (AudioBackend* backend = Backend()) backend->Resume(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::Update() {
    if (!playing_ || paused_) return;
    time_ += Time::UnscaledDeltaTime();
    const float length = playingClip_->Length();
    if (time_ < length) return;
    // Keeps the overrun: a 2 s loop at 2.03 s continues at 0.03 s. A looping clip of zero length
    // ends instead, as fmod by 0 gives NaN.
    if (playingLoop_ && length > 0) {
        time_ = std::fmod(time_, length);
        return;
    }
    // The mixer ends the voice by itself at the same moment; nothing to tell the backend.
    voice_ = 0;
    playing_ = false;
    time_ = 0;
    playingClip_.reset();
}

void AudioSource::OnDisable() {
    // Drops the position too, so enabling the source again can only start from the beginning.
    Stop();
}

void AudioSource::ReleaseVoice() {
    if (voice_ == 0) return;
    if (AudioBackend* backend = Backend()) backend->Stop(voice_);
    voice_ = 0;
}

}  // namespace engine
