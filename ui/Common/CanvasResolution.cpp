#include "ui/Common/CanvasResolution.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/Common/ScreenAspect.h"

float CanvasResolution::SquatBannerRoom() {
    const float height = engine::Screen::Height();
    if (MatchForAspect(ScreenAspect()) != 0 || height <= 0) return 0;
    return kBannerRoom * engine::CanvasScaler{}.referenceResolution.y / height;
}

float CanvasResolution::MatchForAspect(float aspect) {
    if (aspect >= 1.7f) return 1.0f;
    if (aspect >= 1.5f) return 0.5f;
    return 0.0f;
}

void CanvasResolution::Start() {
    _canvasScaler = GetComponent<engine::CanvasScaler>();
    if (!_canvasScaler.Get()) {
        engine::Log::Error("CanvasResolution: no canvas scaler on '" + GetName() + "'");
        return;
    }
    Apply();
}

void CanvasResolution::Update() {
    if (screenRevision_ != engine::Screen::Revision()) Apply();
}

void CanvasResolution::Apply() {
    engine::CanvasScaler* scaler = _canvasScaler.Get();
    if (!scaler) return;
    screenRevision_ = engine::Screen::Revision();
    const float match = MatchForAspect(ScreenAspect());
    scaler->matchWidthOrHeight = match == 0 ? squatMatch : match;
}
