/*
 * Scripts remote configuration, consent and native ads for the managers under test. Analytics and
 * consent requests store their continuation in a pending slot, and the matching Answer method
 * empties the slot and runs it with the result the test chose. Native loaders are owned by the
 * code that asked for them, while the fake keeps a record per loader through which the test
 * delivers ads, failures and clicks. A loader writes to its record when it is destroyed, so the
 * fake has to outlive its loaders.
 */
#pragma once
// SDK fakes that answer on cue: every continuation waits until the test delivers it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monetisation/Sdk/AnalyticsSdkStandIn.h"
#include "monetisation/Sdk/ConsentSdk.h"
#include "monetisation/Sdk/NativeAdSdk.h"

namespace monet_test {

// Remote configuration with a server and values activated in an earlier run; events are recorded by the
// stand-in base.
class FakeAnalytics : public AnalyticsSdkStandIn {
public:
    DependencyStatus status = DependencyStatus::Available;
    bool fetchSucceeds = true;
    // Reads see this map alone; fetched values stay out of sight until AnswerActivation.
    std::map<std::string, std::string> active;   // activated in an earlier run
    std::map<std::string, std::string> fetched;  // what the server sends now
    std::vector<std::string> calls;              // SDK calls in order

    std::function<void(DependencyStatus)> pendingDependencies;
    std::function<void()> pendingFetch;
    std::function<void()> pendingActivation;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) override {
        calls.push_back("dependencies");
        pendingDependencies = std::move(onDone);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        calls.push_back(enabled ? "collection on" : "collection off");
    }
    // The cache time becomes part of the recorded text, so an expiration of 0 appears as "fetch
    // 0".
    void FetchAsync(int cacheExpirationSeconds, std::function<void()> onDone) override {
        calls.push_back("fetch " + std::to_string(cacheExpirationSeconds));
        pendingFetch = std::move(onDone);
    }
    LastFetchStatus GetLastFetchStatus() const override { return lastFetch; }
    void ActivateAsync(std::function<void()> onDone) override {
        calls.push_back("activate");
        pendingActivation = std::move(onDone);
    }
    // An absent key gives nullopt, while a key stored with empty text gives an empty string; the
    // two are different cases for a reader.
    std::optional<std::string> GetActiveValue(const std::string& key) const override {
        auto it = active.find(key);
        if (it == active.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::string, std::string> GetAllActiveValues() const override { return active; }

    void AnswerDependencies() { Take(pendingDependencies)(status); }
    void AnswerFetch() {
        // Set before the continuation runs, because that code may ask GetLastFetchStatus at once.
        lastFetch = fetchSucceeds ? LastFetchStatus::Success : LastFetchStatus::Failure;
        Take(pendingFetch)();
    }
    void AnswerActivation() {
        // Replaces the whole map instead of merging, so a key the server no longer sends
        // disappears. It happens before the continuation, which therefore sees the new values.
        active = fetched;
        Take(pendingActivation)();
    }

private:
    template <typename F>
    static F Take(F& pending) {
        // The slot is cleared explicitly because a moved-from std::function has an unspecified
        // state. Clearing before the caller invokes the result lets the continuation start a new
        // request without losing it.
        F taken = std::move(pending);
        pending = nullptr;
        return taken;
    }
    LastFetchStatus lastFetch = LastFetchStatus::Pending;
};

// Counts resets and form requests and keeps the parameters of each update. Answers do not touch
// canRequestAds; the test sets it separately.
class FakeConsent : public IConsentSdk {
public:
    bool canRequestAds = true;
    int resets = 0;
    int formRequests = 0;
    std::vector<ConsentRequestParameters> updates;
    std::function<void(ConsentError)> pendingUpdate;
    std::function<void(ConsentError)> pendingForm;

    void Reset() override { ++resets; }
    void Update(const ConsentRequestParameters& parameters,
                std::function<void(ConsentError)> onDone) override {
        updates.push_back(parameters);
        pendingUpdate = std::move(onDone);
    }
    void LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> onDone) override {
        ++formRequests;
        pendingForm = std::move(onDone);
    }
    bool CanRequestAds() const override { return canRequestAds; }

    // The error is passed on as given. Answering with nothing pending calls an empty function,
    // which throws std::bad_function_call.
    void AnswerUpdate(ConsentError error) { std::exchange(pendingUpdate, nullptr)(error); }
    void AnswerForm(ConsentError error) { std::exchange(pendingForm, nullptr)(error); }
};

// Native ads filled, failed or clicked on cue. Every loader the package makes is listed, with whether it
// still lives.
class FakeNativeAdSdk : public INativeAdSdk {
public:
    struct Ad : INativeAd {
        int tag;
        std::vector<int>* destroyed;
        Ad(int _tag, std::vector<int>* _destroyed) : tag(_tag), destroyed(_destroyed) {}
        // Records explicit Destroy calls; merely deleting the ad adds nothing to the list.
        void Destroy() override { destroyed->push_back(tag); }
    };
    // Finds its record by index, since a push_back into the loaders vector may move the records
    // and break a stored reference.
    class Loader : public INativeAdLoader {
    public:
        Loader(FakeNativeAdSdk& sdk, size_t index) : sdk_(sdk), index_(index) {}
        ~Loader() override { sdk_.loaders[index_].alive = false; }
        void LoadAd(const AdRequest&) override { ++sdk_.loaders[index_].loads; }

    private:
        FakeNativeAdSdk& sdk_;
        size_t index_;
    };
    struct Made {
        std::string unit;
        Loader* loader = nullptr;
        bool alive = true;
        int loads = 0;
    };

    std::vector<Made> loaders;
    std::vector<int> destroyed;  // tags of destroyed ads, in order

    std::unique_ptr<INativeAdLoader> CreateLoader(const std::string& adUnitId) override {
        // The record goes in first so that size() - 1 is the new loader's index: the first loader
        // gets 0, the second 1.
        loaders.push_back({adUnitId});
        auto loader = std::make_unique<Loader>(*this, loaders.size() - 1);
        loaders.back().loader = loader.get();
        return loader;
    }

    // Loaders made for a unit identifier.
    int CountFor(const std::string& unit) const {
        int n = 0;
        for (const Made& made : loaders) n += made.unit == unit;
        return n;
    }
    // Delivers an ad tagged `tag` to loader `index` (the last one by default).
    void Fill(int tag, std::optional<size_t> index = std::nullopt) {
        // The handler is copied before the call, so it can replace itself or destroy the loader
        // while it runs.
        auto handler = Live(index).OnNativeAdLoaded;
        handler(std::make_unique<Ad>(tag, &destroyed));
    }
    void Fail(std::optional<size_t> index = std::nullopt) {
        auto handler = Live(index).OnAdFailedToLoad;
        handler("no fill");
    }
    void Click(std::optional<size_t> index = std::nullopt) {
        auto handler = Live(index).OnNativeAdClicked;
        handler();
    }
    // Makes an ad without a loader or a callback; its Destroy is still recorded here.
    std::unique_ptr<INativeAd> MakeAd(int tag) { return std::make_unique<Ad>(tag, &destroyed); }

private:
    INativeAdLoader& Live(std::optional<size_t> index) {
        // With no loader made, size() - 1 wraps to the largest size_t and at() throws
        // std::out_of_range.
        Made& made = loaders.at(index.value_or(loaders.size() - 1));
        if (!made.alive) throw std::logic_error("that loader is gone");
        return *made.loader;
    }
};

// The tag of the fake ad a record holds, or -1.
inline int TagOf(const INativeAd* ad) {
    // The cast gives null both for a null pointer and for an ad of another type, so both end as
    // -1.
    auto* fake = dynamic_cast<const FakeNativeAdSdk::Ad*>(ad);
    return fake ? fake->tag : -1;
}

}  // namespace monet_test
