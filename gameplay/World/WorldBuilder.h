#pragma once
// Shorthands for building world objects from code (template builders): a child object placed under its
// parent, and a sprite on an object.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace WorldBuilder {

// A child of `parent` named `name`, at `position` in the parent's frame.
engine::GameObject* Child(const std::string& name, engine::GameObject& parent, engine::Vector3 position = {});

// A SpriteRenderer on `object` drawing `sprite` at `sortingOrder`.
engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& sprite, int sortingOrder);

}  // namespace WorldBuilder
