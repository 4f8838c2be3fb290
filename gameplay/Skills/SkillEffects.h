#pragma once
// The skill visuals of the fishing character, built apart from its skeleton (the particle and skeleton
// headers cannot share a source file): the seventeen skill effects, all hidden, and the thrown car with its
// holder and explosion, wired into the character's fishing side.
namespace engine {
class GameObject;
}

class CharFishing;

// Builds the effects under `model` (the character's mirrored model, in its units) and sets the fields of
// `fishing` that name them.
void AddSkillEffects(engine::GameObject& model, CharFishing& fishing);
