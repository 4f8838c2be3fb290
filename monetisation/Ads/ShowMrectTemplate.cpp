/*
 * Builds the ad slot in code: a root with three images under it, then the component that switches
 * between them. The images are siblings, so the native ad and the placeholder can be turned off
 * separately while the slot marker stays.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/Ads/ShowMrect.h"

namespace {
// The medium rectangle's 300 x 250 units at the reference density.
constexpr engine::Vector2 kSlotSize{825, 688};
// Zero alpha keeps the marker invisible; only its rect is used, to place the ad.
constexpr engine::Color kSlotColor{0, 0, 0, 0};
constexpr engine::Color kNativeColor{0.93f, 0.93f, 0.93f, 1};
constexpr engine::Vector2 kLoadingSize{96, 96};
constexpr engine::Color kLoadingColor{0.4f, 0.4f, 0.4f, 1};
}  // namespace

engine::TemplatePtr ShowMrect::CreateTemplate() {
    return std::make_shared<engine::Template>(
        "ShowMrect",
        [](engine::GameObject& root) {
            // The size comes from 2.75 pixels per unit: 300 gives 825, and 250 gives 687.5,
            // rounded up to 688.
            engine::RectTransform::Of(&root)->SetSizeDelta(kSlotSize);
            engine::Image* place =
                engine::UiBuilder::CreateImage("VisualAdsPlace", root.GetTransform(), nullptr, kSlotSize);
            place->color = kSlotColor;
            engine::Image* native =
                engine::UiBuilder::CreateImage("AdsNative", root.GetTransform(), nullptr, kSlotSize);
            native->color = kNativeColor;
            engine::Image* loading =
                engine::UiBuilder::CreateImage("LoadingAds", root.GetTransform(), nullptr, kLoadingSize);
            loading->color = kLoadingColor;

            // Last, so that its Awake finds the hierarchy whole.
            auto* show = root.AddComponent<ShowMrect>();
            // The references are set after AddComponent, so Awake must not rely on them; it only
            // looks up the scaler.
            show->visualAdsPlace = engine::RectTransform::Of(place->GetGameObject());
            show->adsNative = native->GetGameObject();
            show->loadingAds = loading->GetGameObject();
        },
        engine::Template::Root::Rect);
}
