/*
 * Gives out loaders whose outcome is fixed when they are made: a filling one hands over a
 * TestNativeAd after a timed load, another reports no fill on the next frame. The ad draws its own
 * pictures and queues its paid event when a headline object is registered. Loader and ad can both
 * be deleted while a callback waits, so each callback checks a weak pointer to its owner's alive_
 * before touching it.
 */
#include "monetisation/Sdk/NativeAdSdkStandIn.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "monetisation/Ads/AdUnitSettings.h"
#include "monetisation/Sdk/SdkTestMode.h"
#include "monetisation/Sdk/TestAdScreen.h"

namespace {

std::atomic<INativeAdSdk*> current{nullptr};

// A square of `fill` with a border of `edge`, and a lighter diagonal band so that it reads as a picture.
engine::PixelBuffer TestPicture(int side, engine::Rgba8 fill, engine::Rgba8 edge) {
    engine::PixelBuffer picture(side, side);
    // Side 128 gives a border of 8 and side 32 one of 2; the floor of 1 keeps a border on sides
    // below 16.
    const int border = std::max(1, side / 16);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool onEdge = x < border || y < border || x >= side - border || y >= side - border;
            // Integer division: for side 128 the band covers pixels whose x and y differ by at
            // most 20, for side 32 by at most 4.
            const bool onBand = std::abs(x - y) < side / 6;
            engine::Rgba8 pixel = onEdge ? edge : fill;
            if (!onEdge && onBand) pixel = engine::Rgba8{255, 240, 170, 255};
            picture.At(x, y) = pixel;
        }
    }
    return picture;
}

class TestNativeAd : public INativeAd {
public:
    TestNativeAd()
        : icon_(TestPicture(128, {40, 110, 200, 255}, {220, 140, 20, 255})),
          adChoices_(TestPicture(32, {90, 180, 230, 255}, {255, 255, 255, 255})) {}

    // Only marks the ad, which stops an impression still in the queue; the pictures last until the
    // object is deleted.
    void Destroy() override { destroyed_ = true; }

    const engine::PixelBuffer* GetIconTexture() const override { return &icon_; }
    const engine::PixelBuffer* GetAdChoicesLogoTexture() const override { return &adChoices_; }
    std::string GetHeadlineText() const override { return NativeAdSdkStandIn::kTestHeadline; }
    std::string GetAdvertiserText() const override { return NativeAdSdkStandIn::kTestBody; }
    std::string GetCallToActionText() const override { return NativeAdSdkStandIn::kTestCallToAction; }

    bool RegisterIconImageGameObject(engine::GameObject* object) override { return object != nullptr; }
    bool RegisterAdChoicesLogoGameObject(engine::GameObject* object) override { return object != nullptr; }
    bool RegisterHeadlineTextGameObject(engine::GameObject* object) override {
        if (!object) return false;
        // The impression: the ad is in view once its headline is.
        if (!paid_) {
            // Set when the impression is queued, so registering the headline again, in the same
            // frame or later, queues no second one.
            paid_ = true;
            std::weak_ptr<bool> alive = alive_;
            engine::NextFrameQueue::Post([this, alive] {
                // The order matters: destroyed_ is a member and may be read only once the ad is
                // known to exist.
                if (alive.expired() || destroyed_) return;
                engine::Log::Info("[NativeAd] test native ad impression");
                OnPaidEvent.Invoke(
                    this, AdValueEventArgs{AdValue{NativeAdSdkStandIn::kTestImpressionValue, "USD", 0}});
            });
        }
        return true;
    }
    bool RegisterAdvertiserTextGameObject(engine::GameObject* object) override { return object != nullptr; }
    bool RegisterCallToActionGameObject(engine::GameObject* object) override { return object != nullptr; }

private:
    engine::PixelBuffer icon_;
    engine::PixelBuffer adChoices_;
    bool paid_ = false;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class StandInLoader : public INativeAdLoader {
public:
    explicit StandInLoader(bool fills) : fills_(fills) {}

    void LoadAd(const AdRequest&) override {
        // The loader may be gone by the time the answer comes; the answer is then dropped.
        std::weak_ptr<bool> alive = alive_;
        auto answer = [this, alive] {
            if (alive.expired()) return;
            // Copied first: the handler may replace this loader.
            if (fills_) {
                engine::Delegate<void(std::unique_ptr<INativeAd>)> handler = OnNativeAdLoaded;
                engine::Log::Info("[NativeAd] test native ad loaded");
                // Each filled load makes a new ad, and the handler receives its ownership.
                handler(std::make_unique<TestNativeAd>());
            } else {
                engine::Delegate<void(const std::string&)> handler = OnAdFailedToLoad;
                handler("No fill.");
            }
        };
        if (fills_)
            TestAdScreen::Get().After(TestAdScreen::kLoadSeconds, answer);
        else
            engine::NextFrameQueue::Post(answer);
    }

private:
    bool fills_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

INativeAdSdk& INativeAdSdk::Current() {
    static NativeAdSdkStandIn standIn;
    // One load into a local, so the pointer tested is the pointer used.
    INativeAdSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void INativeAdSdk::SetCurrent(INativeAdSdk* sdk) {
    current.store(sdk);
}

std::unique_ptr<INativeAdLoader> NativeAdSdkStandIn::CreateLoader(const std::string& adUnitId) {
    bool fills = false;
    if (SdkTestMode::Enabled()) {
        const std::string& testUnit = AdUnitSettings::Load()->adNetwork.nativeTestID;
        // The empty check keeps an unset test unit from matching a loader made for an empty
        // identifier.
        fills = !testUnit.empty() && adUnitId == testUnit;
    }
    return std::make_unique<StandInLoader>(fills);
}
