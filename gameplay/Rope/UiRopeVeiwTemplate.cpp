/*
 * Builds the length panel as a template with a rect root: a background, the length text near the
 * top and a framed bar near the bottom. The text and the fill image are handed to the UiRopeVeiw
 * component, whose UpdateVeiw writes to both.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/Rope/UiRopeVeiw.h"

namespace {
constexpr engine::Vector2 kPanelSize{440, 150};
constexpr engine::Vector2 kBarSize{380, 40};
constexpr int kFontSize = 52;
}  // namespace

engine::TemplatePtr UiRopeVeiw::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UiRopeVeiw",
        [](GameObject& root) {
            auto* rect = RectTransform::Of(&root);
            rect->SetSizeDelta(kPanelSize);

            Image* background = UiBuilder::CreateImage("Background", root.GetTransform(), "ui/hud_panel");
            // The panel only displays, so its images are taken out of hit testing and do not catch
            // touches meant for the game.
            background->raycastTarget = false;
            RectTransform::Of(background->GetGameObject())->StretchToParent();

            Text* length = UiBuilder::CreateText("TextLength", root.GetTransform(), "0m", kFontSize,
                                                 Color::White(), TextAnchor::MiddleCenter, {380, 70});
            length->fontStyle = FontStyle::Bold;
            UiBuilder::Place(RectTransform::Of(length->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -12});

            Image* frame = UiBuilder::CreateImage("BarFrame", root.GetTransform(), "ui/bar_frame", kBarSize);
            frame->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(frame->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 20});
            // A child of the frame, so it moves with it. At 370 x 30 inside 380 x 40 it leaves the
            // frame's edge visible.
            Image* fill = UiBuilder::CreateImage("BarFill", frame->GetTransform(), "ui/bar_fill",
                                                 {kBarSize.x - 10, kBarSize.y - 10});
            fill->raycastTarget = false;
            // UpdateVeiw shows the length as a fill amount from the left: 12.5 of a 50 line fills
            // a quarter. The image keeps its size.
            fill->type = Image::Type::Filled;
            fill->fillMethod = Image::FillMethod::Horizontal;
            fill->fillOrigin = Image::Left;
            // Empty, to agree with the initial "0m" until the first report arrives.
            fill->SetFillAmount(0);

            auto* view = root.AddComponent<UiRopeVeiw>();
            view->textLength = length;
            view->imgFillBar = fill;
        },
        Template::Root::Rect);
}
