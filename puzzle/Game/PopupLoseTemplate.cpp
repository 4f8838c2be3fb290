/*
 * Assembles the lose popup in code: first the frame, then the replay button inside its panel, then
 * the icon on the button. PopupLose goes on the root last, once the button it refers to exists.
 */
#include "puzzle/Game/PopupLoseTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PopupFrame.h"
#include "puzzle/Game/PopupLose.h"

namespace {
// The three sizes nest: a 150 by 150 icon in a 380 by 230 button in a 760 by 620 panel.
constexpr engine::Vector2 kPanelSize{760, 620};
constexpr engine::Vector2 kReplaySize{380, 230};
constexpr engine::Vector2 kIconSize{150, 150};

void BuildPopupLose(engine::GameObject& root) {
    // No title and no close button: replaying is the only way on.
    const PopupFrame frame = BuildPopupFrame(
        root, {.panelSize = kPanelSize, .dimColor = {0.05f, 0.05f, 0.2f, 0.55f}, .closeName = ""});
    engine::Button* replay =
        engine::UiBuilder::CreateButton("BtnReplay", frame.panel, "ui/button_green", "", kReplaySize);
    engine::Image* icon =
        engine::UiBuilder::CreateImage("Icon", replay->GetTransform(), "puzzle/icon_replay", kIconSize);
    // Keeps the icon out of hit testing, so taps reach the button under it.
    icon->raycastTarget = false;

    auto* popup = root.AddComponent<PopupLose>();
    popup->typeSort = TypeSort::Last;
    popup->typeUi = TypeUi::Popup;
    // PopupLose::Start attaches its click handler through this reference.
    popup->btnReplay = replay;
}
}  // namespace

engine::TemplatePtr CreatePopupLoseTemplate() {
    return std::make_shared<engine::Template>("PopupLose", BuildPopupLose, engine::Template::Root::Rect);
}
