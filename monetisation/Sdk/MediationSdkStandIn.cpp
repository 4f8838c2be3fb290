/*
 * Plays the part of the mediation SDK with two behaviours, chosen by SdkTestMode at each call:
 * load and create requests either fail on the next frame or fill through TestAdScreen timers.
 * Full-screen units keep a slot that a load makes ready and an accepted show empties, so each show
 * needs a load before it. Banners and medium rectangles go through SyncView, which combines the
 * loaded flag with the visibility wanted in shown. Answers arrive later, from the next-frame
 * queue, a timer or the close callback.
 */
#include "monetisation/Sdk/MediationSdkStandIn.h"

#include <atomic>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "monetisation/Sdk/SdkTestMode.h"
#include "monetisation/Sdk/TestAdScreen.h"

namespace {

std::atomic<IMediationSdk*> current{nullptr};

// Reported as AdFormat. The literals last for the whole program, so deferred callbacks can hold
// the bare pointers.
constexpr const char* kInterstitial = "INTER";
constexpr const char* kRewarded = "REWARDED";
constexpr const char* kBanner = "BANNER";
constexpr const char* kMRec = "MREC";

MaxAdInfo TestAdInfo(const std::string& adUnitId, const char* format) {
    return MaxAdInfo{MediationSdkStandIn::kTestNetwork, adUnitId, format, MediationSdkStandIn::kTestRevenue};
}

}  // namespace

IMediationSdk& IMediationSdk::Current() {
    static MediationSdkStandIn standIn;
    IMediationSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void IMediationSdk::SetCurrent(IMediationSdk* sdk) {
    current.store(sdk);
}

void MediationSdkStandIn::InitializeSdk() {
    if (SdkTestMode::Enabled())
        engine::Log::Info("[Mediation] test mode: every ad unit fills with a test ad");
    else
        engine::Log::Info("[Mediation] no ad SDK in this build: ads will not fill");
    engine::NextFrameQueue::Post([this] { SdkInitialized.Raise(); });
}

void MediationSdkStandIn::Later(std::function<void()> fn) {
    // The queue can outlive this object. The weak pointer expires when alive_ is destroyed, and
    // fn, which may hold references to member events, is then dropped.
    std::weak_ptr<bool> alive = alive_;
    engine::NextFrameQueue::Post([alive, fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

// Full-screen ads.

void MediationSdkStandIn::LoadInterstitial(const std::string& adUnitId) {
    if (!SdkTestMode::Enabled()) {
        FailLater(Interstitial.LoadFailed, adUnitId);
        return;
    }
    LoadFullScreen(Interstitial, interstitials_, adUnitId, kInterstitial);
}

bool MediationSdkStandIn::IsInterstitialReady(const std::string& adUnitId) const {
    auto it = interstitials_.find(adUnitId);
    return it != interstitials_.end() && it->second.ready;
}

void MediationSdkStandIn::ShowInterstitial(const std::string& adUnitId) {
    if (SdkTestMode::Enabled()) ShowFullScreen(Interstitial, interstitials_, adUnitId, kInterstitial, false);
}

void MediationSdkStandIn::LoadRewardedAd(const std::string& adUnitId) {
    if (!SdkTestMode::Enabled()) {
        FailLater(Rewarded.LoadFailed, adUnitId);
        return;
    }
    LoadFullScreen(Rewarded, rewardeds_, adUnitId, kRewarded);
}

bool MediationSdkStandIn::IsRewardedAdReady(const std::string& adUnitId) const {
    auto it = rewardeds_.find(adUnitId);
    return it != rewardeds_.end() && it->second.ready;
}

void MediationSdkStandIn::ShowRewardedAd(const std::string& adUnitId) {
    if (SdkTestMode::Enabled()) ShowFullScreen(Rewarded, rewardeds_, adUnitId, kRewarded, true);
}

void MediationSdkStandIn::LoadFullScreen(MaxFullscreenEvents& events, std::map<std::string, Slot>& slots,
                                         const std::string& adUnitId, const char* format) {
    Slot& slot = slots[adUnitId];
    // A second request during a load is dropped; the Loaded event of the first one answers both.
    if (slot.loading) return;
    // Already filled, so Loaded comes again on the next frame without a new wait, and the slot
    // stays as it is.
    if (slot.ready) {
        Later([&events, adUnitId, format] { events.Loaded.Raise(adUnitId, TestAdInfo(adUnitId, format)); });
        return;
    }
    slot.loading = true;
    std::weak_ptr<bool> alive = alive_;
    TestAdScreen::Get().After(TestAdScreen::kLoadSeconds, [this, alive, &events, &slots, adUnitId, format] {
        if (alive.expired()) return;
        Slot& loaded = slots[adUnitId];
        // The slot is updated before Loaded is raised, so a handler can show the ad at once.
        loaded.loading = false;
        loaded.ready = true;
        events.Loaded.Raise(adUnitId, TestAdInfo(adUnitId, format));
    });
}

void MediationSdkStandIn::ShowFullScreen(MaxFullscreenEvents& events, std::map<std::string, Slot>& slots,
                                         const std::string& adUnitId, const char* format, bool rewarded) {
    Slot& slot = slots[adUnitId];
    const MaxAdInfo info = TestAdInfo(adUnitId, format);
    std::weak_ptr<bool> alive = alive_;
    auto onClosed = [this, alive, &events, adUnitId, info, rewarded] {
        if (alive.expired()) return;
        engine::Log::Info(std::string("[Mediation] test ") + (rewarded ? "rewarded ad" : "interstitial") +
                          " closed");
        // The reward event is reached through Rewarded because events is typed as the base struct,
        // which lacks it.
        if (rewarded) Rewarded.ReceivedReward.Raise(adUnitId, MaxReward{"coins", 1}, info);
        events.Hidden.Raise(adUnitId, info);
    };
    // An unready slot short-circuits, so the screen is asked only for a loaded ad. Either refusal
    // ends in DisplayFailed, and a ready ad that the screen refuses keeps its slot and can be
    // shown later.
    if (!slot.ready ||
        !TestAdScreen::Get().ShowFullScreen(rewarded ? "Rewarded video" : "Interstitial", onClosed)) {
        Later([&events, adUnitId, info] {
            events.DisplayFailed.Raise(adUnitId, MaxErrorInfo{kNotReady, "The ad is not ready to show"},
                                       info);
        });
        return;
    }
    // Spent only once the screen has accepted the ad; the next load may be requested while this ad
    // is still open.
    slot.ready = false;
    engine::Log::Info(std::string("[Mediation] test ") + (rewarded ? "rewarded ad" : "interstitial") +
                      " shown (" + adUnitId + ")");
    Later([&events, adUnitId, info] {
        events.Displayed.Raise(adUnitId, info);
        events.RevenuePaid.Raise(adUnitId, info);
    });
}

// Banner and medium rectangle.

void MediationSdkStandIn::CreateBanner(const std::string& adUnitId, MaxBannerPosition) {
    // Reset before the load starts, so the view appears at load end only if a show request has
    // come meanwhile.
    shown[adUnitId] = false;
    if (!SdkTestMode::Enabled()) {
        FailLater(Banner.LoadFailed, adUnitId);
        return;
    }
    LoadView(Banner, adUnitId, kBanner, false);
}

void MediationSdkStandIn::ShowBanner(const std::string& adUnitId) {
    shown[adUnitId] = true;
    if (SdkTestMode::Enabled()) SyncView(Banner, adUnitId, kBanner, false);
}

void MediationSdkStandIn::HideBanner(const std::string& adUnitId) {
    shown[adUnitId] = false;
    if (SdkTestMode::Enabled()) SyncView(Banner, adUnitId, kBanner, false);
}

void MediationSdkStandIn::CreateMRec(const std::string& adUnitId, float x, float y) {
    shown[adUnitId] = false;
    if (!SdkTestMode::Enabled()) {
        FailLater(MRec.LoadFailed, adUnitId);
        return;
    }
    // The position has to be stored before the load ends, because SyncView draws from it then.
    View& view = views_[adUnitId];
    view.x = x;
    view.y = y;
    LoadView(MRec, adUnitId, kMRec, true);
}

void MediationSdkStandIn::ShowMRec(const std::string& adUnitId) {
    shown[adUnitId] = true;
    if (SdkTestMode::Enabled()) SyncView(MRec, adUnitId, kMRec, true);
}

void MediationSdkStandIn::HideMRec(const std::string& adUnitId) {
    shown[adUnitId] = false;
    if (SdkTestMode::Enabled()) SyncView(MRec, adUnitId, kMRec, true);
}

void MediationSdkStandIn::UpdateMRecPosition(const std::string& adUnitId, float x, float y) {
    View& view = views_[adUnitId];
    view.x = x;
    view.y = y;
    if (SdkTestMode::Enabled() && view.drawn) DrawMRec(adUnitId, view, true);  // no new impression
}

void MediationSdkStandIn::DrawMRec(const std::string& adUnitId, const View& view, bool show) {
    // The SDK's position is the top-left corner in density-independent units from the screen's top-left
    // corner; the screen is the logical one, whatever the window's size.
    const float density = GetScreenDensity();
    // The y axis flips from down to up. With a height of 1920 and a density of 2.75, y = 100 gives
    // 1920 - 275 = 1645, and the rectangle measures 825 by 687.5.
    const engine::Vector2 topLeft{view.x * density, engine::Screen::Height() - view.y * density};
    TestAdScreen::Get().SetMRec(adUnitId, topLeft, {kMRecWidth * density, kMRecHeight * density}, show);
}

void MediationSdkStandIn::LoadView(MaxAdViewEvents& events, const std::string& adUnitId, const char* format,
                                   bool isMRec) {
    std::weak_ptr<bool> alive = alive_;
    TestAdScreen::Get().After(TestAdScreen::kLoadSeconds, [this, alive, &events, adUnitId, format, isMRec] {
        if (alive.expired()) return;
        views_[adUnitId].loaded = true;
        // Loaded goes out first. If its handler shows the view, that call draws it and pays, and
        // the SyncView below finds it drawn and pays nothing more.
        events.Loaded.Raise(adUnitId, TestAdInfo(adUnitId, format));
        SyncView(events, adUnitId, format, isMRec);
    });
}

void MediationSdkStandIn::SyncView(MaxAdViewEvents& events, const std::string& adUnitId, const char* format,
                                   bool isMRec) {
    View& view = views_[adUnitId];
    const bool show = view.loaded && shown[adUnitId];
    const bool wasDrawn = view.drawn;
    if (isMRec)
        DrawMRec(adUnitId, view, show);
    else
        TestAdScreen::Get().SetBanner(adUnitId, "Mediation banner", show);
    view.drawn = show;
    // Pays only on the change from hidden to drawn: show, show, hide, show on a loaded view pays
    // twice, not three times.
    if (show && !wasDrawn) {
        const MaxAdInfo info = TestAdInfo(adUnitId, format);
        Later([&events, adUnitId, info] { events.RevenuePaid.Raise(adUnitId, info); });
    }
}

float MediationSdkStandIn::GetScreenDensity() const {
    // Shrinks but never enlarges: with a reference height of 1920, a screen 1440 high gives a fit
    // of 0.75 and a density of 2.0625, while one 2400 high stays at 2.75.
    const float fit = engine::Screen::Height() / engine::Screen::kReferenceHeight;
    return fit < 1 ? kDensity * fit : kDensity;
}

void MediationSdkStandIn::FailLater(const MaxAdErrorEvent& event, const std::string& adUnitId) {
    engine::NextFrameQueue::Post([&event, adUnitId] {
        event.Raise(adUnitId, MaxErrorInfo{kNoFill, "No fill"});
    });
}
