#pragma once
// One toast label. Its CanvasGroup's alpha fades the whole toast; the fades and the wait run on the game's
// scaled clock, so a toast stands still while the time scale is 0. A view destroyed during Play ends it when
// the current wait is over, without being touched again.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class ToastView : public engine::Component {
public:
    static constexpr float FADE_TIME = 0.15f;

    // Design time.
    engine::Ref<engine::Text> text;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Setup(const std::string& message);
    // Brings the view to the front, fades in, waits `duration` (whole milliseconds) and fades out.
    engine::Task<> Play(float duration);
    // Alpha from `from` to `to` over `time` seconds of scaled time, one step a frame, ending exactly at `to`.
    engine::Task<> Fade(float from, float to, float time);

    // A rounded dark label with white text, for the 1080 x 1920 reference (ToastViewTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

private:
    void SetAlpha(float alpha);
};
