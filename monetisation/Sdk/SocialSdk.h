#pragma once
// The seam to the social SDK: start-up, app activation and app events. Callbacks are delivered on the main
// loop, never inside the call that starts the operation. Current() is the stand-in of this build unless a
// test sets its own.
#include <functional>
#include <map>
#include <optional>
#include <string>

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // onInitComplete runs once initialisation has ended, whether it succeeded or not (IsInitialized tells);
    // onVisibilityChanged runs with false when the SDK covers the game and true when it gives it back.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onVisibilityChanged) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;

    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::map<std::string, std::string>& parameters) = 0;

    // Non-owning; nullptr restores the stand-in.
    static ISocialSdk& Current();
    static void SetCurrent(ISocialSdk* sdk);
};
