#pragma once
// The process's audio: owns the backend that every AudioSource plays through. The app makes one at
// start-up and keeps it for the run; while it exists it is Current().
//   auto audio = engine::AudioSystem::Create(headless);
// Headless gives the recording null backend (Recorder()); otherwise SDL_mixer, or silence with a
// warning when no device opens. Only one may exist at a time.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend;

class AudioSystem {
public:
    static std::unique_ptr<AudioSystem> Create(bool headless);

    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();

    AudioBackend& Backend() { return *backend_; }
    // The backend when it is the null one (headless, or silent after a failed open), else null.
    NullAudioBackend* Recorder();
    // True when nothing reaches a sound device.
    bool IsSilent();

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
