/*
 * Keeps ad-revenue records and in-app events in memory, in call order, and writes each as one log
 * line. Both calls finish at once, with nothing queued, so a test can inspect the vectors right
 * after calling.
 */
#include "monetisation/Sdk/AttributionSdkStandIn.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Str.h"

namespace {
std::atomic<IAttributionSdk*> current{nullptr};
}

IAttributionSdk& IAttributionSdk::Current() {
    // Constructed on the first call even when another SDK is set; it then lives until the program
    // exits.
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
    std::string line =
        "[Attribution] ad revenue from " + data.monetizationNetwork + " (mediation " +
        (data.mediationNetwork == MediationNetwork::GoogleAdMob ? "GoogleAdMob" : "ApplovinMax") +
        "): " + engine::Str::ToText(data.eventRevenue) + " " + data.currencyIso4217Code;
    // The map iterates in key order, so the logged order is sorted and not the order of insertion.
    for (const auto& [key, value] : additional) line += " " + key + "=" + value;
    engine::Log::Info(line);
}

void AttributionSdkStandIn::SendEvent(const std::string& name,
                                      const std::map<std::string, std::string>& values) {
    events.push_back({name, values});
    std::string line = "[Attribution] event " + name;
    for (const auto& [key, value] : values) line += " " + key + "=" + value;
    engine::Log::Info(line);
}
