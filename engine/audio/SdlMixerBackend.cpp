/*
 * Plays clips on a fixed set of mixer channels and maps voice ids to them. Play gets a converted
 * chunk from ChunkFor, starts it on a free channel and writes the new voice id into channelVoice_.
 * The other voice calls find their channel through ChannelOf and do nothing once the voice has
 * lost it. If the constructor fails, open_ stays false, so Play returns 0 and no voice ever owns a
 * channel.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
int MixerVolume(float volume) {
    // Clamping also keeps negatives away from Mix_Volume, which treats them as a query and changes
    // nothing. With a maximum of 128, 0.3 gives 38.4 and rounds to 38, while 1.5 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlMixerBackend::SdlMixerBackend() {
    // The subsystem is started only if nobody else did so, and startedAudio_ remembers it, so that
    // shutdown leaves another owner's audio running.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            openError_ = SDL_GetError();
            Log::Warning("[Audio] SDL audio does not start (" + openError_ + "); audio is silent");
            return;
        }
        startedAudio_ = true;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        openError_ = Mix_GetError();
        Log::Warning("[Audio] Mix_OpenAudio failed (" + openError_ + "); audio is silent");
        if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedAudio_ = false;
        return;
    }
    // The device may differ from what was asked for; chunks are converted to what it took.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(kChannels);
    // Voice 0 marks a channel that no voice owns.
    channelVoice_.assign(kChannels, 0);
    open_ = true;
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!open_) return;
    // Order matters: channels stop before their sample buffers go, and chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::FreeChunk(Chunk& chunk) {
    if (chunk.chunk) Mix_FreeChunk(chunk.chunk);  // a raw chunk does not free its buffer
    chunk.chunk = nullptr;
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    // The map is keyed by address only, so a hit counts only if the weak pointer still leads to
    // this same clip.
    auto found = chunks_.find(clip.get());
    if (found != chunks_.end()) {
        if (found->second.clip.lock() == clip) return found->second.chunk;
        // The clip that had this address is gone and a new one took its place: drop the old chunk,
        // halting any channel still playing it first.
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == found->second.chunk) Mix_HaltChannel(ch);
        FreeChunk(found->second);
        chunks_.erase(found);
    }
    const std::vector<int16_t>& samples = clip->Samples();
    if (samples.empty()) return nullptr;

    SDL_AudioCVT cvt;
    const int built =
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->Frequency(),
                          format_, static_cast<Uint8>(channels_), frequency_);
    if (built < 0) {
        Log::Error("[Audio] Cannot convert clip '" + clip->GetName() + "': " + SDL_GetError());
        return nullptr;
    }
    // References into an unordered_map survive rehashing, so entry stays valid until it is erased.
    Chunk& entry = chunks_[clip.get()];
    entry.clip = clip;
    const size_t sourceBytes = samples.size() * sizeof(int16_t);
    // SDL converts in place and needs room for the largest intermediate size. For example, 1000
    // samples are 2000 bytes; with len_mult 4 the buffer is 8000 bytes, and if len_cvt comes out
    // as 4000 it is cut to that below.
    entry.pcm.assign(sourceBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)), 0);
    std::memcpy(entry.pcm.data(), samples.data(), sourceBytes);
    // SDL_BuildAudioCVT returns 1 when a conversion is needed and 0 when the formats already
    // match.
    if (built == 1) {
        cvt.buf = entry.pcm.data();
        cvt.len = static_cast<int>(sourceBytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("[Audio] Cannot convert clip '" + clip->GetName() + "': " + SDL_GetError());
            // Without this, the next Play would find an entry with a null chunk and give up;
            // erased, the clip is converted afresh.
            chunks_.erase(clip.get());
            return nullptr;
        }
        entry.pcm.resize(static_cast<size_t>(cvt.len_cvt));
    } else {
        entry.pcm.resize(sourceBytes);
    }
    // The chunk keeps a pointer to this buffer, so pcm must reach its final size first and not be
    // resized afterwards.
    entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
    if (!entry.chunk) {
        Log::Error("[Audio] Cannot load clip '" + clip->GetName() + "': " + Mix_GetError());
        chunks_.erase(clip.get());
        return nullptr;
    }
    return entry.chunk;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    // 0 has to be refused here, or the search would match the first unowned channel.
    if (voice == 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

VoiceId SdlMixerBackend::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    if (!open_ || !clip) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    // A channel is picked here rather than by the mixer, so its volume is set before the first sample.
    // A paused channel counts as playing and is not taken.
    int channel = -1;
    // Takes the lowest idle channel; a playing sound is not cut off to make room.
    for (int ch = 0; ch < kChannels && channel < 0; ++ch)
        if (!Mix_Playing(ch)) channel = ch;
    if (channel < 0) {
        Log::Warning("[Audio] All mixer channels are busy; '" + clip->GetName() + "' is not played");
        return 0;
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("[Audio] Cannot play '" + clip->GetName() + "': " + Mix_GetError());
        return 0;
    }
    const VoiceId voice = NextVoiceId();
    // Overwrites the id of a voice that ended here earlier, so its old handle can no longer affect
    // the new sound.
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return voice;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = 0;
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlMixerBackend::Pause(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlMixerBackend::Resume(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

bool SdlMixerBackend::IsVoicePlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // Owning the channel is not enough: a voice that ended by itself keeps its slot until the
    // channel is reused.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
