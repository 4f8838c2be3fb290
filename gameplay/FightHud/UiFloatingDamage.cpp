/*
 * Runs the flight shared by both kinds of damage number. Launch places the label, makes it visible
 * to the engine and starts WaitAction, which sets off the fades and the move and then waits out
 * the second. OnDoneAction ends a flight by every route: after the wait, at once under a hidden
 * panel, or from OnDisable when the label is switched off midway. The inAction_ flag is what keeps
 * one flight from being ended twice.
 */
#include "gameplay/FightHud/UiFloatingDamage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/TextAnchor.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/FightHud/UiDamageVeiw.h"

DamageLabelParts BuildDamageLabel(engine::GameObject& root, const DamageLabelLook& look) {
    using namespace engine;
    DamageLabelParts parts;
    parts.rect = RectTransform::Of(&root);
    parts.rect->SetSizeDelta(look.size);
    parts.group = root.AddComponent<CanvasGroup>();
    parts.group->alpha = 0;
    parts.group->interactable = false;
    // The numbers float over the whole screen, so they must not take touches meant for what lies
    // below.
    parts.group->blocksRaycasts = false;

    parts.label = UiBuilder::CreateText("Text", root.GetTransform(), "", look.fontSize, look.color,
                                        TextAnchor::MiddleCenter, look.size);
    parts.label->fontStyle = FontStyle::Bold;
    // A number wider than the box runs past its sides instead of wrapping.
    parts.label->horizontalOverflow = HorizontalWrapMode::Overflow;
    auto* outline = parts.label->GetGameObject()->AddComponent<Outline>();
    outline->effectColor = look.outline;
    outline->effectDistance = {look.outlineDistance, -look.outlineDistance};
    return parts;
}

void UiFloatingDamage::Wire(const DamageLabelParts& parts) {
    textDamage = parts.label;
    canvasGroup = parts.group;
    rect = parts.rect;
}

void UiFloatingDamage::FollowWorldObject(engine::RectTransform* ui, engine::Vector2 target,
                                         engine::Canvas* canvas, engine::Camera* cam) {
    if (!ui || !canvas) return;
    // The point goes from world to screen, then from screen to the canvas rectangle; if the second
    // step fails, `ui` keeps its old position.
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(cam, {target.x, target.y, 0});
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            engine::RectTransform::Of(canvas->GetGameObject()), screen, local))
        ui->SetAnchoredPosition(local);
}

void UiFloatingDamage::Launch(const char* kind, engine::Vector2 pos, UiDamageVeiw* uiDamageVeiw,
                              engine::Canvas* canvasRoot) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) engine::Log::Error(std::string(kind) + ": no main camera to place the damage over the fish");
    // Placed before the routine starts, because WaitAction reads this position as the start of the
    // move.
    FollowWorldObject(rect.Get(), pos, canvasRoot, camera);
    damageVeiw = uiDamageVeiw;
    // A flight cut short can leave the label half faded; it is cleared before the label is
    // switched on.
    SetAlpha(0);
    GetGameObject()->SetActive(true);
    // Under a hidden panel the label cannot fly: it goes back at once.
    if (!IsActiveAndEnabled()) {
        OnDoneAction();
        return;
    }
    // Set only once a flight is certain; from here on, OnDisable hands the label back.
    inAction_ = true;
    engine::StartRoutine(this, [this] { return WaitAction(); });
}

engine::Task<> UiFloatingDamage::WaitAction() {
    engine::Ref<UiFloatingDamage> self(this);
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    auto getAlpha = [group] { return group ? group->alpha : 0.0f; };
    auto setAlpha = [group](float alpha) {
        if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
    };
    // The fade in runs from 0 to 0.3 s, the fade out from 0.5 to 0.8 s, which leaves the label
    // invisible for the last 0.2 s of TIME_SHOW.
    engine::Tweens::To(getAlpha, setAlpha, 1.0f, TIME_FADE)
        .SetTarget(this)
        .OnComplete([self, getAlpha, setAlpha] {
            if (UiFloatingDamage* label = self.Get())
                engine::Tweens::To(getAlpha, setAlpha, 0.0f, TIME_FADE)
                    .SetDelay(DELAY_FADE_OUT)
                    .SetTarget(label);
        });

    if (engine::RectTransform* r = rect.Get()) {
        engine::Ref<engine::RectTransform> moved(r);
        // The end point is drawn once per flight, relative to where Launch put the label.
        const engine::Vector2 end = r->AnchoredPosition() + DrawMove();
        engine::Tweens::To([moved] { return moved ? moved->AnchoredPosition() : engine::Vector2{}; },
                           [moved](engine::Vector2 p) {
                               if (engine::RectTransform* target = moved.Get())
                                   target->SetAnchoredPosition(p);
                           },
                           end, MoveTime())
            .SetTarget(this);
    }

    co_await engine::Delay(TIME_SHOW);
    // The label may have been destroyed during the wait, so the reference is checked before any
    // member is used.
    if (!self) co_return;
    OnDoneAction();
}

void UiFloatingDamage::OnDoneAction() {
    // Cleared first: SetActive(false) below brings on OnDisable, which would otherwise end the
    // flight a second time.
    inAction_ = false;
    // Stops the fades and the move, which all have this label as target, so none of them runs on
    // into the next flight.
    engine::Tweens::KillAll(this);
    // If the panel is gone the label has no list to return to and is just switched off.
    if (UiDamageVeiw* view = damageVeiw.Get()) ReturnTo(*view);
    GetGameObject()->SetActive(false);
}

void UiFloatingDamage::OnDisable() {
    if (!inAction_) return;
    // The routine stops with the label: hand the label back now.
    if (IsDestroying() || GetGameObject()->IsDestroying()) {
        inAction_ = false;
        return;
    }
    OnDoneAction();
}

void UiFloatingDamage::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}
