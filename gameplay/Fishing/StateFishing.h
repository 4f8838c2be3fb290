#pragma once

// Where one fishing attempt stands.
enum class StateFishing : int {
    None = 0,
    Wait = 1,
    FishBite = 2,
    GetFish = 3,
};
