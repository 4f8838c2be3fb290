#pragma once
// One floating number of a rod or skill hit: placed over a world point, tinted by the kind of hit, it fades
// in while it drifts aside and up, fades out, and after a second goes back to its panel's free list.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"
#include "gameplay/FightHud/UiFloatingDamage.h"
#include "gameplay/Fish/TypeDamage.h"

class UiTextDamage : public UiFloatingDamage {
public:
    static constexpr float TIME_MOVE = 0.3f;

    // Design time.
    engine::Rgba8 colorRope{255, 255, 255, 255};
    engine::Rgba8 colorSkill{255, 255, 255, 255};

    void StartAction(float damage, TypeDamage typeDamage, engine::Vector2 pos, UiDamageVeiw* uiDamageVeiw,
                     engine::Canvas* canvasRoot);

    // "-20" for a hit of 20.9: the damage truncated toward zero and negated.
    static std::string DamageText(float damage);
    static engine::Color ToColor(engine::Rgba8 color);

    // A bold white number with an outline (UiTextDamageTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    engine::Vector2 DrawMove() override;
    float MoveTime() const override { return TIME_MOVE; }
    void ReturnTo(UiDamageVeiw& view) override;
};
