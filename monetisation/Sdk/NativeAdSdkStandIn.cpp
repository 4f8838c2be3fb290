#include "monetisation/Sdk/NativeAdSdkStandIn.h"

#include <atomic>

#include "engine/assets/NextFrameQueue.h"

namespace {

std::atomic<INativeAdSdk*> current{nullptr};

class NoFillLoader : public INativeAdLoader {
public:
    void LoadAd(const AdRequest&) override {
        // The loader may be gone by the next frame; the failure is then dropped.
        std::weak_ptr<bool> alive = alive_;
        engine::NextFrameQueue::Post([this, alive] {
            if (alive.expired()) return;
            engine::Delegate<void(const std::string&)> handler = OnAdFailedToLoad;
            handler("No fill.");
        });
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

INativeAdSdk& INativeAdSdk::Current() {
    static NativeAdSdkStandIn standIn;
    INativeAdSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void INativeAdSdk::SetCurrent(INativeAdSdk* sdk) {
    current.store(sdk);
}

std::unique_ptr<INativeAdLoader> NativeAdSdkStandIn::CreateLoader(const std::string&) {
    return std::make_unique<NoFillLoader>();
}
