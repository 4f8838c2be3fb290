#pragma once
#include <cstdint>
#include <vector>

#include "data/Character/DataCharacterConfig.h"
#include "engine/task/Task.h"

// Character content and progress: level 1 to 20, traction, upgrade price, critical chance, unlock state,
// rewarded-ad progress and the skills unlocked by level.
class IDataCharacter {
public:
    virtual ~IDataCharacter() = default;

    // Completes with true once the character database is loaded (at once when it already is), false
    // when the load failed (logged; a later call tries again).
    virtual engine::Task<bool> LoadDatabaseIfNeeded() = 0;
    // The record, or null (an unknown id; or no database: "CharacterDatabase load failed!").
    virtual const DataCharacterConfig* GetCharacterConfig(int idCharacter) = 0;
    virtual int GetCurrentLevel(int idCharacter) = 0;
    // Level + 1, unless that passes 20.
    virtual void UpgradeCurrentLevel(int idCharacter) = 0;
    // Stores the level without any bound.
    virtual void SetCurrentLevel(int idCharacter, int levelSet) = 0;
    virtual int GetCurrentTraction(int idCharacter) = 0;
    virtual bool IsMaxLevel(int idCharacter) = 0;
    // The price of the next level.
    virtual int64_t GetCoinUpgrade(int idCharacter) = 0;
    virtual bool GetHasUnlock(int idCharacter) = 0;
    virtual void SetHasUnlock(int idCharacter) = 0;
    virtual int GetTotalChar() = 0;
    // numberObtain of the record's first DataObtains entry.
    virtual int64_t GetMaxReward(int idCharacter) = 0;
    // Rewarded ads watched so far; shared with the rod of the same id.
    virtual int64_t GetCurrentReward(int idCharacter) = 0;
    // Adds watched ads; reaching the maximum unlocks the character.
    virtual void AddReward(int idCharacter, int numberAdd) = 0;
    // Critical-hit chance in percent.
    virtual float GetCurrentCriticalChanceCharDMG(int idCharacter) = 0;
    // A new list of the skills whose LevelUnlock is at most the character's level, in authored order.
    virtual std::vector<const DataSkillCharacterConfig*> GetDataSkillCharacterConfigs(int idCharacter) = 0;
    // The character's first skill with that skillId, or null.
    virtual const DataSkillCharacterConfig* GetDataSkillCharacterConfig(int idCharacter, int idSkill) = 0;
};
