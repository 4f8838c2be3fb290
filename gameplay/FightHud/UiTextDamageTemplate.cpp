/*
 * Supplies the look of rod and skill damage numbers to the shared DamageLabelTemplate: Look gives
 * the label's size, font and outline, and SetColors gives the two tints, white for rope and green
 * for skill.
 */
#include "gameplay/FightHud/UiTextDamage.h"

namespace {
constexpr engine::Rgba8 kColorRope{255, 255, 255, 255};
constexpr engine::Rgba8 kColorSkill{155, 228, 106, 255};  // green: it stands out on the water

DamageLabelLook Look() {
    return {.size = {320, 90},
            .fontSize = 64,
            .color = engine::Color::White(),
            .outline = {0.16f, 0.10f, 0.05f, 0.9f},
            .outlineDistance = 3};
}

void SetColors(UiTextDamage& view) {
    view.colorRope = kColorRope;
    view.colorSkill = kColorSkill;
}
}  // namespace

engine::TemplatePtr UiTextDamage::CreateTemplate() {
    return DamageLabelTemplate<UiTextDamage>("UiTextDamage", Look, SetColors);
}
