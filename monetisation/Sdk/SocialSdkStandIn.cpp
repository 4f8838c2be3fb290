#include "monetisation/Sdk/SocialSdkStandIn.h"

#include <atomic>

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
