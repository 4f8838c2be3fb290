/*
 * Builds the particle objects of the skills from three presets. Effect creates a child object,
 * fills its particle system according to the Kind, tints it and leaves it inactive;
 * AddSkillEffects stores each result in the matching field of CharFishing, through which it is
 * reached later. Nothing is played here. Each call creates a new set and points the fields at it,
 * so one call per model is enough.
 */
#include "gameplay/Skills/SkillEffects.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "gameplay/Character/CharFishing.h"

namespace {

constexpr int kEffectOrder = 46;  // over the character and its bite splash
// One above the effects, so within the same sorting layer the car covers the particles, those of
// its own explosion included.
constexpr int kCarOrder = 47;

// Where the effects sit, in the model's units: on the body, at the feet, and out over the water.
constexpr engine::Vector3 kBody{0, 1.6f, 0};
constexpr engine::Vector3 kFeet{0, 0.2f, 0};
constexpr engine::Vector3 kWater{5.0f, -0.4f, 0};
constexpr engine::Vector3 kCarHolder{0.6f, 3.2f, 0};

// Chooses the motion, size and sprite of an effect. Colour and position are passed separately, so
// one kind serves several skills.
enum class Kind {
    Aura,       // a steady glow rising around the body
    Sparks,     // a steady spray of sparks
    Explosion,  // one burst
};

// Splits 0xRRGGBB into channels from 0 to 1, fully opaque: 0xFFD23F is 255, 210 and 63, which
// gives about 1, 0.82 and 0.25. Bits above the lowest 24 are ignored.
engine::Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1};
}

// `position` is local to `parent`: the skill effects count from the model, the car's explosion
// from the car's holder.
engine::Ref<engine::ParticleSystem> Effect(engine::GameObject& parent, const std::string& name, Kind kind,
                                           engine::Vector3 position, unsigned rgb) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.GetTransform());
    object->GetTransform()->SetLocalPosition(position);
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->startColor = Hex(rgb);
    effect->sortingOrder = kEffectOrder;
    // White with its alpha running from 1 to 0: a particle keeps its tint and fades out over its
    // life instead of vanishing at once.
    effect->colorOverLifetime = {{0, engine::Color::White()}, {1, engine::Color{1, 1, 1, 0}}};
    // The looping kinds emit at a steady rate, the explosion by a single burst. A new Kind needs
    // its own case here, or its effect is left with the component's defaults and no sprite
    // assigned.
    switch (kind) {
        case Kind::Aura:
            effect->looping = true;
            effect->duration = 1;
            // At 18 a second, each living 0.6 to 1 s, about 14 particles are alive at a time.
            effect->rateOverTime = 18;
            effect->startLifetime = {0.6f, 1.0f};
            effect->startSpeed = {0.8f, 1.6f};
            effect->startSize = {0.5f, 0.9f};
            effect->spreadAngle = 25;
            effect->shapeRadius = 0.8f;
            effect->sizeOverLifetime = {1, 0.3f};
            effect->sprite = engine::Sprites::Get("effects/skill_glow");
            break;
        case Kind::Sparks:
            effect->looping = true;
            effect->duration = 1;
            // The rate is higher than the aura's but the lives are shorter, so the count alive is
            // much the same: 30 a second at 0.3 to 0.6 s makes about 13 or 14.
            effect->rateOverTime = 30;
            effect->startLifetime = {0.3f, 0.6f};
            effect->startSpeed = {2.0f, 4.0f};
            effect->startSize = {0.2f, 0.4f};
            effect->spreadAngle = 70;
            effect->shapeRadius = 0.5f;
            effect->sizeOverLifetime = {1, 0.2f};
            effect->sprite = engine::Sprites::Get("effects/skill_spark");
            break;
        case Kind::Explosion:
            effect->looping = false;
            // Longer than the longest particle life of 0.7 s, so a burst fired at the start has
            // died out before the effect ends.
            effect->duration = 0.8f;
            effect->bursts = {{0, 40}};
            effect->startLifetime = {0.3f, 0.7f};
            effect->startSpeed = {2.5f, 6.0f};
            effect->startSize = {0.3f, 0.7f};
            effect->spreadAngle = 180;
            effect->shapeRadius = 0.3f;
            effect->sizeOverLifetime = {1, 0.2f};
            effect->sprite = engine::Sprites::Get("effects/skill_spark");
            break;
    }
    // Hidden only once it is fully set up; it stays out of sight until its object is activated.
    object->SetActive(false);
    return effect;
}

}  // namespace

void AddSkillEffects(engine::GameObject& model, CharFishing& fishing) {
    // One holder under the model carries all the skill effects, so they follow its movement and
    // mirroring, and a point such as kWater stays in front of the character whichever way it
    // faces.
    engine::GameObject* holder = engine::GameObject::Create("SkillEffects", model.GetTransform());
    engine::GameObject& h = *holder;
    // Each object bears the name of its field without the `particleSystem` prefix, so it can be
    // traced to its skill in the hierarchy. A skill with an aura, an effect or an explosion has a
    // separate system for each, which lets them be started at different moments.
    fishing.particleSystemChar_0_Skill_2 = Effect(h, "Char_0_Skill_2", Kind::Aura, kBody, 0xFFD23F);
    fishing.particleSystemChar_1_Skill_0 = Effect(h, "Char_1_Skill_0", Kind::Aura, kFeet, 0x4FC3F7);
    fishing.particleSystemChar_1_Skill_1 = Effect(h, "Char_1_Skill_1", Kind::Sparks, kBody, 0xFF7043);
    fishing.particleSystemChar_1_Skill_2 = Effect(h, "Char_1_Skill_2", Kind::Sparks, kWater, 0x80DEEA);
    fishing.particleSystemChar_2_Skill_0 = Effect(h, "Char_2_Skill_0", Kind::Aura, kBody, 0xAB47BC);
    fishing.particleSystemChar_2_Skill_1 = Effect(h, "Char_2_Skill_1", Kind::Sparks, kWater, 0xE040FB);
    fishing.particleSystemChar_2_Skill_2_aura = Effect(h, "Char_2_Skill_2_aura", Kind::Aura, kFeet, 0x7C4DFF);
    fishing.particleSystemChar_2_Skill_2_explosition =
        Effect(h, "Char_2_Skill_2_explosition", Kind::Explosion, kWater, 0xB388FF);
    fishing.particleSystemChar_2_Skill_2_effect =
        Effect(h, "Char_2_Skill_2_effect", Kind::Sparks, kWater, 0xEA80FC);
    fishing.particleSystemChar_3_Skill_0 = Effect(h, "Char_3_Skill_0", Kind::Sparks, kWater, 0x66BB6A);
    fishing.particleSystemChar_3_Skill_2_aura = Effect(h, "Char_3_Skill_2_aura", Kind::Aura, kFeet, 0x2E7D32);
    fishing.particleSystemChar_3_Skill_2_effect =
        Effect(h, "Char_3_Skill_2_effect", Kind::Sparks, kBody, 0xC6FF00);
    fishing.particleSystemChar_4_Skill_2 = Effect(h, "Char_4_Skill_2", Kind::Explosion, kWater, 0xFF5252);
    fishing.particleSystemChar_5_Skill_1_aura = Effect(h, "Char_5_Skill_1_aura", Kind::Aura, kFeet, 0xFFAB00);
    fishing.particleSystemChar_5_Skill_1_effect =
        Effect(h, "Char_5_Skill_1_effect", Kind::Sparks, kBody, 0xFFE57F);
    fishing.particleSystemChar_5_Skill_2_effect =
        Effect(h, "Char_5_Skill_2_effect", Kind::Aura, kBody, 0x40C4FF);
    fishing.particleSystemChar_5_Skill_2_explosion =
        Effect(h, "Char_5_Skill_2_explosion", Kind::Explosion, kWater, 0x00B0FF);

    // The thrown car: its holder above the character, the car hidden in it, and its explosion.
    engine::GameObject* parentCar = engine::GameObject::Create("ParentCar", model.GetTransform());
    parentCar->GetTransform()->SetLocalPosition(kCarHolder);
    engine::GameObject* car = engine::GameObject::Create("Car", parentCar->GetTransform());
    auto* carSprite = car->AddComponent<engine::SpriteRenderer>();
    carSprite->sprite = engine::Sprites::Get("effects/skill_car");
    carSprite->sortingOrder = kCarOrder;
    // Only the car is hidden; its holder stays active, since an inactive parent would also keep
    // the explosion from showing.
    car->SetActive(false);
    fishing.parentCar = parentCar->GetTransform();
    fishing.objCar = car;
    // Sits at the holder's origin, beside the car and not under it: moving the holder carries
    // both, and the blast can still be seen after the car is switched off.
    fishing.particleSystemExploCar = Effect(*parentCar, "ExploCar", Kind::Explosion, {}, 0xFF9100);
}
