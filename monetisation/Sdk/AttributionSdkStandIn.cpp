#include "monetisation/Sdk/AttributionSdkStandIn.h"

#include <atomic>

#include "engine/core/Log.h"

namespace {
std::atomic<IAttributionSdk*> current{nullptr};
}

IAttributionSdk& IAttributionSdk::Current() {
    static AttributionSdkStandIn standIn;
    IAttributionSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void IAttributionSdk::SetCurrent(IAttributionSdk* sdk) {
    current.store(sdk);
}

void AttributionSdkStandIn::LogAdRevenue(const AdRevenueData& data,
                                         const std::map<std::string, std::string>& additional) {
    records.push_back({data, additional});
    engine::Log::Info("[Attribution] ad revenue from " + data.monetizationNetwork);
}

void AttributionSdkStandIn::SendEvent(const std::string& name,
                                      const std::map<std::string, std::string>& values) {
    events.push_back({name, values});
    engine::Log::Info("[Attribution] event " + name);
}
