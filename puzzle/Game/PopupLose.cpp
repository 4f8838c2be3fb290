/*
 * Connects the replay button to a handler that raises EventReplay and then hides the popup.
 */
#include "puzzle/Game/PopupLose.h"

#include "engine/ui/Button.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/PuzzleEvents.h"

void PopupLose::Start() {
    if (engine::Button* button = btnReplay.Get()) {
        button->onClick.AddListener(engine::Action::Bind(this, &PopupLose::OnClickBtnReplay));
        // Set only once a button was found and given the listener, so OnDestroy never tries to
        // remove one that was not added.
        listening = true;
    }
}

void PopupLose::OnDestroy() {
    if (!listening) return;
    if (engine::Button* button = btnReplay.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &PopupLose::OnClickBtnReplay));
}

void PopupLose::OnClickBtnReplay() {
    EventBus::Raise(EventReplay());
    Show(false);
}
