#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Scene/Loading.h"
#include "framework/Scene/TransitionManager.h"

namespace {

constexpr engine::Color kCurtainBlue{0.07f, 0.20f, 0.42f, 1};
constexpr engine::Color kCurtainEdge{0.75f, 0.48f, 0.25f, 1};  // a wooden rail along the inner edge
constexpr engine::Color kPanelShade{0.04f, 0.12f, 0.26f, 0.85f};
constexpr float kCurtainWidth = 2000;  // wider than half of any screen the canvas scaler gives
constexpr float kEdgeWidth = 24;
constexpr engine::Vector2 kPictureSize{560, 560};
constexpr float kPictureY = 480;  // above the title plate
// The spinner that turns while the next scene loads: under the map's title, and low on the closed curtains.
constexpr float kPanelSpinnerY = -300;
constexpr float kCurtainSpinnerY = 260;  // above the curtains' lower edge

engine::GameObject* AddSpinner(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position) {
    auto* spinner =
        Pendix::Framework::Loading::CreateTemplate()->Instantiate<Pendix::Framework::Loading>(parent);
    engine::UiBuilder::Place(engine::RectTransform::Of(spinner->GetGameObject()), anchor, {0.5f, 0.5f},
                             position);
    return spinner->GetGameObject();
}

// A full-height curtain whose inner edge (right for the left one) is at its local x, placed open.
engine::Image* CreateCurtain(const char* name, engine::Transform* parent, bool left) {
    using engine::Vector2;
    engine::Image* curtain = engine::UiBuilder::CreateImage(name, parent, nullptr, {kCurtainWidth, 0});
    curtain->color = kCurtainBlue;
    engine::RectTransform* rect = engine::RectTransform::Of(curtain->GetGameObject());
    rect->SetAnchors({0.5f, 0}, {0.5f, 1});
    rect->SetPivot({left ? 1.0f : 0.0f, 0.5f});
    rect->SetSizeDelta({kCurtainWidth, 0});
    rect->SetAnchoredPosition({left ? -TransitionManager::kOpenX : TransitionManager::kOpenX, 0});

    engine::Image* edge =
        engine::UiBuilder::CreateImage("Edge", curtain->GetTransform(), nullptr, {kEdgeWidth, 0});
    edge->color = kCurtainEdge;
    edge->raycastTarget = false;
    engine::RectTransform* edgeRect = engine::RectTransform::Of(edge->GetGameObject());
    const float side = left ? 1.0f : 0.0f;
    edgeRect->SetAnchors({side, 0}, {side, 1});
    edgeRect->SetPivot({side, 0.5f});
    edgeRect->SetSizeDelta({kEdgeWidth, 0});
    edgeRect->SetAnchoredPosition({0, 0});
    return curtain;
}

}  // namespace

engine::TemplatePtr TransitionManager::CreateTemplate() {
    return std::make_shared<engine::Template>("TransitionManager", [](engine::GameObject& root) {
        auto* manager = root.AddComponent<TransitionManager>();
        engine::Canvas* canvas =
            engine::UiBuilder::CreateCanvas("TransitionCanvas", kSortingOrder, 0.5f, root.GetTransform());
        engine::Transform* screen = canvas->GetTransform();

        // The map-title panel first, so the curtains draw over it.
        engine::RectTransform* panel = engine::UiBuilder::CreateRect("MapTitle", screen);
        panel->StretchToParent();
        auto* group = panel->GetGameObject()->AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        engine::Image* shade = engine::UiBuilder::CreateImage("Background", panel, nullptr, {0, 0});
        shade->color = kPanelShade;
        engine::RectTransform::Of(shade->GetGameObject())->StretchToParent();
        // The map's own picture over its title.
        engine::Image* picture = engine::UiBuilder::CreateImage("MapPicture", panel, nullptr, kPictureSize);
        picture->raycastTarget = false;
        engine::RectTransform::Of(picture->GetGameObject())->SetAnchoredPosition({0, kPictureY});
        engine::Image* plate = engine::UiBuilder::CreateImage("Plate", panel, "ui/panel_wood", {900, 300});
        plate->raycastTarget = false;
        engine::Text* title = engine::UiBuilder::CreateText("TextTitleMap", plate->GetTransform(), "", 96,
                                                            engine::Color{0.23f, 0.14f, 0.07f, 1},
                                                            engine::TextAnchor::MiddleCenter, {820, 220});
        title->fontStyle = engine::FontStyle::Bold;
        title->resizeTextForBestFit = true;
        title->resizeTextMinSize = 40;
        title->resizeTextMaxSize = 96;
        AddSpinner(panel, {0.5f, 0.5f}, {0, kPanelSpinnerY});
        panel->GetGameObject()->SetActive(false);

        manager->ImageLeft = CreateCurtain("ImageLeft", screen, true);
        manager->ImageRight = CreateCurtain("ImageRight", screen, false);
        // On the right curtain's inner edge, which is the screen's middle when the curtains are closed; the
        // right curtain draws last, so the spinner shows whole over the left one.
        AddSpinner(manager->ImageRight->GetTransform(), {0, 0}, {0, kCurtainSpinnerY});
        manager->textTitleMap = title;
        manager->imageMap = picture;
        manager->CanvasGroupMap = group;
    });
}
