/*
 * Holds the switch in one atomic, so threads share it without a lock.
 */
#include "monetisation/Sdk/SdkTestMode.h"

#include <atomic>

namespace {
std::atomic<bool> enabled{false};
}

bool SdkTestMode::Enabled() {
    return enabled.load();
}

void SdkTestMode::SetEnabled(bool value) {
    enabled.store(value);
}
