/*
 * Maps linear progress to eased progress with one closed formula per curve, after the ends are
 * pinned to exactly 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kBack = 1.70158f;  // overshoot of about 10%
constexpr float kBackCubic = kBack + 1.0f;
}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            // u falls from 1 to 0 over the second half: t = 0.75 gives u = 0.5 and a result of
            // 0.875.
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::InBack:
            return kBackCubic * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // InBack turned around, 1 - InBack(1 - t), so the overshoot comes near the end.
            const float u = t - 1.0f;
            return 1.0f + kBackCubic * u * u * u + kBack * u * u;
        }
        case Ease::InOutSine:
            return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
    }
    return t;
}

}  // namespace engine
