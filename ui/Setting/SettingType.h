#pragma once
#include <cstdint>

// The setting a switch of the settings popup controls.
enum class SettingType : int32_t {
    Music = 0,
    Sound = 1,
    Vibration = 2,
};
