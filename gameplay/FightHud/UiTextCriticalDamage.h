#pragma once
// One floating number of a critical hit: placed over a world point, it fades in while it rises, fades out,
// and after a second goes back to its panel's free list. Its colour is the template's.
#include "engine/assets/Template.h"
#include "engine/core/Math.h"
#include "gameplay/FightHud/UiFloatingDamage.h"

class UiTextCriticalDamage : public UiFloatingDamage {
public:
    static constexpr float TIME_MOVE = 0.2f;

    void StartAction(float damage, engine::Vector2 pos, UiDamageVeiw* uiDamageVeiw,
                     engine::Canvas* canvasRoot);

    // A larger gold number with a dark outline (UiTextCriticalDamageTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    engine::Vector2 DrawMove() override;
    float MoveTime() const override { return TIME_MOVE; }
    void ReturnTo(UiDamageVeiw& view) override;
};
