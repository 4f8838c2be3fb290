#include "monetisation/Sdk/AnalyticsSdkStandIn.h"

#include <atomic>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"

namespace {
std::atomic<IAnalyticsSdk*> current{nullptr};
}

IAnalyticsSdk& IAnalyticsSdk::Current() {
    static AnalyticsSdkStandIn standIn;
    IAnalyticsSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void IAnalyticsSdk::SetCurrent(IAnalyticsSdk* sdk) {
    current.store(sdk);
}

void AnalyticsSdkStandIn::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    engine::NextFrameQueue::Post([onDone = std::move(onDone)] { onDone(DependencyStatus::Available); });
}

void AnalyticsSdkStandIn::FetchAsync(int, std::function<void()> onDone) {
    engine::NextFrameQueue::Post([this, onDone = std::move(onDone)] {
        lastFetchStatus = LastFetchStatus::Failure;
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
        if (const std::string* text = std::get_if<std::string>(&parameter.value))
            line += *text;
        else
            line += engine::Str::ToText(std::get<double>(parameter.value));
    }
    engine::Log::Info(line);
}
