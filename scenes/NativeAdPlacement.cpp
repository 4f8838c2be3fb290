#include "scenes/NativeAdPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/NativeAds/BannerNativeAds.h"
#include "monetisation/NativeAds/BannerNativeManager.h"
#include "monetisation/NativeAds/PopupNative.h"

BannerNativeManager* NativeAdPlacement::Create(float bannerScale) {
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("NativeAdsCanvas", kCanvasOrder);
    // Like the popups, the open-game popup keeps its whole 1080 x 1920 frame on any screen shape.
    canvas->GetComponent<engine::CanvasScaler>()->screenMatchMode = engine::ScreenMatchMode::Expand;
    // The manager first, so that a banner it hides never starts and never takes an ad.
    auto* manager = engine::GameObject::Create("BannerNativeManager", canvas->GetTransform())
                        ->AddComponent<BannerNativeManager>();

    auto* banner = BannerNativeAds::CreateTemplate()->Instantiate<BannerNativeAds>(canvas->GetTransform());
    engine::RectTransform* bannerRect = engine::RectTransform::Of(banner->GetGameObject());
    engine::UiBuilder::Place(bannerRect, {0.5f, 0}, {0.5f, 0}, {0, 0});
    bannerRect->SetLocalScale({bannerScale, bannerScale, 1});

    engine::GameObject* popup = PopupNative::CreateTemplate()->Instantiate(canvas->GetTransform());
    engine::RectTransform::Of(popup)->StretchToParent();

    manager->bannerNative = banner->GetGameObject();
    manager->popupNative = popup;
    return manager;
}
