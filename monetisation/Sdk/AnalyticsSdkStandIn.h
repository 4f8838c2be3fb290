#pragma once
// The analytics SDK of a build without the service: it is available, every fetch fails (there is no
// server), nothing is ever activated, and the events it is told are recorded for tests and logged at
// info level.
#include "monetisation/Sdk/AnalyticsSdk.h"

class AnalyticsSdkStandIn : public IAnalyticsSdk {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    bool collectionEnabled = false;
    std::vector<Event> events;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void FetchAsync(int cacheExpirationSeconds, std::function<void()> onDone) override;
    LastFetchStatus GetLastFetchStatus() const override { return lastFetchStatus; }
    void ActivateAsync(std::function<void()> onDone) override;
    std::optional<std::string> GetActiveValue(const std::string&) const override { return std::nullopt; }
    std::map<std::string, std::string> GetAllActiveValues() const override { return {}; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
};
