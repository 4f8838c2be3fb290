#include "gameplay/FightHud/UiTextDamage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "gameplay/FightHud/UiDamageVeiw.h"

void UiTextDamage::FollowWorldObject(engine::RectTransform* ui, engine::Vector2 target,
                                     engine::Canvas* canvas, engine::Camera* cam) {
    if (!ui || !canvas) return;
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(cam, {target.x, target.y, 0});
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            engine::RectTransform::Of(canvas->GetGameObject()), screen, local))
        ui->SetAnchoredPosition(local);
}

std::string UiTextDamage::DamageText(float damage) {
    // Out-of-range and NaN damage would make the conversion undefined.
    const double whole = std::isnan(damage) ? 0.0 : std::clamp<double>(damage, -INT_MAX, INT_MAX);
    return std::to_string(-static_cast<int>(whole));
}

engine::Color UiTextDamage::ToColor(engine::Rgba8 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

void UiTextDamage::StartAction(float damage, TypeDamage typeDamage, engine::Vector2 pos,
                               UiDamageVeiw* uiDamageVeiw, engine::Canvas* canvasRoot) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) engine::Log::Error("UiTextDamage: no main camera to place the damage over the fish");
    FollowWorldObject(rect.Get(), pos, canvasRoot, camera);
    damageVeiw = uiDamageVeiw;
    if (engine::Text* text = textDamage.Get()) {
        if (typeDamage == TypeDamage::Rod)
            text->color = ToColor(colorRope);
        else if (typeDamage == TypeDamage::Skill)
            text->color = ToColor(colorSkill);
        text->text = DamageText(damage);
    }
    SetAlpha(0);
    GetGameObject()->SetActive(true);
    // Under a hidden panel the label cannot fly: it goes back at once.
    if (!IsActiveAndEnabled()) {
        OnDoneAction();
        return;
    }
    inAction_ = true;
    engine::StartRoutine(this, [this] { return WaitAction(); });
}

engine::Task<> UiTextDamage::WaitAction() {
    engine::Ref<UiTextDamage> self(this);
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    auto getAlpha = [group] { return group ? group->alpha : 0.0f; };
    auto setAlpha = [group](float alpha) {
        if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
    };
    engine::Tweens::To(getAlpha, setAlpha, 1.0f, TIME_FADE)
        .SetTarget(this)
        .OnComplete([self, getAlpha, setAlpha] {
            if (UiTextDamage* label = self.Get())
                engine::Tweens::To(getAlpha, setAlpha, 0.0f, TIME_FADE)
                    .SetDelay(DELAY_FADE_OUT)
                    .SetTarget(label);
        });

    if (engine::RectTransform* r = rect.Get()) {
        const int a = engine::Random::Global().Range(-40, 40);
        const int b = engine::Random::Global().Range(10, 40);
        engine::Ref<engine::RectTransform> moved(r);
        const engine::Vector2 end = r->AnchoredPosition() + engine::Vector2{float(a), float(b)};
        engine::Tweens::To([moved] { return moved ? moved->AnchoredPosition() : engine::Vector2{}; },
                           [moved](engine::Vector2 p) {
                               if (engine::RectTransform* target = moved.Get())
                                   target->SetAnchoredPosition(p);
                           },
                           end, TIME_MOVE)
            .SetTarget(this);
    }

    co_await engine::Delay(TIME_SHOW);
    if (!self) co_return;
    OnDoneAction();
}

void UiTextDamage::OnDoneAction() {
    inAction_ = false;
    engine::Tweens::KillAll(this);
    if (UiDamageVeiw* view = damageVeiw.Get()) view->ReturnTextDamage(this);
    GetGameObject()->SetActive(false);
}

void UiTextDamage::OnDisable() {
    if (!inAction_) return;
    // The routine stops with the label: hand the label back now.
    if (IsDestroying() || GetGameObject()->IsDestroying()) {
        inAction_ = false;
        return;
    }
    OnDoneAction();
}

void UiTextDamage::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}
