#pragma once
// The seam to the analytics, remote-configuration and crash-reporting SDK: what the game calls on it.
// Continuations are delivered on the main loop, never inside the call that starts the operation.
// Current() is the stand-in of this build unless a test sets its own.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

enum class DependencyStatus {
    Available,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther,
};

enum class LastFetchStatus {
    Success,
    Failure,
    Pending,
};

// A named analytics parameter: text or a double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;

    // Remote configuration. onDone runs whether the fetch succeeded or not.
    virtual void FetchAsync(int cacheExpirationSeconds, std::function<void()> onDone) = 0;
    virtual LastFetchStatus GetLastFetchStatus() const = 0;
    virtual void ActivateAsync(std::function<void()> onDone) = 0;
    // The active value of a key as text; nullopt when the key has no active value.
    virtual std::optional<std::string> GetActiveValue(const std::string& key) const = 0;
    virtual std::map<std::string, std::string> GetAllActiveValues() const = 0;

    // Analytics events, parameters in the order given.
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters = {}) = 0;

    // Non-owning; nullptr restores the stand-in.
    static IAnalyticsSdk& Current();
    static void SetCurrent(IAnalyticsSdk* sdk);
};
