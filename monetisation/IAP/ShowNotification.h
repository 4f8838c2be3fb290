#pragma once
// The notice of a purchase, a restore or a missing ad: a short message over everything that fades in,
// stays 3 s and fades out on real time, then hides itself. A new message replaces the one shown and
// starts the fade again. The English text is written first; the term's translation replaces it where
// the term exists.
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Localize;
class Text;
}  // namespace engine

class ShowNotification : public UiCanvas {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHoldSeconds = 3;
    static constexpr int kSortingOrder = 32767;
    static constexpr const char* kSortingLayer = "Camera";

    // Design time.
    engine::Ref<engine::Text> text_content;
    engine::Ref<engine::Localize> localizeComponent;  // the label's binding to its term
    engine::Ref<engine::Canvas> canvas;               // its own canvas, drawn above the rest

    // State.
    engine::Ref<engine::CanvasGroup> canvasGroupContent;  // the group on its own object, whose opacity fades
    engine::Sequence sequence;                            // the running fade

    void IAP_Success();
    void IAP_Fail();
    void RestoreSuccess();
    void RestoreFail();
    void Ads_fail();
    // Writes `text` and starts the fade from fully transparent.
    void SetTextNotification(const std::string& text);

    // A dark rounded bar with a white label in the middle of the screen (ShowNotificationTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;

private:
    void SetNotice(const char* english, const char* term);
};
