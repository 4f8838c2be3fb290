#pragma once
// One floating number of a critical hit: placed over a world point, it fades in while it rises, fades out,
// and after a second goes back to its panel's free list. Its colour is the template's. A label switched
// off in flight goes back at once.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

class UiDamageVeiw;

class UiTextCriticalDamage : public engine::Component {
public:
    static constexpr float TIME_FADE = 0.3f;
    static constexpr float DELAY_FADE_OUT = 0.2f;
    static constexpr float TIME_MOVE = 0.2f;
    static constexpr float TIME_SHOW = 1.0f;

    // Design time.
    engine::Ref<engine::Text> textDamage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<UiDamageVeiw> damageVeiw;

    void StartAction(float damage, engine::Vector2 pos, UiDamageVeiw* uiDamageVeiw,
                     engine::Canvas* canvasRoot);
    engine::Task<> WaitAction();
    void OnDoneAction();

    bool IsInAction() const { return inAction_; }

    static void FollowWorldObject(engine::RectTransform* ui, engine::Vector2 target, engine::Canvas* canvas,
                                  engine::Camera* cam);

    // A larger gold number with a dark outline (UiTextCriticalDamageTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void OnDisable() override;

private:
    void SetAlpha(float alpha);

    bool inAction_ = false;
};
