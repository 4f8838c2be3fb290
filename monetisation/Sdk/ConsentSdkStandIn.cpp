#include "monetisation/Sdk/ConsentSdkStandIn.h"

#include <atomic>

#include "engine/assets/NextFrameQueue.h"

namespace {
std::atomic<IConsentSdk*> current{nullptr};
}

IConsentSdk& IConsentSdk::Current() {
    static ConsentSdkStandIn standIn;
    IConsentSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void IConsentSdk::SetCurrent(IConsentSdk* sdk) {
    current.store(sdk);
}

void ConsentSdkStandIn::Update(const ConsentRequestParameters& parameters,
                               std::function<void(ConsentError)> onDone) {
    updates.push_back(parameters);
    engine::NextFrameQueue::Post([onDone = std::move(onDone)] { onDone(std::nullopt); });
}

void ConsentSdkStandIn::LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> onDone) {
    engine::NextFrameQueue::Post([onDone = std::move(onDone)] { onDone(std::nullopt); });
}
