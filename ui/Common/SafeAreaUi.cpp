/*
 * Keeps an unshifted base position and derives the shown one from it whenever the safe area is
 * applied. Awake captures the base before its first application; later moves should go through
 * SetBaseAnchoredPosition, since a position set directly on the rectangle is overwritten next
 * time.
 */
#include "ui/Common/SafeAreaUi.h"

#include "engine/core/Log.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"

void SafeAreaUi::Awake() {
    engine::RectTransform* rectTransform = engine::RectTransform::Of(GetGameObject());
    if (!rectTransform) {
        engine::Log::Error("SafeAreaUi: '" + GetName() + "' has no RectTransform");
        return;
    }
    rect = rectTransform;
    baseAnchoredPos = rectTransform->AnchoredPosition();
    ApplySafeArea();
}

void SafeAreaUi::OnEnable() {
    ApplySafeArea();
}

void SafeAreaUi::Update() {
    if (screenRevision_ != engine::Screen::Revision()) ApplySafeArea();
}

void SafeAreaUi::ApplySafeArea() {
    engine::RectTransform* rectTransform = rect.Get();
    // Nothing is applied until Awake has stored the rectangle and its base, so an earlier call
    // can't move it to a zero base.
    if (!rectTransform) return;
    screenRevision_ = engine::Screen::Revision();
    const engine::Rect safeArea = engine::Screen::SafeArea();
    const float leftInset = safeArea.xMin();
    const float rightInset = engine::Screen::Width() - (safeArea.xMin() + safeArea.width);

    SafeAreaSide side = applySide;
    // An anchor at the centre (0.5) counts as right; one stretched from the left edge has minimum
    // 0 and counts as left.
    if (side == SafeAreaSide::Both)
        side = rectTransform->AnchorMin().x >= 0.5f ? SafeAreaSide::Right : SafeAreaSide::Left;

    float x = baseAnchoredPos.x;
    if (side == SafeAreaSide::Left) x = baseAnchoredPos.x + leftInset;
    // The right inset pushes inwards, towards lower x: a base of -40 with an inset of 60 gives
    // -100. With None, x stays at the base.
    if (side == SafeAreaSide::Right) x = baseAnchoredPos.x - rightInset;
    rectTransform->SetAnchoredPosition({x, baseAnchoredPos.y});
}

void SafeAreaUi::SetBaseAnchoredPosition(engine::Vector2 position) {
    baseAnchoredPos = position;
    if (rect.Get())
        ApplySafeArea();
    else if (engine::RectTransform* own = engine::RectTransform::Of(GetGameObject()))
        own->SetAnchoredPosition(position);  // not awake yet: it takes this position up when it wakes
}
