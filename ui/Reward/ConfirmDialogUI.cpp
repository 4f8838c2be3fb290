/*
 * Runs one yes/no question at a time: ShowMessage puts up the text and stores an action for each
 * answer, and the button wired in Awake runs its action and then hides the dialog.
 */
#include "ui/Reward/ConfirmDialogUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ConfirmDialogUI::Awake() {
    if (engine::Button* yes = yesButton.Get())
        yes->onClick.AddListener(engine::Action::Bind(this, &ConfirmDialogUI::Yes));
    if (engine::Button* no = noButton.Get())
        no->onClick.AddListener(engine::Action::Bind(this, &ConfirmDialogUI::No));
}

void ConfirmDialogUI::ShowMessage(const std::string& message, engine::Action yes, engine::Action no) {
    if (engine::GameObject* dialog = root.Get()) dialog->SetActive(true);
    if (engine::Text* text = messageText.Get()) text->text = message;
    onYes = std::move(yes);
    onNo = std::move(no);
}

void ConfirmDialogUI::Yes() {
    // A copy: the action may show a new message, which replaces the stored actions while it runs.
    const engine::Action action = onYes;
    if (action) action();
    Hide();
}

void ConfirmDialogUI::No() {
    const engine::Action action = onNo;
    if (action) action();
    Hide();
}

void ConfirmDialogUI::Hide() {
    if (engine::GameObject* dialog = root.Get()) dialog->SetActive(false);
    // Clearing the actions drops whatever they captured. A Yes or No that comes without a new
    // message then finds an empty action and only hides the dialog again.
    onYes = nullptr;
    onNo = nullptr;
}
