#include "framework/Toast/ToastView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/task/Awaitables.h"
#include "engine/time/Time.h"

void ToastView::Setup(const std::string& message) {
    if (engine::Text* label = text.Get()) label->text = message;
}

void ToastView::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

engine::Task<> ToastView::Play(float duration) {
    // The frame keeps `this` as a raw pointer: after each wait, go on only while the view lives.
    engine::Ref<ToastView> self(this);
    GetTransform()->SetAsLastSibling();
    co_await Fade(0, 1, FADE_TIME);
    if (!self) co_return;
    // Whole milliseconds, the fraction dropped (NaN and negative durations wait nothing).
    float milliseconds = duration > 0 ? std::floor(duration * 1000.0f) : 0.0f;
    co_await engine::Delay(milliseconds / 1000.0f);
    if (!self) co_return;
    co_await Fade(1, 0, FADE_TIME);
}

engine::Task<> ToastView::Fade(float from, float to, float time) {
    engine::Ref<ToastView> self(this);
    SetAlpha(from);
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += engine::Time::DeltaTime();
        SetAlpha(from + engine::Clamp(elapsed / time, 0, 1) * (to - from));
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    SetAlpha(to);
}
