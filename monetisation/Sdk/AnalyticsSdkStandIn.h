#pragma once
// The analytics SDK of a build without the service: it is available, every fetch fails (there is no
// server), nothing is ever activated, and the events it is told are recorded for tests and logged at
// info level.
//
// A values file stands in for the server: a JSON object from remote keys to values (numbers, booleans,
// texts; an object or array is kept as its JSON text). Its values are the active ones from the start, as if
// activated in an earlier run, and a fetch succeeds. The build's stand-in reads the file that the
// environment variable FISHING_REMOTE_CONFIG names, when it is set.
#include <filesystem>

#include "monetisation/Sdk/AnalyticsSdk.h"

class AnalyticsSdkStandIn : public IAnalyticsSdk {
public:
    static constexpr const char* kValuesVariable = "FISHING_REMOTE_CONFIG";

    // Makes the file's values the active ones; a file that cannot be read or parsed is logged as an error
    // and leaves none (false).
    bool LoadValuesFile(const std::filesystem::path& path);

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
    std::optional<std::string> GetActiveValue(const std::string& key) const override;
    std::map<std::string, std::string> GetAllActiveValues() const override { return activeValues_; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    bool hasServer_ = false;  // a values file was read
    std::map<std::string, std::string> activeValues_;
};
