/*
 * Stands in for three SDKs by storing what the managers ask for and letting the test decide the
 * outcome. Mediation readiness is read straight from flags, while social and ad-network start-up
 * keep the callback until the test answers it. An ad-network load normally waits in a queue; a
 * Fill method takes the oldest, ties a new fake ad to an AdState record and hands the ad to the
 * caller's callback. The record stays in the SDK fake, so tests read it and raise events through
 * it. Fake ads and banner views write to their records when destroyed, so the SDK fake must
 * outlive them.
 */
#pragma once
// Fakes of the mediation and ad-network SDKs that load, show, close, fail and pay on cue: nothing happens
// until the test says so. Every call the managers make is recorded.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "monetisation/Sdk/AdNetworkSdk.h"
#include "monetisation/Sdk/MediationSdk.h"
#include "monetisation/Sdk/SocialSdkStandIn.h"

namespace monet_test {

// Mediation: ads are ready when the test sets the flags; events are raised by the test on the public
// event members. calls lists the SDK calls as short texts, in order.
class FakeMediationSdk : public IMediationSdk {
public:
    std::vector<std::string> calls;
    // The ready flags ignore the unit id, and showing an ad does not clear them, so a test that
    // wants an ad used up resets the flag itself.
    bool interstitialReady = false;
    bool rewardedReady = false;
    bool appOpenReady = false;
    float density = 2.75f;
    engine::Color bannerColor{};
    // Empty until UpdateMRecPosition runs; CreateMRec puts its coordinates in the call text and
    // leaves this alone.
    std::optional<engine::Vector2> mrecPosition;

    void InitializeSdk() override { calls.push_back("init"); }
    void LoadInterstitial(const std::string& id) override { calls.push_back("load inter " + id); }
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    void ShowInterstitial(const std::string& id) override { calls.push_back("show inter " + id); }
    void LoadRewardedAd(const std::string& id) override { calls.push_back("load rewarded " + id); }
    bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
    void ShowRewardedAd(const std::string& id) override { calls.push_back("show rewarded " + id); }
    void LoadAppOpenAd(const std::string& id) override { calls.push_back("load appopen " + id); }
    bool IsAppOpenAdReady(const std::string&) const override { return appOpenReady; }
    void ShowAppOpenAd(const std::string& id) override { calls.push_back("show appopen " + id); }
    void SetBannerExtraParameter(const std::string& id, const std::string& key,
                                 const std::string& value) override {
        calls.push_back("banner " + id + " " + key + "=" + value);
    }
    void CreateBanner(const std::string& id, MaxBannerPosition) override {
        calls.push_back("create banner " + id);
    }
    void SetBannerBackgroundColor(const std::string& id, engine::Color color) override {
        bannerColor = color;
        calls.push_back("banner colour " + id);
    }
    void ShowBanner(const std::string& id) override { calls.push_back("show banner " + id); }
    void HideBanner(const std::string& id) override { calls.push_back("hide banner " + id); }
    // std::to_string writes a float with six decimals, so x 10 and y 20.5 end the text with
    // "10.000000,20.500000".
    void CreateMRec(const std::string& id, float x, float y) override {
        calls.push_back("create mrec " + id + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void ShowMRec(const std::string& id) override { calls.push_back("show mrec " + id); }
    void HideMRec(const std::string& id) override { calls.push_back("hide mrec " + id); }
    void UpdateMRecPosition(const std::string& id, float x, float y) override {
        mrecPosition = engine::Vector2{x, y};
        calls.push_back("mrec position " + id);
    }
    float GetScreenDensity() const override { return density; }

    // Compares whole texts, so "show banner" does not count a recorded "show banner abc"; each
    // match adds 1 through the bool.
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
};

// The social SDK with its start-up answered on cue.
class FakeSocialSdk : public SocialSdkStandIn {
public:
    std::function<void()> pendingInit;
    std::function<void(bool)> visibility;

    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onVisibilityChanged) override {
        ++inits;
        pendingInit = std::move(onInitComplete);
        visibility = std::move(onVisibilityChanged);
    }
    // The flag is set first so that the callback already sees the result. The exchange empties the
    // slot before the call, so an Init made inside the callback keeps its new continuation.
    // Without a pending Init the empty function throws std::bad_function_call.
    void AnswerInit(bool succeeded) {
        initialized = succeeded;
        std::exchange(pendingInit, nullptr)();
    }
    // Changes the state without running the start-up callback.
    void SetInitialized(bool value) { initialized = value; }
};

// Ad network: loads wait until the test fills or fails them, oldest first. Every ad and banner view made
// is listed with what was done to it, and stays listed after the manager has dropped it.
class FakeAdNetworkSdk : public IAdNetworkSdk {
public:
    // The test's view of one ad. The fake ad updates shows, destroyed and alive; the test may set
    // canShow to make it refuse.
    struct AdState {
        std::string unit;
        int tag = 0;
        bool canShow = true;
        int shows = 0;
        bool destroyed = false;
        bool alive = true;  // the object still exists
        // Not owned: the unique_ptr given to the load callback owns the ad, so this dangles once
        // alive is false. Live() checks that before using it.
        IFullScreenAd* ad = nullptr;

        IFullScreenAd& Live() const {
            if (!alive) throw std::logic_error("that ad is gone");
            return *ad;
        }
        // Raises the closed event and nothing more; destroying the ad or loading the next one is
        // left to the subscriber.
        void Close() const { Live().OnAdFullScreenContentClosed.Raise(); }
        void FailToShow() const { Live().OnAdFullScreenContentFailed.Raise("cannot show"); }
        void Click() const { Live().OnAdClicked.Raise(); }
        void Pay(const AdValue& value) const { Live().OnAdPaid.Raise(value); }
    };
    struct BannerState {
        std::string unit;
        AdSize size;
        AdPosition position = AdPosition::Bottom;
        std::vector<AdRequest> requests;
        bool destroyed = false;
        bool alive = true;
        IBannerView* view = nullptr;
    };
    template <typename Ad>
    struct PendingLoad {
        std::string unit;
        AdLoadCallback<Ad> callback;
    };

    std::function<void()> pendingInit;
    int initCalls = 0;
    // Each format has its own queue, so "oldest" is judged within app-open loads or within
    // interstitial loads, not across both.
    std::deque<PendingLoad<IAppOpenAd>> appOpenLoads;
    std::deque<PendingLoad<IInterstitialAd>> interLoads;
    std::vector<std::string> appOpenUnits;  // every app-open load, in order
    std::vector<std::string> interUnits;    // every interstitial load, in order
    // Deques, because adding at the end leaves references to existing elements valid. The fakes
    // and the tests hold such references, which a growing vector would break.
    std::deque<AdState> ads;
    std::deque<BannerState> banners;
    int safeWidth = 411;
    // Loads fail inside the call itself, as some SDKs do; a caller that reloads from the callback would
    // recurse, so more than 100 nested loads throw.
    bool failLoadsAtOnce = false;

    void Initialize(std::function<void()> onComplete) override {
        ++initCalls;
        pendingInit = std::move(onComplete);
    }
    void LoadAppOpenAd(const std::string& unit, const AdRequest&,
                       AdLoadCallback<IAppOpenAd> onLoaded) override {
        // Recorded before the failure check, so loads that fail at once are listed too.
        appOpenUnits.push_back(unit);
        if (failLoadsAtOnce) return FailInside(onLoaded);
        appOpenLoads.push_back({unit, std::move(onLoaded)});
    }
    void LoadInterstitialAd(const std::string& unit, const AdRequest&,
                            AdLoadCallback<IInterstitialAd> onLoaded) override {
        interUnits.push_back(unit);
        if (failLoadsAtOnce) return FailInside(onLoaded);
        interLoads.push_back({unit, std::move(onLoaded)});
    }
    std::unique_ptr<IBannerView> CreateBannerView(const std::string& unit, AdSize size,
                                                  AdPosition position) override {
        BannerState state;
        state.unit = unit;
        state.size = size;
        state.position = position;
        // The record is stored before the view is made, so the view refers to the element in the
        // deque and not to the local that is about to vanish.
        banners.push_back(std::move(state));
        auto view = std::make_unique<FakeBanner>(banners.back());
        banners.back().view = view.get();
        return view;
    }
    int GetDeviceSafeWidth() const override { return safeWidth; }

    void AnswerInit() { std::exchange(pendingInit, nullptr)(); }
    AdState& FillAppOpen(int tag) { return Fill<IAppOpenAd>(appOpenLoads, tag); }
    AdState& FillInterstitial(int tag) { return Fill<IInterstitialAd>(interLoads, tag); }
    // A failed load reaches the callback as a null ad with an error text, and adds no entry to
    // ads.
    void FailAppOpen(const std::string& error) { Take(appOpenLoads).callback(nullptr, error); }
    void FailInterstitial(const std::string& error) { Take(interLoads).callback(nullptr, error); }
    void RaiseAppState(AppState state) { AppStateChanged.Raise(state); }

private:
    // Templated on the interface so that one body serves app-open and interstitial ads.
    template <typename Base>
    class FakeAd : public Base {
    public:
        explicit FakeAd(AdState& state) : state_(state) {}
        ~FakeAd() override { state_.alive = false; }
        bool CanShowAd() const override { return state_.canShow && !state_.destroyed; }
        // Counts the call without asking CanShowAd, so a show the manager should have held back is
        // still visible to the test. No event follows until the test raises it.
        void Show() override { ++state_.shows; }
        // Marks the record only. The object lives on until its owner drops it, which is why
        // destroyed and alive are separate.
        void Destroy() override { state_.destroyed = true; }
        std::string GetResponseInfo() const override { return "fake response " + std::to_string(state_.tag); }

    private:
        AdState& state_;
    };
    class FakeBanner : public IBannerView {
    public:
        explicit FakeBanner(BannerState& state) : state_(state) {}
        ~FakeBanner() override { state_.alive = false; }
        void LoadAd(const AdRequest& request) override { state_.requests.push_back(request); }
        void Destroy() override { state_.destroyed = true; }

    private:
        BannerState& state_;
    };

    template <typename Ad>
    void FailInside(const AdLoadCallback<Ad>& onLoaded) {
        // The depth rises on entry and falls after the callback returns. Loads made one after
        // another each see depth 1, while a callback that keeps reloading reaches 101 and throws
        // before the stack runs out.
        if (++nestedLoads_ > 100) throw std::logic_error("loads recurse inside the load callback");
        onLoaded(nullptr, "no fill");
        --nestedLoads_;
    }
    int nestedLoads_ = 0;

    // Removes the load and returns it by value before its callback runs, so a reload made in the
    // callback joins the queue as a new entry.
    template <typename Ad>
    static PendingLoad<Ad> Take(std::deque<PendingLoad<Ad>>& loads) {
        if (loads.empty()) throw std::logic_error("no load is pending");
        PendingLoad<Ad> load = std::move(loads.front());
        loads.pop_front();
        return load;
    }
    template <typename Ad>
    AdState& Fill(std::deque<PendingLoad<Ad>>& loads, int tag) {
        PendingLoad<Ad> load = Take(loads);
        AdState& state = ads.emplace_back();
        state.unit = load.unit;
        state.tag = tag;
        auto ad = std::make_unique<FakeAd<Ad>>(state);
        // Set before the callback, so events can be raised as soon as the manager has the ad. If
        // the callback drops the ad, the returned record already has alive false.
        state.ad = ad.get();
        load.callback(std::move(ad), std::nullopt);
        return state;
    }
};

}  // namespace monet_test
