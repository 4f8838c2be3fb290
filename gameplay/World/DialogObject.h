#pragma once
// Something to talk to: while the avatar stands in its trigger it shows a speech bubble and offers the HUD
// an interaction that takes the player back to the lobby.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/IContactHandler2D.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}  // namespace engine

class ISceneService;

class DialogObject : public engine::Component, public engine::IContactHandler2D {
public:
    // Design time.
    engine::Ref<engine::GameObject> bubbleDialog;
    engine::UiEvent<> onInteract;  // nothing invokes it

    ISceneService* sceneSerive = nullptr;  // fetched when it starts

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Start() override;

private:
    void ShowBubble(bool show);
    void Interact();
};
