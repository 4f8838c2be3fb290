#pragma once
// Easing curves: pure functions from progress t in [0, 1] to eased progress, exactly 0 at 0 and 1 at 1.
// The Back curves overshoot outside [0, 1] in between.
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutSine };

// A tween eases with OutQuad unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `t` outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

}  // namespace engine
