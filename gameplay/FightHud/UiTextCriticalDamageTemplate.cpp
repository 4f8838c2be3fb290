/*
 * Defines the critical label's look, taking its gold from the palette, and passes it to the shared
 * template builder, which does the rest.
 */
#include "engine/render/Palette.h"
#include "gameplay/FightHud/UiTextCriticalDamage.h"

namespace {
DamageLabelLook Look() {
    return {.size = {420, 120},
            .fontSize = 88,
            .color = engine::Palette::Get("gold"),
            .outline = {0.45f, 0.12f, 0.05f, 0.95f},
            .outlineDistance = 4};
}
}  // namespace

engine::TemplatePtr UiTextCriticalDamage::CreateTemplate() {
    return DamageLabelTemplate<UiTextCriticalDamage>("UiTextCriticalDamage", Look);
}
