/*
 * Works out how much narrower the canvas is than its reference width and multiplies both counters'
 * design scales by that ratio, rechecking every frame but writing only on a change.
 */
#include "ui/Common/HudCountersFit.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"

float HudCountersFit::NarrowScale(const engine::CanvasScaler& scaler) {
    const float scale = scaler.ComputeScale({engine::Screen::Width(), engine::Screen::Height()});
    if (scale <= 0 || scaler.referenceResolution.x <= 0) return 1;
    // Screen width over the scaler's factor is the canvas width: 1080 pixels at factor 1.2 make
    // 900 units, which against a reference of 1080 gives 0.83. Wider canvases are capped at 1, so
    // the counters never grow.
    return std::min(1.0f, engine::Screen::Width() / scale / scaler.referenceResolution.x);
}

void HudCountersFit::Start() {
    if (!scaler.Get()) engine::Log::Error("HudCountersFit: no canvas scaler set on '" + GetName() + "'");
    Apply();
}

// After the frame's updates, which may have given the scaler another match for a new screen shape.
void HudCountersFit::LateUpdate() {
    Apply();
}

void HudCountersFit::Apply() {
    const engine::CanvasScaler* canvasScaler = scaler.Get();
    if (!canvasScaler) return;
    const float narrow = NarrowScale(*canvasScaler);
    // The ratio is never negative, so the initial -1 lets the first pass through.
    if (narrow == applied_) return;
    applied_ = narrow;
    if (engine::RectTransform* rect = userInfo.Get())
        rect->SetLocalScale({userInfoScale * narrow, userInfoScale * narrow, 1});
    if (engine::RectTransform* rect = currency.Get())
        rect->SetLocalScale({currencyScale * narrow, currencyScale * narrow, 1});
}
