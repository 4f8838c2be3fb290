/*
 * Ties the no-internet popup to the game's pause and to its check button, which runs whatever
 * action was injected last and does nothing when there is none.
 */
#include "ui/Reward/PopupNotConnected.h"

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "framework/Helpers/PauseReason.h"

void PopupNotConnected::Start() {
    UiCanvas::Start();
    if (engine::Button* check = btnCheck.Get())
        check->onClick.AddListener(engine::Action::Bind(this, &PopupNotConnected::OnClickBtnCheck));
}

void PopupNotConnected::OnDestroy() {
    // The action is bound anew to the same object and method as in Start, so the two Bind calls
    // must stay alike for the listener to be found.
    if (engine::Button* check = btnCheck.Get())
        check->onClick.RemoveListener(engine::Action::Bind(this, &PopupNotConnected::OnClickBtnCheck));
}

void PopupNotConnected::Init(engine::Action action, engine::Action _actionOnClose) {
    UiCanvas::Init(std::move(action), std::move(_actionOnClose));
}

void PopupNotConnected::InitActionCheck(engine::Action _actionCheck) {
    actionCheck = std::move(_actionCheck);
}

void PopupNotConnected::Show(bool _isShow) {
    UiCanvas::Show(_isShow);
    // The hold has a reason of its own and follows the flag, so every Show(true) needs a later
    // Show(false).
    engine::Time::HoldPause(PauseReason::NoInternet, _isShow);
}

void PopupNotConnected::OnClickBtnCheck() {
    // A copy: the check may hand this popup a new action while it runs.
    const engine::Action check = actionCheck;
    if (check) check();
}
