#pragma once
// Asks the consent SDK for the user's consent half a second (scaled time) after its scene starts, and
// shows the consent form when one is required. The answer goes to AdConsent, which holds the ad SDKs back
// until ads may be requested. Consent errors are logged and count as permission to request ads.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

class UMPManager : public engine::Component {
public:
    bool isTest = false;                         // debug geography EEA and the test devices below
    std::vector<std::string> testDeviceHashIDs;  // hashed test-device identifiers

    engine::Delegate<void(bool)> complete;  // receives whether ads may be requested

    // The first instance that woke, while it lives.
    static UMPManager* Instance() { return instance.Get(); }

    void CheckConsent(engine::Delegate<void(bool)> onComplete);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);
    // Records the answer, then hands it to the callback.
    void Answer(bool canRequestAds);

    inline static engine::Ref<UMPManager> instance;
};
