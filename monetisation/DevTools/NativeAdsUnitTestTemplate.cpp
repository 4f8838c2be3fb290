#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/DevTools/NativeAdsUnitTest.h"
#include "monetisation/NativeAds/TirvaneNativeAdsStatus.h"

namespace {
constexpr engine::Vector2 kCardSize{900, 760};
constexpr engine::Vector2 kImageSize{820, 380};
constexpr engine::Color kAdvertiserColor{0.38f, 0.44f, 0.5f, 1};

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

engine::TemplatePtr NativeAdsUnitTest::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "NativeAdsUnitTest",
        [](GameObject& root) {
            Transform* parent = root.GetTransform();
            RectTransform::Of(&root)->SetSizeDelta(kCardSize);

            Image* background = UiBuilder::CreateImage("Background", parent, "ui/native_card_bg");
            RectTransform::Of(background->GetGameObject())->StretchToParent();

            Image* icon = UiBuilder::CreateImage("AdsIcon", parent, "ui/native_icon_frame", {140, 140});
            icon->preserveAspect = true;
            UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0, 1}, {0, 1}, {40, -40});

            Text* headline =
                TopLeftText("Headline", parent, 44, Palette::Get("text_dark"), {204, -40}, {620, 60});
            headline->fontStyle = FontStyle::Bold;

            Image* badge = UiBuilder::CreateImage("AdBadge", parent, "ui/native_ad_badge", {64, 36});
            UiBuilder::Place(RectTransform::Of(badge->GetGameObject()), {0, 1}, {0, 1}, {204, -112});
            Text* badgeText =
                UiBuilder::CreateText("Text", badge->GetGameObject()->GetTransform(), "Ad", 24,
                                      Palette::Get("text_dark"), TextAnchor::MiddleCenter, {64, 36});
            badgeText->fontStyle = FontStyle::Bold;
            Text* advertiser =
                TopLeftText("Advertiser", parent, 32, kAdvertiserColor, {284, -106}, {540, 48});
            Text* star = TopLeftText("Star", parent, 28, Palette::Get("gold_dark"), {204, -150}, {620, 36});

            // The design picture stays until an ad brings an image of its own.
            Image* logo =
                UiBuilder::CreateImage("AdsLogo", parent, "dev/native_image_placeholder", kImageSize);
            logo->preserveAspect = true;
            UiBuilder::Place(RectTransform::Of(logo->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -200});

            Button* action =
                UiBuilder::CreateButton("CallToAction", parent, "ui/button_blue", "", {820, 120});
            UiBuilder::Place(RectTransform::Of(action->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 36});
            Text* actionText = UiBuilder::CreateText("Text", action->GetGameObject()->GetTransform(), "", 48,
                                                     Color::White(), TextAnchor::MiddleCenter, {760, 100});
            actionText->fontStyle = FontStyle::Bold;
            actionText->horizontalOverflow = HorizontalWrapMode::Overflow;  // one line, shrunk to fit
            actionText->resizeTextForBestFit = true;
            actionText->resizeTextMinSize = 28;
            actionText->resizeTextMaxSize = 48;
            UiBuilder::Place(RectTransform::Of(actionText->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f},
                             {0, 4});

            Image* adChoices = UiBuilder::CreateImage("AdChoices", parent, "ui/native_adchoices", {44, 44});
            adChoices->preserveAspect = true;
            UiBuilder::Place(RectTransform::Of(adChoices->GetGameObject()), {1, 1}, {1, 1}, {-14, -14});

            auto* status =
                TirvaneNativeAdsStatus::CreateTemplate()->Instantiate<::TirvaneNativeAdsStatus>(parent);
            UiBuilder::Place(RectTransform::Of(status->GetGameObject()), {0, 1}, {0, 1}, {14, -8});

            auto* view = root.AddComponent<NativeAdsUnitTest>();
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
