#pragma once
// The seam to the social SDK: app events. Current() is the stand-in of this build unless a test sets its
// own.
#include <map>
#include <optional>
#include <string>

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::map<std::string, std::string>& parameters) = 0;

    // Non-owning; nullptr restores the stand-in.
    static ISocialSdk& Current();
    static void SetCurrent(ISocialSdk* sdk);
};
