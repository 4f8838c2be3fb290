#pragma once
#include <cstdint>

// A design-time tag of a UI canvas; nothing acts on it.
enum class TypeUi : int32_t {
    InstanWhenStart = 0,
    Popup = 1,
};
