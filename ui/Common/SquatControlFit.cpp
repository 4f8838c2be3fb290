/*
 * Remembers the built place of a control and its label, and starts from it again at every screen
 * change. Until Fit has captured that place, LateUpdate only records the screen's revision and
 * moves nothing.
 */
#include "ui/Common/SquatControlFit.h"

#include "engine/render/Screen.h"
#include "ui/Common/CanvasResolution.h"

void SquatControlFit::Fit() {
    engine::RectTransform* rect = control.Get();
    if (!rect) return;
    controlAt_ = rect->AnchoredPosition();
    controlScale_ = rect->LocalScale();
    if (engine::RectTransform* text = label.Get()) labelAt_ = text->AnchoredPosition();
    captured_ = true;
    Apply();
}

void SquatControlFit::LateUpdate() {
    if (screenRevision_ != engine::Screen::Revision()) Apply();
}

void SquatControlFit::Apply() {
    screenRevision_ = engine::Screen::Revision();
    engine::RectTransform* rect = control.Get();
    if (!rect || !captured_) return;
    // Going back to the built place first keeps repeated fits from adding up, and it is all that a
    // screen which is no longer squat needs.
    rect->SetAnchoredPosition(controlAt_);
    rect->SetLocalScale(controlScale_);
    engine::RectTransform* text = label.Get();
    if (text) text->SetAnchoredPosition(labelAt_);
    if (!CanvasResolution::SquatScreen()) return;
    const float scale = CanvasResolution::FitOverSquatBanner(*rect, drawnHeight, topDrop);
    if (!text) return;
    // With y 150, scale 0.8 and drawnHeight 200 the foot is 150 - 80 = 70; a label 40 high is then
    // centred at 90, so both stand on one line.
    const float foot = rect->AnchoredPosition().y - scale * drawnHeight / 2;
    const engine::Vector2 box = text->SizeDelta();
    const float width = rect->SizeDelta().x;
    text->SetAnchoredPosition({controlAt_.x - scale * width / 2 - labelGap - box.x / 2, foot + box.y / 2});
}
