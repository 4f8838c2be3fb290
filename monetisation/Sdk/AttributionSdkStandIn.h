#pragma once
// The attribution SDK of a build without the service: records what it is told, logs it at info level.
#include <vector>

#include "monetisation/Sdk/AttributionSdk.h"

class AttributionSdkStandIn : public IAttributionSdk {
public:
    struct Record {
        AdRevenueData data;
        std::map<std::string, std::string> additional;
    };
    std::vector<Record> records;
    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
    };
    std::vector<Event> events;

    void LogAdRevenue(const AdRevenueData& data,
                      const std::map<std::string, std::string>& additional) override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
};
