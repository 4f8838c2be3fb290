/*
 * Runs the consent check shortly after start and publishes its answer. Control goes from
 * CheckConsent to the info update, then to the form, then to Answer; an error at either step skips
 * ahead to Answer with permission. Code waiting on AdConsent stays suspended until Answer has run.
 */
#include "monetisation/Consent/UMPManager.h"

#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "monetisation/Consent/AdConsent.h"
#include "monetisation/Sdk/ConsentSdk.h"

namespace {
constexpr float kCheckDelay = 0.5f;
}

void UMPManager::Awake() {
    if (!instance) instance = this;
}

void UMPManager::Start() {
    engine::StartRoutine(this, [this]() -> engine::Task<> {
        co_await engine::Delay(kCheckDelay);
        // The answer is kept by AdConsent, which the ad managers wait for.
        engine::Delegate<void(bool)> ignore([](bool) {});
        CheckConsent(ignore);
    });
}

void UMPManager::CheckConsent(engine::Delegate<void(bool)> onComplete) {
    // There is a single slot: a check begun before the last one answered replaces its callback,
    // and the earlier caller is not told.
    complete = std::move(onComplete);
    IConsentSdk& sdk = IConsentSdk::Current();
    ConsentRequestParameters parameters;
    if (isTest) {
        // Clears the stored consent first, so that a test run is asked afresh.
        sdk.Reset();
        parameters.debugSettings = ConsentDebugSettings{DebugGeography::EEA, testDeviceHashIDs};
    }
    // The SDK may call back after this component is gone; the reference is then empty and the
    // callback does nothing.
    engine::Ref<UMPManager> self(this);
    sdk.Update(parameters, [self](ConsentError error) {
        if (UMPManager* me = self.Get()) me->OnConsentInfoUpdated(error);
    });
}

void UMPManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        engine::Log::Error(*error);
        Answer(true);
        return;
    }
    engine::Ref<UMPManager> self(this);
    IConsentSdk::Current().LoadAndShowConsentFormIfRequired([self](ConsentError formError) {
        if (UMPManager* me = self.Get()) me->OnFormDismissed(formError);
    });
}

void UMPManager::OnFormDismissed(const std::optional<std::string>& error) {
    if (error) {
        engine::Log::Error(*error);
        Answer(true);
        return;
    }
    const bool canRequestAds = IConsentSdk::Current().CanRequestAds();
    engine::Log::Info("ConsentInformation.CanRequestAds: " + engine::Str::ToText(canRequestAds));
    Answer(canRequestAds);
}

void UMPManager::Answer(bool canRequestAds) {
    // Set before the callback runs, so the callback already sees the new state in AdConsent.
    AdConsent::SetAnswer(canRequestAds);
    if (complete) complete(canRequestAds);
}
