/*
 * Supplies the normal label's part of the shared flight: the number and its colour by damage type,
 * a random drift, and the return to the normal list.
 */
#include "gameplay/FightHud/UiTextDamage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "gameplay/FightHud/UiDamageVeiw.h"

std::string UiTextDamage::DamageText(float damage) {
    // Out-of-range and NaN damage would make the conversion undefined.
    const double whole = std::isnan(damage) ? 0.0 : std::clamp<double>(damage, -INT_MAX, INT_MAX);
    // The cast drops the fraction and the sign is turned, so 12.7 reads "-12" and 0.6 reads "0".
    // Bounding at -INT_MAX rather than INT_MIN keeps the negation from overflowing.
    return std::to_string(-static_cast<int>(whole));
}

engine::Color UiTextDamage::ToColor(engine::Rgba8 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

void UiTextDamage::StartAction(float damage, TypeDamage typeDamage, engine::Vector2 pos,
                               UiDamageVeiw* uiDamageVeiw, engine::Canvas* canvasRoot) {
    if (engine::Text* text = textDamage.Get()) {
        // Other damage types leave the label's colour as it is.
        if (typeDamage == TypeDamage::Rod)
            text->color = ToColor(colorRope);
        else if (typeDamage == TypeDamage::Skill)
            text->color = ToColor(colorSkill);
        text->text = DamageText(damage);
    }
    Launch("UiTextDamage", pos, uiDamageVeiw, canvasRoot);
}

engine::Vector2 UiTextDamage::DrawMove() {
    // The drift may go left or right, but always upwards.
    const int a = engine::Random::Global().Range(-40, 40);
    const int b = engine::Random::Global().Range(10, 40);
    return {float(a), float(b)};
}

void UiTextDamage::ReturnTo(UiDamageVeiw& view) {
    view.ReturnTextDamage(this);
}
