/*
 * Hands out voice ids from one process-wide atomic counter, starting above 0.
 */
#include "engine/audio/AudioBackend.h"

#include <atomic>

namespace engine {

VoiceId AudioBackend::NextVoiceId() {
    static std::atomic<VoiceId> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
