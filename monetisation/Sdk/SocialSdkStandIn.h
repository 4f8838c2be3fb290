#pragma once
// The social SDK of a build without the service: initialisation succeeds on the next frame, the game is
// never covered, and the app events it is told are recorded and logged at info level.
#include <vector>

#include "monetisation/Sdk/SocialSdk.h"

class SocialSdkStandIn : public ISocialSdk {
public:
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        std::map<std::string, std::string> parameters;
    };
    std::vector<AppEvent> events;
    int inits = 0;
    int activations = 0;
    bool autoLogAppEvents = true;

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onVisibilityChanged) override;
    void ActivateApp() override { ++activations; }
    void SetAutoLogAppEventsEnabled(bool enabled) override { autoLogAppEvents = enabled; }

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::map<std::string, std::string>& parameters) override;

protected:
    bool initialized = false;
};
