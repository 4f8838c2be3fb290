#pragma once
// Shared by the tween tests: a world stepped with exact binary deltas, and animated values that count their
// writes.
#include <functional>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/WorldFixture.h"

namespace engine::tweentest {

// A float animated through a getter and a setter; remembers every value written.
struct Animated {
    float value = 0;
    std::vector<float> writes;

    std::function<float()> Getter() {
        return [this] { return value; };
    }
    std::function<void(float)> Setter() {
        return [this](float v) {
            value = v;
            writes.push_back(v);
        };
    }
    TweenHandle To(float end, float duration) {
        return Tweens::To(Getter(), Setter(), end, duration).SetEase(Ease::Linear);
    }
};

class TweenFixture : public testing_support::WorldFixture {
protected:
    TweenManager& tweens() { return world().Tweens(); }
    // Steps `count` frames and returns the value after each.
    std::vector<float> Trace(Animated& animated, int count, float dt) {
        std::vector<float> out;
        for (int i = 0; i < count; ++i) {
            StepFrames(1, dt);
            out.push_back(animated.value);
        }
        return out;
    }
};

// Runs a callback from Update, so a test can act in phase 5 of a given frame.
class UpdateHook : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

}  // namespace engine::tweentest
