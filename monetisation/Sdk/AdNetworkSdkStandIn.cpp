/*
 * Runs the ad network in two modes, chosen by SdkTestMode::Enabled() at each load or banner
 * creation. Outside test mode a load's refusal is posted to NextFrameQueue. In test mode a load
 * waits on TestAdScreen's timer, then hands the caller a test ad whose Show draws through that
 * same screen. Test callbacks run later than the call that queued them, so ads, banners and loads
 * each guard theirs with a weak pointer to an alive_ flag, tested before any member is touched.
 */
#include "monetisation/Sdk/AdNetworkSdkStandIn.h"

#include <atomic>
#include <cctype>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "monetisation/Sdk/MediationSdkStandIn.h"
#include "monetisation/Sdk/SdkTestMode.h"
#include "monetisation/Sdk/TestAdScreen.h"

namespace {

std::atomic<IAdNetworkSdk*> current{nullptr};

// 1000 millionths, so each test impression reports 0.001 USD.
AdValue TestImpression() {
    return AdValue{AdNetworkSdkStandIn::kTestImpressionValue, "USD", 0};
}

class NoFillBannerView : public IBannerView {
public:
    void LoadAd(const AdRequest&) override {}
    void Destroy() override {}
};

// A test creative of the app-open or interstitial format; it can be shown once.
template <typename Base>
class TestFullScreenAd : public Base {
public:
    TestFullScreenAd(std::string format, std::string adUnitId)
        : format_(std::move(format)), adUnitId_(std::move(adUnitId)) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    // Show has two outcomes: the screen takes the ad and a paid event follows, or a failure event
    // follows. Both events are posted, since none may be raised inside the call.
    void Show() override {
        std::weak_ptr<bool> alive = alive_;
        std::string label = format_;
        // "interstitial" becomes "Interstitial". The cast to unsigned char is needed because
        // toupper is undefined for negative char values.
        label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
        // CanShowAd is tested first, so a spent or destroyed ad never reaches the screen. A
        // refusal by the screen leaves shown_ false, and the ad can be tried again.
        if (!CanShowAd() || !TestAdScreen::Get().ShowFullScreen(label, [this, alive] {
                if (alive.expired()) return;
                engine::Log::Info("[AdNetwork] test " + format_ + " closed");
                this->OnAdFullScreenContentClosed.Raise();  // the handler may destroy this ad
            })) {
            engine::NextFrameQueue::Post([this, alive] {
                if (!alive.expired()) this->OnAdFullScreenContentFailed.Raise("The ad cannot be shown now.");
            });
            return;
        }
        shown_ = true;
        engine::Log::Info("[AdNetwork] test " + format_ + " shown (" + adUnitId_ + ")");
        engine::NextFrameQueue::Post([this, alive] {
            if (!alive.expired()) this->OnAdPaid.Raise(TestImpression());
        });
    }
    // Only blocks a later Show. Callbacks already queued test alive_, not destroyed_, so they
    // still run while the object exists.
    void Destroy() override { destroyed_ = true; }
    std::string GetResponseInfo() const override { return "test ad of " + adUnitId_; }

private:
    std::string format_;
    std::string adUnitId_;
    bool shown_ = false;
    bool destroyed_ = false;
    // The ad holds the only strong reference, so weak copies expire with the ad. The bool itself
    // is never read.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A test banner: drawn at the bottom once loaded, until it is destroyed.
class TestBannerView : public IBannerView {
public:
    explicit TestBannerView(std::string key) : key_(std::move(key)) {}
    ~TestBannerView() override { Destroy(); }

    void LoadAd(const AdRequest&) override {
        std::weak_ptr<bool> alive = alive_;
        TestAdScreen::Get().After(TestAdScreen::kLoadSeconds, [this, alive] {
            // The order matters: destroyed_ is a member and may be read only once alive shows that
            // the view still exists.
            if (alive.expired() || destroyed_) return;
            // drawn_ is never reset, so a second LoadAd on the same view redraws the banner but
            // pays no second impression.
            const bool firstView = !drawn_;
            drawn_ = true;
            TestAdScreen::Get().SetBanner(key_, "Ad network banner", true);
            // Raised last, because the handler may destroy this view.
            if (firstView) OnAdPaid.Raise(TestImpression());
        });
    }
    void Destroy() override {
        destroyed_ = true;
        // Find may give null, and then there is no banner to remove. The destructor also comes
        // here, so a second call has to be harmless.
        if (TestAdScreen* screen = TestAdScreen::Find()) screen->SetBanner(key_, std::string(), false);
    }

private:
    std::string key_;
    bool drawn_ = false;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Delivers a test ad after the load delay. If the owner is gone by then, onLoaded is never called.
// The format pointer is kept until the delay ends, so pass a string literal.
template <typename Ad, typename TestAd>
void LoadTestAd(const std::shared_ptr<bool>& owner, const char* format, const std::string& adUnitId,
                AdLoadCallback<Ad> onLoaded) {
    std::weak_ptr<bool> alive = owner;
    TestAdScreen::Get().After(TestAdScreen::kLoadSeconds,
                              [alive, format, adUnitId, onLoaded = std::move(onLoaded)] {
                                  if (alive.expired()) return;
                                  onLoaded(std::make_unique<TestAd>(format, adUnitId), std::nullopt);
                              });
}

}  // namespace

IAdNetworkSdk& IAdNetworkSdk::Current() {
    // Built on the first call even when another SDK is set, so its pause listener is registered
    // from then on.
    static AdNetworkSdkStandIn standIn;
    IAdNetworkSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void IAdNetworkSdk::SetCurrent(IAdNetworkSdk* sdk) {
    current.store(sdk);
}

AdNetworkSdkStandIn::AdNetworkSdkStandIn() {
    // The listener captures this, so the destructor has to remove it.
    pauseListener_ =
        engine::Application::AddPauseListener(engine::Application::PauseListener([this](bool paused) {
            AppStateChanged.Raise(paused ? AppState::Background : AppState::Foreground);
        }));
}

AdNetworkSdkStandIn::~AdNetworkSdkStandIn() {
    engine::Application::RemovePauseListener(pauseListener_);
}

void AdNetworkSdkStandIn::Initialize(std::function<void()> onComplete) {
    if (SdkTestMode::Enabled())
        engine::Log::Info("[AdNetwork] test mode: every ad unit fills with a test ad");
    engine::NextFrameQueue::Post(std::move(onComplete));
}

void AdNetworkSdkStandIn::LoadAppOpenAd(const std::string& adUnitId, const AdRequest&,
                                        AdLoadCallback<IAppOpenAd> onLoaded) {
    if (SdkTestMode::Enabled()) {
        LoadTestAd<IAppOpenAd, TestFullScreenAd<IAppOpenAd>>(alive_, "app-open ad", adUnitId,
                                                             std::move(onLoaded));
        return;
    }
    engine::NextFrameQueue::Post([onLoaded = std::move(onLoaded)] { onLoaded(nullptr, kNoFill); });
}

void AdNetworkSdkStandIn::LoadInterstitialAd(const std::string& adUnitId, const AdRequest&,
                                             AdLoadCallback<IInterstitialAd> onLoaded) {
    if (SdkTestMode::Enabled()) {
        LoadTestAd<IInterstitialAd, TestFullScreenAd<IInterstitialAd>>(alive_, "interstitial", adUnitId,
                                                                       std::move(onLoaded));
        return;
    }
    engine::NextFrameQueue::Post([onLoaded = std::move(onLoaded)] { onLoaded(nullptr, kNoFill); });
}

std::unique_ptr<IBannerView> AdNetworkSdkStandIn::CreateBannerView(const std::string& adUnitId, AdSize,
                                                                   AdPosition) {
    // The counter keeps keys distinct: two views of unit "a" get "a#1" and "a#2", so destroying
    // one leaves the other's banner drawn.
    if (SdkTestMode::Enabled())
        return std::make_unique<TestBannerView>(adUnitId + "#" + std::to_string(++bannerViews_));
    return std::make_unique<NoFillBannerView>();
}

int AdNetworkSdkStandIn::GetDeviceSafeWidth() const {
    const float pixels = engine::Screen::SafeArea().width * engine::Screen::PixelScale();
    // The cast drops the fraction: 360.9 units give 360, never more than the safe width.
    return static_cast<int>(pixels / MediationSdkStandIn::kDensity);
}
