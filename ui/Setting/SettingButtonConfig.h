#pragma once

namespace engine {
class Sprite;
}

// One look of a settings switch: its background picture and where its knob rests.
struct SettingButtonConfig {
    const engine::Sprite* Background = nullptr;
    float XHandlePos = 0;  // the knob's anchored x
};
