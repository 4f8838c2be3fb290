/*
 * Supplies the critical label's part of the shared flight: it writes the number as UiTextDamage
 * formats it, rises straight up, and returns to the critical list.
 */
#include "gameplay/FightHud/UiTextCriticalDamage.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "gameplay/FightHud/UiDamageVeiw.h"
#include "gameplay/FightHud/UiTextDamage.h"

void UiTextCriticalDamage::StartAction(float damage, engine::Vector2 pos, UiDamageVeiw* uiDamageVeiw,
                                       engine::Canvas* canvasRoot) {
    if (engine::Text* text = textDamage.Get()) text->text = UiTextDamage::DamageText(damage);
    Launch("UiTextCriticalDamage", pos, uiDamageVeiw, canvasRoot);
}

engine::Vector2 UiTextCriticalDamage::DrawMove() {
    // A whole number drawn from 40 to 60 for each flight, so successive hits stop at different
    // heights.
    const int rise = engine::Random::Global().Range(40, 60);
    return {0, float(rise)};
}

void UiTextCriticalDamage::ReturnTo(UiDamageVeiw& view) {
    view.ReturnTextCriticalDamage(this);
}
