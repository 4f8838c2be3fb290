/*
 * Listens for EventEndGame from Start until destruction and shows the lose popup in response.
 */
#include "puzzle/Game/PopupLoseOpener.h"

#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/PuzzleEvents.h"
#include "puzzle/Game/PopupLose.h"

namespace {
using EndGameHandler = engine::Delegate<void(const EventEndGame&)>;
}

void PopupLoseOpener::Start() {
    EventBus::AddListener<EventEndGame>(EndGameHandler::Bind(this, &PopupLoseOpener::OnEndGame), 0);
    listening = true;
}

void PopupLoseOpener::OnDestroy() {
    // Start may never have run, in which case there is no listener to remove.
    if (!listening) return;
    EventBus::RemoveListener<EventEndGame>(EndGameHandler::Bind(this, &PopupLoseOpener::OnEndGame));
}

void PopupLoseOpener::OnEndGame(const EventEndGame&) {
    // Without a popup the event is ignored.
    if (PopupLose* popup = popupLose.Get()) popup->Show(true);
}
