/*
 * Creates child objects and gives them sprites, returning pointers so that the caller can go on
 * setting up what was made.
 */
#include "gameplay/World/WorldBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace WorldBuilder {

engine::GameObject* Child(const std::string& name, engine::GameObject& parent, engine::Vector3 position) {
    // The parent is given at creation, so the position written next is relative to it.
    engine::GameObject* object = engine::GameObject::Create(name, parent.GetTransform());
    object->GetTransform()->SetLocalPosition(position);
    return object;
}

engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& sprite, int sortingOrder) {
    // Asks for a new renderer without looking for one already on the object.
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Get(sprite);
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

}  // namespace WorldBuilder
