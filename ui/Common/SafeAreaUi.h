#pragma once
// Shifts its rectangle sideways, clear of the screen's notch or rounded corners, by the safe area's inset
// on the chosen side. Applied when it wakes, each time it is enabled and when the screen changes shape,
// always from the anchored position it woke with, so repeated applications never add up.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

enum class SafeAreaSide : int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Both = 3,  // the side of the screen the rectangle is anchored to
};

class SafeAreaUi : public engine::Component {
public:
    // Design time.
    SafeAreaSide applySide = SafeAreaSide::Both;

    void ApplySafeArea();
    // Moves the anchored position it applies the inset to, and applies it again.
    void SetBaseAnchoredPosition(engine::Vector2 position);

    engine::Vector2 BaseAnchoredPos() const { return baseAnchoredPos; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    int screenRevision_ = -1;  // of the shape last applied
    engine::Ref<engine::RectTransform> rect;
    engine::Vector2 baseAnchoredPos{};  // anchored position when it woke
};
