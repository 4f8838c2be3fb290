#pragma once
#include <string>

// Base of a fish skill. No kind of fish skill exists yet, so every fish's skill list is empty.
class DataSkillFish {
public:
    virtual ~DataSkillFish() = default;
    virtual bool TryGetEffect() const = 0;

    std::string skillId;
    float baseChance = 0.2f;
};
