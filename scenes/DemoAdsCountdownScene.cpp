#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/DevTools/Capture.h"
#include "monetisation/DevTools/MoveScene.h"
#include "scenes/SceneBuilders.h"

// The developer's way into the ad test scene: a countdown of the seconds left before "DemoAds" opens,
// and the screenshot key, which stays for the scenes that follow. The game's flow never loads it.
void BuildDemoAdsCountdownScene(engine::Scene&) {
    using namespace engine;
    Canvas* canvas = BuildAdTestCanvas("DemoAdsCountdownCanvas", 480);
    Transform* parent = canvas->GetTransform();
    Text* caption = UiBuilder::CreateText("Caption", parent, "Opening DemoAds in", 48,
                                          Palette::Get("blue_light"), TextAnchor::MiddleCenter, {900, 80});
    UiBuilder::Place(RectTransform::Of(caption->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 360});

    Image* ring = UiBuilder::CreateImage("Ring", parent, "dev/countdown_ring");
    UiBuilder::Place(RectTransform::Of(ring->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});

    auto* countdown = canvas->GetGameObject()->AddComponent<MoveScene>();
    Text* seconds = UiBuilder::CreateText("TextTime", ring->GetGameObject()->GetTransform(),
                                          std::to_string(countdown->valTime), 220, Palette::Get("gold"),
                                          TextAnchor::MiddleCenter, {400, 280});
    seconds->fontStyle = FontStyle::Bold;
    countdown->textTime = seconds;

    GameObject::Create("Capture")->AddComponent<Capture>();
}
