#pragma once
// A yes/no dialog with a message. It has no popup kind: nothing in the game opens it.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class ConfirmDialogUI : public UiCanvas {
public:
    // Design time.
    engine::Ref<engine::GameObject> root;  // the dialog's object
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    // State.
    engine::Action onYes;
    engine::Action onNo;

    // Shows the dialog with `message`, keeping both actions.
    void ShowMessage(const std::string& message, engine::Action yes, engine::Action no);
    void Yes();
    void No();
    // Hides the dialog and forgets both actions.
    void Hide();

    // The dialog on a wooden panel (ConfirmDialogUITemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
};
