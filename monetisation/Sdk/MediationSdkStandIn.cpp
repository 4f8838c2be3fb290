#include "monetisation/Sdk/MediationSdkStandIn.h"

#include <atomic>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"

namespace {
std::atomic<IMediationSdk*> current{nullptr};
}

IMediationSdk& IMediationSdk::Current() {
    static MediationSdkStandIn standIn;
    IMediationSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void IMediationSdk::SetCurrent(IMediationSdk* sdk) {
    current.store(sdk);
}

void MediationSdkStandIn::InitializeSdk() {
    engine::Log::Info("[Mediation] no ad SDK in this build: ads will not fill");
    engine::NextFrameQueue::Post([this] { SdkInitialized.Raise(); });
}

void MediationSdkStandIn::CreateBanner(const std::string& adUnitId, MaxBannerPosition) {
    shown[adUnitId] = false;
    FailLater(Banner.LoadFailed, adUnitId);
}

void MediationSdkStandIn::CreateMRec(const std::string& adUnitId, float, float) {
    shown[adUnitId] = false;
    FailLater(MRec.LoadFailed, adUnitId);
}

void MediationSdkStandIn::FailLater(const MaxAdErrorEvent& event, const std::string& adUnitId) {
    engine::NextFrameQueue::Post([&event, adUnitId] {
        event.Raise(adUnitId, MaxErrorInfo{kNoFill, "No fill"});
    });
}
