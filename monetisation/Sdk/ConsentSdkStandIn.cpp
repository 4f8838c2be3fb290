/*
 * Counts resets, records update requests and answers both asynchronous calls with success, since
 * an empty ConsentError means no error. The answers are posted to NextFrameQueue, so a caller's
 * continuation never runs inside its own call.
 */
#include "monetisation/Sdk/ConsentSdkStandIn.h"

#include <atomic>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"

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

void ConsentSdkStandIn::Reset() {
    ++resets;
    engine::Log::Info("[Consent] consent information reset");
}

void ConsentSdkStandIn::Update(const ConsentRequestParameters& parameters,
                               std::function<void(ConsentError)> onDone) {
    // The whole request is kept, so a test can check the debug settings that were sent.
    updates.push_back(parameters);
    // Debug settings are optional; without them the plain line below is logged.
    if (const std::optional<ConsentDebugSettings>& debug = parameters.debugSettings) {
        engine::Log::Info(std::string("[Consent] consent information update with debug geography ") +
                          (debug->debugGeography == DebugGeography::EEA ? "EEA" : "disabled") + " and " +
                          std::to_string(debug->testDeviceHashedIds.size()) + " test device(s)");
    } else {
        engine::Log::Info("[Consent] consent information update");
    }
    engine::NextFrameQueue::Post([onDone = std::move(onDone)] { onDone(std::nullopt); });
}

void ConsentSdkStandIn::LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> onDone) {
    // No form is shown here: the answer is the same as after a dismissed form.
    engine::NextFrameQueue::Post([onDone = std::move(onDone)] { onDone(std::nullopt); });
}
