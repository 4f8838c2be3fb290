#pragma once
// One floating number of a rod or skill hit: placed over a world point, tinted by the kind of hit, it fades
// in while it drifts aside and up, fades out, and after a second goes back to its panel's free list.
// A label switched off in flight (its panel hidden) goes back at once, so the pool never loses it.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/PixelBuffer.h"
#include "engine/task/Task.h"
#include "gameplay/Fish/TypeDamage.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

class UiDamageVeiw;

class UiTextDamage : public engine::Component {
public:
    static constexpr float TIME_FADE = 0.3f;
    static constexpr float DELAY_FADE_OUT = 0.2f;
    static constexpr float TIME_MOVE = 0.3f;
    static constexpr float TIME_SHOW = 1.0f;

    // Design time.
    engine::Ref<engine::Text> textDamage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<UiDamageVeiw> damageVeiw;  // where the label goes back
    engine::Rgba8 colorRope{255, 255, 255, 255};
    engine::Rgba8 colorSkill{255, 255, 255, 255};

    void StartAction(float damage, TypeDamage typeDamage, engine::Vector2 pos, UiDamageVeiw* uiDamageVeiw,
                     engine::Canvas* canvasRoot);
    engine::Task<> WaitAction();
    void OnDoneAction();

    bool IsInAction() const { return inAction_; }

    // Places `ui` over the world point `target` as `cam` sees it, in `canvas`'s rectangle.
    static void FollowWorldObject(engine::RectTransform* ui, engine::Vector2 target, engine::Canvas* canvas,
                                  engine::Camera* cam);
    // "-20" for a hit of 20.9: the damage truncated toward zero and negated.
    static std::string DamageText(float damage);
    static engine::Color ToColor(engine::Rgba8 color);

    // A bold white number with an outline (UiTextDamageTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void OnDisable() override;

private:
    void SetAlpha(float alpha);

    bool inAction_ = false;
};
