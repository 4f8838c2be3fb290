#pragma once

// The events of a fish's machine.
enum class EFishEvent : int {
    HpZero = 100,
    TriggerSkill = 101,
    SkillFinished = 102,
    RopeOver = 103,
};
