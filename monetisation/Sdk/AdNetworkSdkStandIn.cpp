#include "monetisation/Sdk/AdNetworkSdkStandIn.h"

#include <atomic>

#include "engine/assets/NextFrameQueue.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "monetisation/Sdk/MediationSdkStandIn.h"

namespace {

std::atomic<IAdNetworkSdk*> current{nullptr};

class NoFillBannerView : public IBannerView {
public:
    void LoadAd(const AdRequest&) override {}
    void Destroy() override {}
};

}  // namespace

IAdNetworkSdk& IAdNetworkSdk::Current() {
    static AdNetworkSdkStandIn standIn;
    IAdNetworkSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void IAdNetworkSdk::SetCurrent(IAdNetworkSdk* sdk) {
    current.store(sdk);
}

AdNetworkSdkStandIn::AdNetworkSdkStandIn() {
    pauseListener_ =
        engine::Application::AddPauseListener(engine::Application::PauseListener([this](bool paused) {
            AppStateChanged.Raise(paused ? AppState::Background : AppState::Foreground);
        }));
}

AdNetworkSdkStandIn::~AdNetworkSdkStandIn() {
    engine::Application::RemovePauseListener(pauseListener_);
}

void AdNetworkSdkStandIn::Initialize(std::function<void()> onComplete) {
    engine::NextFrameQueue::Post(std::move(onComplete));
}

void AdNetworkSdkStandIn::LoadAppOpenAd(const std::string&, const AdRequest&,
                                        AdLoadCallback<IAppOpenAd> onLoaded) {
    engine::NextFrameQueue::Post([onLoaded = std::move(onLoaded)] { onLoaded(nullptr, kNoFill); });
}

void AdNetworkSdkStandIn::LoadInterstitialAd(const std::string&, const AdRequest&,
                                             AdLoadCallback<IInterstitialAd> onLoaded) {
    engine::NextFrameQueue::Post([onLoaded = std::move(onLoaded)] { onLoaded(nullptr, kNoFill); });
}

std::unique_ptr<IBannerView> AdNetworkSdkStandIn::CreateBannerView(const std::string&, AdSize, AdPosition) {
    return std::make_unique<NoFillBannerView>();
}

int AdNetworkSdkStandIn::GetDeviceSafeWidth() const {
    const float pixels = engine::Screen::SafeArea().width * engine::Screen::PixelScale();
    return static_cast<int>(pixels / MediationSdkStandIn::kDensity);
}
