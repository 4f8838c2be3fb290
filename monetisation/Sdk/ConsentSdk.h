#pragma once
// The seam to the consent SDK. Answers are delivered on the main loop; an error is a message, none is
// success. Current() is the stand-in of this build unless a test sets its own.
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class DebugGeography {
    Disabled,
    EEA,
};

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    std::optional<ConsentDebugSettings> debugSettings;  // test mode only
};

using ConsentError = std::optional<std::string>;

class IConsentSdk {
public:
    virtual ~IConsentSdk() = default;

    virtual void Reset() = 0;
    virtual void Update(const ConsentRequestParameters& parameters,
                        std::function<void(ConsentError)> onDone) = 0;
    // Shows the form only when one is required; onDone runs when it is dismissed (at once when none is).
    virtual void LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> onDone) = 0;
    virtual bool CanRequestAds() const = 0;

    // Non-owning; nullptr restores the stand-in.
    static IConsentSdk& Current();
    static void SetCurrent(IConsentSdk* sdk);
};
