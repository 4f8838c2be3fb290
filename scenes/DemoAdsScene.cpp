/*
 * Builds the ad test screen from code: a canvas with backdrop and title, a panel of three buttons
 * handed to one controller, and a hidden slot handed to another. BuildAdTestCanvas also serves the
 * countdown scene, so a change to its backdrop or title shows in both.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/DevTools/AdsMrecController.h"
#include "monetisation/DevTools/TestAdsController.h"
#include "scenes/SceneBuilders.h"

namespace {
constexpr engine::Vector2 kPanelSize{840, 760};
constexpr engine::Vector2 kButtonSize{680, 150};
// The buttons sit at y 210, 0 and -210. At 150 high they leave gaps of 60, and the outer ones end
// 285 from the panel's centre, inside its half height of 380.
constexpr float kButtonStep = 210;
}  // namespace

// titleY is counted from the canvas centre, as anchor and pivot are both the middle: 600 in this
// scene, 480 in the countdown.
engine::Canvas* BuildAdTestCanvas(const char* name, float titleY) {
    using namespace engine;
    Canvas* canvas = UiBuilder::CreateCanvas(name, 0);
    Transform* parent = canvas->GetTransform();
    Image* backdrop = UiBuilder::CreateImage("Backdrop", parent, "dev/devtools_background");
    RectTransform::Of(backdrop->GetGameObject())->StretchToParent();

    Text* title = UiBuilder::CreateText("Title", parent, "Ad test", 88, Color::White(),
                                        TextAnchor::MiddleCenter, {900, 120});
    title->fontStyle = FontStyle::Bold;
    UiBuilder::Place(RectTransform::Of(title->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, titleY});
    return canvas;
}

// The ad test scene: three buttons that ask the ad facade for a banner, a triggered interstitial and a
// rewarded ad, and an empty medium-rectangle slot. Opened by the developer countdown only.
void BuildDemoAdsScene(engine::Scene&) {
    using namespace engine;
    Canvas* canvas = BuildAdTestCanvas("DemoAdsCanvas", 600);
    Transform* parent = canvas->GetTransform();

    Image* panel = UiBuilder::CreateImage("Panel", parent, "dev/devtools_panel", kPanelSize);
    UiBuilder::Place(RectTransform::Of(panel->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    Transform* buttons = panel->GetGameObject()->GetTransform();
    // The buttons are children of the panel, so y is measured from the panel's centre and they
    // move with it.
    auto button = [buttons](const char* name, const char* sprite, const char* label, float y) {
        Button* b = UiBuilder::CreateButton(name, buttons, sprite, label, kButtonSize, 60);
        UiBuilder::Place(RectTransform::Of(b->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y});
        return b;
    };
    auto* controller = canvas->GetGameObject()->AddComponent<TestAdsController>();
    controller->buttonBanner = button("ButtonBanner", "ui/button_blue", "Banner", kButtonStep);
    controller->buttonInter = button("ButtonInter", "ui/button_green", "Interstitial", 0);
    controller->buttonReward = button("ButtonReward", "ui/button_red", "Reward", -kButtonStep);

    RectTransform* slot = UiBuilder::CreateRect("AdsNative", parent, {900, 750});
    // Starts inactive, so the empty slot does not show. The controller below gets the object
    // itself and can reach it while it is off.
    slot->GetGameObject()->SetActive(false);
    GameObject::Create("AdsMrecController")->AddComponent<AdsMrecController>()->adsNative =
        slot->GetGameObject();
}
