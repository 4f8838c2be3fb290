/*
 * Sorts the screen's aspect into three match values and writes the result to the scaler beside it,
 * at start and on each new screen revision. The static helpers use the same classification, with
 * match 0 meaning squat, so other layout code agrees on which screens need extra banner room.
 */
#include "ui/Common/CanvasResolution.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/Common/ScreenAspect.h"

float CanvasResolution::SquatBannerRoom() {
    const float height = engine::Screen::Height();
    // Tests the class, not squatMatch, so tuning that field doesn't alter which screens count as
    // squat.
    if (MatchForAspect(ScreenAspect()) != 0 || height <= 0) return 0;
    return kBannerRoom * engine::CanvasScaler{}.referenceResolution.y / height;
}

bool CanvasResolution::SquatScreen() {
    return MatchForAspect(ScreenAspect()) == 0;
}

float CanvasResolution::FitOverSquatBanner(engine::RectTransform& control, float drawnHeight, float topDrop) {
    constexpr float kClearance = 2;  // canvas units over the room
    const float room = SquatBannerRoom();
    if (room <= 0 || drawnHeight <= 0) return 1;
    const engine::Vector2 at = control.AnchoredPosition();
    // Heights count from the canvas's bottom, as the banner's room does. With room 200, centre
    // 250, drawn height 200 and no drop, the foot rises from 150 to 202, the top stays at 350, the
    // scale is 0.74 and the centre 276.
    const float foot = std::max(at.y - drawnHeight / 2, room + kClearance);
    const float top = at.y + drawnHeight / 2 - topDrop;
    const float scale = (top - foot) / drawnHeight;
    control.SetAnchoredPosition({at.x, (foot + top) / 2});
    control.SetLocalScale({scale, scale, 1});
    return scale;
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
