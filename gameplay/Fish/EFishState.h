#pragma once

// The states of a fish's machine.
enum class EFishState : int {
    Move = 0,
    UseSkill = 1,
    Exhausted = 2,
    LineBroken = 3,
};
