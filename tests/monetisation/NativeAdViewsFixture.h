#pragma once
// The native-ad package with its manager awake, a canvas for views, and ads that carry assets, count their
// registrations and raise paid impressions on cue.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MonetisationFixture.h"
#include "data/Services/DataGame.h"
#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"

namespace monet_test {

// A solid square texture.
inline engine::PixelBuffer Square(int size, engine::Rgba8 colour) {
    engine::PixelBuffer pixels(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) pixels.At(x, y) = colour;
    return pixels;
}

class ShownAd : public FakeNativeAdSdk::Ad {
public:
    engine::PixelBuffer icon;     // empty: none
    engine::PixelBuffer choices;  // empty: none
    std::string headline = "Harbour Tackle";
    std::string advertiser = "Tackle Co.";
    std::string callToAction = "INSTALL";
    std::vector<std::string> registered;  // "<part> <object name>", in order

    ShownAd(int _tag, std::vector<int>* _destroyed) : Ad(_tag, _destroyed) {}

    const engine::PixelBuffer* GetIconTexture() const override { return icon.Empty() ? nullptr : &icon; }
    const engine::PixelBuffer* GetAdChoicesLogoTexture() const override {
        return choices.Empty() ? nullptr : &choices;
    }
    std::string GetHeadlineText() const override { return headline; }
    std::string GetAdvertiserText() const override { return advertiser; }
    std::string GetCallToActionText() const override { return callToAction; }
    bool RegisterIconImageGameObject(engine::GameObject* o) override { return Note("icon", o); }
    bool RegisterAdChoicesLogoGameObject(engine::GameObject* o) override { return Note("choices", o); }
    bool RegisterHeadlineTextGameObject(engine::GameObject* o) override { return Note("headline", o); }
    bool RegisterAdvertiserTextGameObject(engine::GameObject* o) override { return Note("advertiser", o); }
    bool RegisterCallToActionGameObject(engine::GameObject* o) override { return Note("action", o); }

    // A paid impression worth `micros` millionths of a dollar.
    void Pay(int64_t micros) {
        AdValueEventArgs e;
        e.AdValue = {micros, "USD", 1};
        OnPaidEvent.Invoke(this, e);
    }

private:
    bool Note(const char* part, engine::GameObject* object) {
        registered.push_back(std::string(part) + " " + (object ? object->GetName() : "null"));
        return true;
    }
};

class NativeAdViewsFixture : public MonetisationFixture {
protected:
    NativeAdViewsFixture() {
        Settings()->isLog = true;
        DataGame::IsRemoveAds = false;
        manager =
            engine::GameObject::Create("TirvaneNativeAdsManager")->AddComponent<TirvaneNativeAdsManager>();
        canvas = engine::UiBuilder::CreateCanvas("Canvas", 0);
    }
    ~NativeAdViewsFixture() override { DataGame::IsRemoveAds = false; }

    std::unique_ptr<ShownAd> MakeShownAd(int tag) {
        auto ad = std::make_unique<ShownAd>(tag, &nativeAds.destroyed);
        ad->icon = Square(96, {40, 160, 220, 255});
        ad->choices = Square(24, {90, 90, 90, 255});
        return ad;
    }
    // Puts an ad in the unit's cache; returns it while the package or a view owns it.
    ShownAd* Stock(int unit, int tag) {
        std::unique_ptr<ShownAd> ad = MakeShownAd(tag);
        ShownAd* raw = ad.get();
        manager->lstNativeAdsLoader_Cache.at(unit)->AddNativeAdsToCache(std::move(ad));
        return raw;
    }
    // Delivers an ad to loader `index` (the newest by default), as the SDK does when a request fills.
    ShownAd* Deliver(int tag, std::optional<size_t> index = std::nullopt) {
        std::unique_ptr<ShownAd> ad = MakeShownAd(tag);
        ShownAd* raw = ad.get();
        auto handler =
            nativeAds.loaders.at(index.value_or(nativeAds.loaders.size() - 1)).loader->OnNativeAdLoaded;
        handler(std::move(ad));
        return raw;
    }
    std::vector<int> CachedTags(int unit) {
        std::vector<int> tags;
        for (const auto& info : manager->lstNativeAdsLoader_Cache.at(unit)->lstNativeAdInfo)
            tags.push_back(TagOf(info->nativeAd.get()));
        return tags;
    }
    bool HasErrors() const { return log_->Contains(engine::LogLevel::Error, ""); }

    engine::Ref<TirvaneNativeAdsManager> manager;
    engine::Canvas* canvas = nullptr;
};

}  // namespace monet_test
