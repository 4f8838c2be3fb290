#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/NativeAds/BannerNativeAds.h"

namespace {
constexpr engine::Vector2 kBannerSize{1080, 180};
constexpr engine::Color kAdvertiserColor{0.38f, 0.44f, 0.5f, 1};

// A label whose top-left corner sits at `position` from the top-left of its parent.
engine::Text* TopLeftText(const char* name, engine::Transform* parent, int fontSize, engine::Color color,
                          engine::Vector2 position, engine::Vector2 size) {
    using namespace engine;
    Text* text = UiBuilder::CreateText(name, parent, "", fontSize, color, TextAnchor::MiddleLeft, size);
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = fontSize * 2 / 3;
    text->resizeTextMaxSize = fontSize;
    UiBuilder::Place(RectTransform::Of(text->GetGameObject()), {0, 1}, {0, 1}, position);
    return text;
}
}  // namespace

engine::TemplatePtr BannerNativeAds::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "BannerNativeAds",
        [](GameObject& root) {
            Transform* parent = root.GetTransform();
            auto* rect = RectTransform::Of(&root);
            rect->SetSizeDelta(kBannerSize);
            UiBuilder::Place(rect, {0.5f, 0}, {0.5f, 0}, {0, 0});

            Image* background = UiBuilder::CreateImage("Background", parent, "ui/native_banner_bg");
            RectTransform::Of(background->GetGameObject())->StretchToParent();

            Image* icon = UiBuilder::CreateImage("AdsIcon", parent, "ui/native_icon_frame", {136, 136});
            icon->preserveAspect = true;
            UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {24, -2});

            // The large image has no place in a strip.
            Image* logo =
                UiBuilder::CreateImage("AdsLogo", parent, static_cast<const Sprite*>(nullptr), {136, 136});
            logo->GetGameObject()->SetActive(false);

            Image* badge = UiBuilder::CreateImage("AdBadge", parent, "ui/native_ad_badge", {64, 36});
            UiBuilder::Place(RectTransform::Of(badge->GetGameObject()), {0, 1}, {0, 1}, {184, -32});
            Text* badgeText =
                UiBuilder::CreateText("Text", badge->GetGameObject()->GetTransform(), "Ad", 24,
                                      Palette::Get("text_dark"), TextAnchor::MiddleCenter, {64, 36});
            badgeText->fontStyle = FontStyle::Bold;

            Text* headline =
                TopLeftText("Headline", parent, 40, Palette::Get("text_dark"), {260, -22}, {500, 56});
            headline->fontStyle = FontStyle::Bold;
            Text* advertiser = TopLeftText("Advertiser", parent, 32, kAdvertiserColor, {184, -90}, {576, 48});
            Text* star = TopLeftText("Star", parent, 28, Palette::Get("gold_dark"), {184, -136}, {576, 36});

            Button* action =
                UiBuilder::CreateButton("CallToAction", parent, "ui/button_blue", "", {260, 112});
            UiBuilder::Place(RectTransform::Of(action->GetGameObject()), {1, 0.5f}, {1, 0.5f}, {-28, -2});
            Text* actionText = UiBuilder::CreateText("Text", action->GetGameObject()->GetTransform(), "", 40,
                                                     Color::White(), TextAnchor::MiddleCenter, {228, 92});
            actionText->fontStyle = FontStyle::Bold;
            actionText->horizontalOverflow = HorizontalWrapMode::Overflow;  // one line, shrunk to fit
            actionText->resizeTextForBestFit = true;
            actionText->resizeTextMinSize = 24;
            actionText->resizeTextMaxSize = 40;
            UiBuilder::Place(RectTransform::Of(actionText->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f},
                             {0, 4});

            Image* adChoices = UiBuilder::CreateImage("AdChoices", parent, "ui/native_adchoices", {40, 40});
            adChoices->preserveAspect = true;
            UiBuilder::Place(RectTransform::Of(adChoices->GetGameObject()), {1, 1}, {1, 1}, {-6, -8});

            auto* status =
                TirvaneNativeAdsStatus::CreateTemplate()->Instantiate<::TirvaneNativeAdsStatus>(parent);
            UiBuilder::Place(RectTransform::Of(status->GetGameObject()), {0, 1}, {0, 1}, {8, -8});

            auto* view = root.AddComponent<BannerNativeAds>();
            view->TirvaneNativeAdsStatus = status;
            view->imgAdsIcon = icon;
            view->imgAdsLogo = logo;
            view->imgAdsChoise = adChoices;
            view->txtHeadline = headline;
            view->txtAdsAdvertiser = advertiser;
            view->txtCallToAction = actionText;
            view->txtStar = star;
        },
        Template::Root::Rect);
}
