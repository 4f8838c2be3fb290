#pragma once
// The consent SDK of a build without the service: the update succeeds, no form is required, and ads may
// be requested. It logs the requests it receives (the test mode's debug geography and test devices).
#include "monetisation/Sdk/ConsentSdk.h"

class ConsentSdkStandIn : public IConsentSdk {
public:
    int resets = 0;
    std::vector<ConsentRequestParameters> updates;  // parameters of every update request

    void Reset() override;
    void Update(const ConsentRequestParameters& parameters,
                std::function<void(ConsentError)> onDone) override;
    void LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> onDone) override;
    bool CanRequestAds() const override { return true; }
};
