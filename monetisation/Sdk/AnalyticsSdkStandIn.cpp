/*
 * Serves remote values from an optional JSON file and records analytics events in memory. The file
 * is read before any fetch, so GetActiveValue answers from the start; fetching only reports
 * whether a file was read, and activating changes no value. Completions go through NextFrameQueue
 * and so reach the caller after its call has returned.
 */
#include "monetisation/Sdk/AnalyticsSdkStandIn.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"

namespace {
std::atomic<IAnalyticsSdk*> current{nullptr};
}

IAnalyticsSdk& IAnalyticsSdk::Current() {
    static AnalyticsSdkStandIn standIn = [] {
        AnalyticsSdkStandIn made;
        if (const char* file = std::getenv(AnalyticsSdkStandIn::kValuesVariable); file && *file)
            made.LoadValuesFile(file);
        return made;
    }();
    IAnalyticsSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void IAnalyticsSdk::SetCurrent(IAnalyticsSdk* sdk) {
    current.store(sdk);
}

void AnalyticsSdkStandIn::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    engine::NextFrameQueue::Post([onDone = std::move(onDone)] { onDone(DependencyStatus::Available); });
}

bool AnalyticsSdkStandIn::LoadValuesFile(const std::filesystem::path& path) {
    // Cleared before reading, so a failed reload does not keep the previous file's values. The new
    // ones are gathered in a local map and moved in only after the whole file has been parsed.
    activeValues_.clear();
    hasServer_ = false;
    std::map<std::string, std::string> values;
    try {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("the file cannot be opened");
        const nlohmann::json json = nlohmann::json::parse(in);
        if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
        // Texts are taken as they are, because dump would add quotes. Others become JSON text: 45
        // gives "45", true gives "true".
        for (const auto& [key, value] : json.items())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    } catch (const std::exception& e) {
        engine::Log::Error("[RemoteConfig] no remote values from " + path.string() + ": " + e.what());
        return false;
    }
    activeValues_ = std::move(values);
    hasServer_ = true;
    engine::Log::Info("[RemoteConfig] " + std::to_string(activeValues_.size()) + " remote values from " +
                      path.string());
    return true;
}

std::optional<std::string> AnalyticsSdkStandIn::GetActiveValue(const std::string& key) const {
    auto it = activeValues_.find(key);
    if (it == activeValues_.end()) return std::nullopt;
    return it->second;
}

void AnalyticsSdkStandIn::FetchAsync(int, std::function<void()> onDone) {
    engine::NextFrameQueue::Post([this, onDone = std::move(onDone)] {
        // Set before onDone, so the continuation can read the outcome with GetLastFetchStatus.
        lastFetchStatus = hasServer_ ? LastFetchStatus::Success : LastFetchStatus::Failure;
        onDone();
    });
}

void AnalyticsSdkStandIn::ActivateAsync(std::function<void()> onDone) {
    engine::NextFrameQueue::Post(std::move(onDone));
}

void AnalyticsSdkStandIn::LogEvent(const std::string& name,
                                   const std::vector<AnalyticsParameter>& parameters) {
    events.push_back({name, parameters});
    std::string line = "[Analytics] " + name;
    for (const AnalyticsParameter& parameter : parameters) {
        line += " " + parameter.name + "=";
        // get_if gives null for a double, the only other type the variant holds.
        if (const std::string* text = std::get_if<std::string>(&parameter.value))
            line += *text;
        else
            line += engine::Str::ToText(std::get<double>(parameter.value));
    }
    engine::Log::Info(line);
}
