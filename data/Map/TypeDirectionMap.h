#pragma once

// On which side of the fishing spot the water lies.
enum class TypeDirectionMap : int {
    LeftWater = 0,
    RightWater = 1,
};
