/*
 * Runs the popup's countdown as a routine started once from Start, then opens the button for
 * closing. References are looked up again after each wait, so an object that has gone is skipped.
 */
#include "monetisation/NativeAds/PopupNative.h"

#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace {
constexpr const char* kCountdownFormat = "NEXT ({0})";
constexpr const char* kButtonText = "NEXT";
constexpr const char* kTitle = "Brassfin";
constexpr int kCountdownFrom = 3;
constexpr float kStepSeconds = 1.0f;
}  // namespace

void PopupNative::Start() {
    engine::StartRoutine(this, [this]() -> engine::Task<> {
        if (engine::Button* button = buttonPlayGame.Get()) button->SetInteractable(false);
        co_await engine::Delay(kStepSeconds);
        // Each number is written before its wait: 3, 2 and 1 appear one, two and three seconds
        // after the start, and the loop ends at four.
        for (int n = kCountdownFrom; n >= 1; --n) {
            if (engine::Text* text = textButton.Get()) text->text = engine::Str::Format(kCountdownFormat, n);
            co_await engine::Delay(kStepSeconds);
        }
        if (engine::Text* text = textButton.Get()) text->text = kButtonText;
        if (engine::Text* title = textTitle.Get()) title->text = kTitle;
        if (EffectButton* effect = effectButton.Get()) effect->SetEnabled(true);
        if (engine::Button* button = buttonPlayGame.Get()) {
            button->SetInteractable(true);
            if (auto* image = button->GetGameObject()->GetComponent<engine::Image>())
                image->color = colorButton;
            // The close action is attached only now, so nothing can hide the popup through it
            // during the countdown.
            button->onClick.AddListener(engine::Action::Bind(this, &PopupNative::ButtonClose));
        }
    });
}

void PopupNative::ButtonClose() {
    GetGameObject()->SetActive(false);
}
