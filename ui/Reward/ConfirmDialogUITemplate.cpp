/*
 * Builds the confirm dialog's template: a framed panel with a message label and two buttons side
 * by side, all handed to the component that shows the message and runs the answers.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/Reward/ConfirmDialogUI.h"
#include "ui/Reward/RewardPopupParts.h"

engine::TemplatePtr ConfirmDialogUI::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "ConfirmDialog",
        [](GameObject& root) {
            const PopupFrame frame = BuildPopupFrame(root, RewardPopupParts::FrameLook({820, 640}, ""));
            // The label gets no localization term, unlike the two buttons, because ShowMessage
            // writes its text at every opening.
            Text* message = RewardPopupParts::CreateLabel(
                "MessageText", frame.panel, 50, Palette::Get("text_dark"), {660, 260}, {0.5f, 0.5f}, {0, 80});

            Button* yes =
                UiBuilder::CreateButton("BtnYes", frame.panel, "ui/button_green", " ", {300, 140}, 50);
            // The buttons mirror each other about the panel's middle. With centres at -170 and 170
            // and a width of 300 they leave a gap of 40, and their outer edges at 320 stay inside
            // the panel's half width of 410.
            UiBuilder::Place(RectTransform::Of(yes->GetGameObject()), {0.5f, 0}, {0.5f, 0.5f}, {-170, 130});
            if (Text* label = yes->GetComponentInChildren<Text>())
                RewardPopupParts::Localized(label, "Confirm/Yes");
            Button* no = UiBuilder::CreateButton("BtnNo", frame.panel, "ui/button_red", " ", {300, 140}, 50);
            UiBuilder::Place(RectTransform::Of(no->GetGameObject()), {0.5f, 0}, {0.5f, 0.5f}, {170, 130});
            if (Text* label = no->GetComponentInChildren<Text>())
                RewardPopupParts::Localized(label, "Confirm/No");

            // Set before the dialog wakes, which wires its buttons.
            auto* dialog = root.AddComponent<ConfirmDialogUI>();
            // The component switches this object on and off, so hiding the dialog hides the frame
            // and everything on it.
            dialog->root = &root;
            dialog->messageText = message;
            dialog->yesButton = yes;
            dialog->noButton = no;
            FinishPopupFrame(*dialog, root, frame);
        },
        Template::Root::Rect);
}
