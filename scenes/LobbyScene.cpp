#include "engine/core/GameObject.h"
#include "scenes/SceneBuilders.h"

void BuildLobbyScene(engine::Scene&) {
    engine::GameObject::Create("Lobby");
}
