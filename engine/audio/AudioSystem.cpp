/*
 * Chooses the audio backend and publishes the one live AudioSystem through a file-level pointer,
 * which the constructor sets and the destructor clears. Create tries the mixer unless the run is
 * headless and falls back to a null backend, so callers get a working object either way.
 */
#include "engine/audio/AudioSystem.h"

#include <stdexcept>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"

namespace engine {

namespace {
AudioSystem* current = nullptr;
}  // namespace

std::unique_ptr<AudioSystem> AudioSystem::Create(bool headless) {
    if (headless) return std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>(true));
    auto mixer = std::make_unique<SdlMixerBackend>();
    // The backend has logged why it did not open; a long run must not keep records, so none are kept.
    if (!mixer->IsOpen()) return std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>(false));
    return std::make_unique<AudioSystem>(std::move(mixer));
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) throw std::invalid_argument("AudioSystem: null backend");
    // Throws before the pointer is set, so a refused second instance leaves the first one current.
    if (current) throw std::logic_error("Only one AudioSystem may exist at a time");
    current = this;
}

AudioSystem::~AudioSystem() {
    if (current == this) current = nullptr;
}

AudioSystem* AudioSystem::Current() {
    return current;
}

NullAudioBackend* AudioSystem::Recorder() {
    // The cast gives null for a backend of another type, and IsSilent relies on that.
    return dynamic_cast<NullAudioBackend*>(backend_.get());
}

bool AudioSystem::IsSilent() {
    return Recorder() != nullptr;
}

}  // namespace engine
