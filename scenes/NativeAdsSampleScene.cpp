#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/Consent/UMPManager.h"
#include "monetisation/DevTools/NativeAdsUnitTest.h"
#include "monetisation/DevTools/SampleScene.h"
#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"
#include "monetisation/NativeAds/UINativeAds.h"
#include "monetisation/Sdk/SdkTestMode.h"
#include "scenes/SceneBuilders.h"

namespace {
constexpr engine::Vector2 kButtonSize{460, 140};
}

// The native-ad package's sample: a panel view of unit 0 and the test view, both hidden at first, and a
// button to show and to hide each. It brings its own native-ad manager, which gives way to the game's when
// that one runs already, and a consent check when the game's has not run.
void BuildNativeAdsSampleScene(engine::Scene&) {
    using namespace engine;
    GameObject::Create("TirvaneNativeAdsManager")->AddComponent<TirvaneNativeAdsManager>();
    // Ads are requested once consent has been asked, as the game's first scene does.
    if (!UMPManager::Instance())
        GameObject::Create("UMPManager")->AddComponent<UMPManager>()->isTest = SdkTestMode::Enabled();

    Canvas* canvas = UiBuilder::CreateCanvas("NativeAdsSampleCanvas", 0);
    Transform* parent = canvas->GetTransform();
    // Made before the views, so that it starts first and hides them before they ask for ads.
    auto* sample = canvas->GetGameObject()->AddComponent<SampleScene>();

    Image* backdrop = UiBuilder::CreateImage("Backdrop", parent, "dev/devtools_background");
    RectTransform::Of(backdrop->GetGameObject())->StretchToParent();
    Text* title = UiBuilder::CreateText("Title", parent, "Native ads sample", 72, Color::White(),
                                        TextAnchor::MiddleCenter, {900, 100});
    title->fontStyle = FontStyle::Bold;
    UiBuilder::Place(RectTransform::Of(title->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -60});

    auto* panel = UINativeAds::CreateTemplate()->Instantiate<UINativeAds>(parent);
    panel->idNative = 0;
    UiBuilder::Place(RectTransform::Of(panel->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -200});
    auto* testView = NativeAdsUnitTest::CreateTemplate()->Instantiate<NativeAdsUnitTest>(parent);
    UiBuilder::Place(RectTransform::Of(testView->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -680});
    sample->nativeAdsUnitN1 = panel;
    sample->nativeAdsUnitN2 = testView;

    auto button = [parent](const char* name, const char* sprite, const char* label, Vector2 position,
                           Action onClick) {
        Button* b = UiBuilder::CreateButton(name, parent, sprite, label, kButtonSize, 52);
        UiBuilder::Place(RectTransform::Of(b->GetGameObject()), {0.5f, 0}, {0.5f, 0}, position);
        b->onClick.AddListener(std::move(onClick));
    };
    button("ShowN1", "ui/button_green", "Show N1", {-245, 230}, Action::Bind(sample, &SampleScene::ShowN1));
    button("HideN1", "ui/button_red", "Hide N1", {245, 230}, Action::Bind(sample, &SampleScene::HideN1));
    button("ShowN2", "ui/button_green", "Show N2", {-245, 70}, Action::Bind(sample, &SampleScene::ShowN2));
    button("HideN2", "ui/button_red", "Hide N2", {245, 70}, Action::Bind(sample, &SampleScene::HideN2));
}
