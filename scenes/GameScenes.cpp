#include "scenes/GameScenes.h"

#include "engine/core/GameObject.h"

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene("Loading", [](engine::Scene&) { engine::GameObject::Create("Loading"); });
    scenes.RegisterScene("Lobby", [](engine::Scene&) { engine::GameObject::Create("Lobby"); });
}
