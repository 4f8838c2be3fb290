#include "monetisation/Sdk/SocialSdkStandIn.h"

#include <atomic>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"

namespace {
std::atomic<ISocialSdk*> current{nullptr};
}

ISocialSdk& ISocialSdk::Current() {
    static SocialSdkStandIn standIn;
    ISocialSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void ISocialSdk::SetCurrent(ISocialSdk* sdk) {
    current.store(sdk);
}

void SocialSdkStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                   const std::map<std::string, std::string>& parameters) {
    events.push_back({name, valueToSum, parameters});
    engine::Log::Info("[Social] app event " + name);
}

void SocialSdkStandIn::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    ++inits;
    engine::NextFrameQueue::Post([this, onInitComplete = std::move(onInitComplete)] {
        // Set before the callback, so IsInitialized() is already true inside it; an empty callback
        // is skipped.
        initialized = true;
        if (onInitComplete) onInitComplete();
    });
}
