/*
 * Turns the player's contact with the trigger into an offer to leave. Entering shows the bubble
 * and raises an event that carries a callback; exiting hides the bubble and raises the event again
 * without one. Interact runs only through that callback, when a receiver of the event invokes it.
 */
#include "gameplay/World/DialogObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Services/ServiceLocator.h"

namespace {
// Other colliders also enter the trigger, so both handlers filter by tag; a null collider or
// object counts as no player.
bool IsPlayer(engine::Collider2D* other) {
    return other && other->GetGameObject() && other->GetGameObject()->GetTag() == "Player";
}
}  // namespace

void DialogObject::Start() {
    ShowBubble(false);
    sceneSerive = ServiceLocator::TryGet<ISceneService>();
    if (!sceneSerive)
        engine::Log::Error("DialogObject: no scene service; the way back to the lobby is closed");
}

void DialogObject::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    ShowBubble(true);
    // The receiver may hold the callback longer than this object lives; the reference is then
    // empty and the call does nothing.
    engine::Ref<DialogObject> self(this);
    EventBus::Raise(GameEvent::OnShowInteractedButton(true, engine::Action([self] {
                                                          if (DialogObject* dialog = self.Get())
                                                              dialog->Interact();
                                                      })));
}

void DialogObject::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    ShowBubble(false);
    EventBus::Raise(GameEvent::OnShowInteractedButton(false, nullptr));
}

void DialogObject::Interact() {
    // Gives a service registered after Start a second chance.
    if (!sceneSerive) sceneSerive = ServiceLocator::TryGet<ISceneService>();
    if (!sceneSerive) {
        engine::Log::Error("DialogObject: no scene service to load the lobby");
        return;
    }
    // The load is started and not awaited.
    engine::Forget(sceneSerive->LoadSceneAsync(TypeScene::Lobby, TypeLoading::InGameToLobby, false));
}

void DialogObject::ShowBubble(bool show) {
    if (engine::GameObject* bubble = bubbleDialog.Get()) bubble->SetActive(show);
}
