#include "monetisation/Sdk/AnalyticsSdkStandIn.h"

#include <atomic>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"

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
    engine::Log::Info("[Analytics] " + name);
}
