#include "gameplay/FightHud/UiTextCriticalDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/FightHud/UiDamageVeiw.h"
#include "gameplay/FightHud/UiTextDamage.h"

void UiTextCriticalDamage::FollowWorldObject(engine::RectTransform* ui, engine::Vector2 target,
                                             engine::Canvas* canvas, engine::Camera* cam) {
    UiTextDamage::FollowWorldObject(ui, target, canvas, cam);
}

void UiTextCriticalDamage::StartAction(float damage, engine::Vector2 pos, UiDamageVeiw* uiDamageVeiw,
                                       engine::Canvas* canvasRoot) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) engine::Log::Error("UiTextCriticalDamage: no main camera to place the damage over the fish");
    FollowWorldObject(rect.Get(), pos, canvasRoot, camera);
    damageVeiw = uiDamageVeiw;
    if (engine::Text* text = textDamage.Get()) text->text = UiTextDamage::DamageText(damage);
    SetAlpha(0);
    GetGameObject()->SetActive(true);
    if (!IsActiveAndEnabled()) {
        OnDoneAction();
        return;
    }
    inAction_ = true;
    engine::StartRoutine(this, [this] { return WaitAction(); });
}

engine::Task<> UiTextCriticalDamage::WaitAction() {
    engine::Ref<UiTextCriticalDamage> self(this);
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    auto getAlpha = [group] { return group ? group->alpha : 0.0f; };
    auto setAlpha = [group](float alpha) {
        if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
    };
    engine::Tweens::To(getAlpha, setAlpha, 1.0f, TIME_FADE)
        .SetTarget(this)
        .OnComplete([self, getAlpha, setAlpha] {
            if (UiTextCriticalDamage* label = self.Get())
                engine::Tweens::To(getAlpha, setAlpha, 0.0f, TIME_FADE)
                    .SetDelay(DELAY_FADE_OUT)
                    .SetTarget(label);
        });

    if (engine::RectTransform* r = rect.Get()) {
        const int rise = engine::Random::Global().Range(40, 60);
        engine::Ref<engine::RectTransform> moved(r);
        const engine::Vector2 end = r->AnchoredPosition() + engine::Vector2{0, float(rise)};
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

void UiTextCriticalDamage::OnDoneAction() {
    inAction_ = false;
    engine::Tweens::KillAll(this);
    if (UiDamageVeiw* view = damageVeiw.Get()) view->ReturnTextCriticalDamage(this);
    GetGameObject()->SetActive(false);
}

void UiTextCriticalDamage::OnDisable() {
    if (!inAction_) return;
    if (IsDestroying() || GetGameObject()->IsDestroying()) {
        inAction_ = false;
        return;
    }
    OnDoneAction();
}

void UiTextCriticalDamage::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}
