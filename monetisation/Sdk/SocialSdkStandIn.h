#pragma once
// The social SDK of a build without the service: records the app events it is told, logs them at info
// level.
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

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::map<std::string, std::string>& parameters) override;
};
