#pragma once
// Animates one value through a getter and a setter. The start value is read from the getter when the delay is
// over, unless given with SetFrom. In-between values come from the eased progress, through Lerp or a shape
// function (the jump arc); the ends are written exactly.
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // The value at eased progress `eased` (0 and 1 excluded) from `from` to `to`.
    using Shape = std::function<T(const T& from, const T& to, float eased)>;

    ValueTween(uint64_t id, Getter getter, Setter setter, T end, float duration)
        : Tween(id),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          duration_(duration > 0 ? duration : 0) {}

    void SetFrom(T from) {
        from_ = from;
        hasFrom_ = true;
    }
    void SetShape(Shape shape) { shape_ = std::move(shape); }
    double CycleDuration() const override { return duration_; }

protected:
    void Begin() override {
        if (!hasFrom_ && getter_) from_ = getter_();
    }
    void Render(double cycleTime, int64_t cycle) override {
        double progress = duration_ > 0 ? cycleTime / duration_ : 1.0;
        if (Backwards(cycle)) progress = 1.0 - progress;
        if (progress >= 1.0)
            setter_(end_);
        else if (progress <= 0.0)
            setter_(from_);
        else {
            const float eased = EaseValue(ease, static_cast<float>(progress));
            setter_(shape_ ? shape_(from_, end_, eased) : Interpolate(from_, end_, eased));
        }
    }

private:
    static float Interpolate(float a, float b, float t) { return Lerp(a, b, t); }
    static Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
    static Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
    static Color Interpolate(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

    Getter getter_;
    Setter setter_;
    Shape shape_;
    T from_{};
    T end_;
    float duration_;
    bool hasFrom_ = false;
};

}  // namespace engine
