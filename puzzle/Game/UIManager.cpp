/*
 * Listens for EventEndGame from Start until destruction and answers it with a coroutine that
 * finishes at once.
 */
#include "puzzle/Game/UIManager.h"

#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/PuzzleEvents.h"

namespace {
using EndGameHandler = engine::Delegate<void(const EventEndGame&)>;
}

void UIManager::Start() {
    EventBus::AddListener<EventEndGame>(EndGameHandler::Bind(this, &UIManager::OnEndGame), 0);
    listening = true;
}

void UIManager::OnDestroy() {
    if (!listening) return;
    EventBus::RemoveListener<EventEndGame>(EndGameHandler::Bind(this, &UIManager::OnEndGame));
}

void UIManager::OnEndGame(const EventEndGame&) {
    // The handler returns void and cannot await, so the task is handed to Forget.
    engine::Forget(OnEndGameAsync());
}

engine::Task<> UIManager::OnEndGameAsync() {
    co_return;
}
