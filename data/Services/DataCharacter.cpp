/*
 * Joins two sources: read-only character records from the database slot, and each character's
 * level, unlock flag and reward progress from the store. Traction, upgrade price and critical
 * chance are not stored but computed on request from the current level and the record. While the
 * slot yields no database, calls that need a record log an error and return 0, null or an empty
 * list. Reading or setting the level and the unlock flag needs the store alone.
 */
#include "data/Services/DataCharacter.h"

#include <algorithm>
#include <cmath>

#include "data/Services/SaturatingMath.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"

engine::Task<bool> DataCharacter::LoadDatabaseIfNeeded() {
    return _characterDatabase.LoadTask();
}

const DataCharacterConfig* DataCharacter::GetCharacterConfig(int idCharacter) {
    const CharacterDatabase* database = _characterDatabase.Get();
    if (!database) {
        engine::Log::Error("CharacterDatabase load failed!");
        return nullptr;
    }
    return database->GetById(idCharacter);
}

const DataCharacterConfig* DataCharacter::RequireConfig(int idCharacter, const char* what) {
    const DataCharacterConfig* config = GetCharacterConfig(idCharacter);
    // GetCharacterConfig has already logged a missing database, so this message is kept for an
    // unknown id and each failure is logged once.
    if (!config && _characterDatabase.Get())
        engine::Log::Error(
            engine::Str::Format("[DataCharacter] {0}: no character record with id {1}", what, idCharacter));
    return config;
}

int DataCharacter::GetCurrentLevel(int idCharacter) {
    // A character without a stored level counts as level 1.
    return LoadDataInt(engine::Str::Format(KEY_LEVEL, idCharacter), 1);
}

void DataCharacter::UpgradeCurrentLevel(int idCharacter) {
    const int level = GetCurrentLevel(idCharacter);
    // Compared with >= because SetCurrentLevel writes its value unchecked, so the stored level can
    // lie above MAX_LEVEL.
    if (level >= MAX_LEVEL) return;
    SaveDataInt(engine::Str::Format(KEY_LEVEL, idCharacter), level + 1);
}

void DataCharacter::SetCurrentLevel(int idCharacter, int levelSet) {
    SaveDataInt(engine::Str::Format(KEY_LEVEL, idCharacter), levelSet);
}

// Computes base × (1 + 100 × (5 × id + 1) × (level / 20)^2.8). At level 20 the power is 1, so a
// base of 10 gives 1010 for character 0 and 6010 for character 1.
int DataCharacter::TractionOf(int idCharacter, int level, int tractionBase) {
    const float p = powf(static_cast<float>(level) / 20.0f, 2.8f);
    // The product is formed in 64 bits so that a large id cannot overflow int before the
    // conversion to float.
    const float a = static_cast<float>(static_cast<int64_t>(idCharacter) * 5 + 1);
    const float t = (a * (p * 100.0f) + 1.0f) * static_cast<float>(tractionBase);
    return SaturatingMath::ToInt32(t);
}

int DataCharacter::GetCurrentTraction(int idCharacter) {
    const DataCharacterConfig* config = RequireConfig(idCharacter, "GetCurrentTraction");
    if (!config) return 0;
    return TractionOf(idCharacter, GetCurrentLevel(idCharacter), config->tractionBase);
}

bool DataCharacter::IsMaxLevel(int idCharacter) {
    return GetCurrentLevel(idCharacter) >= MAX_LEVEL;
}

// The price is the level cubed times the base: level 3 with a base of 100 costs 2700. A float
// holds 24 significant bits, so results above 16,777,216 may be rounded.
int64_t DataCharacter::CoinUpgradeOf(int level, int64_t goldBaseUpgrades) {
    return SaturatingMath::ToInt64(powf(static_cast<float>(level), 3.0f) *
                                   static_cast<float>(goldBaseUpgrades));
}

int64_t DataCharacter::GetCoinUpgrade(int idCharacter) {
    const DataCharacterConfig* config = RequireConfig(idCharacter, "GetCoinUpgrade");
    if (!config) return 0;
    return CoinUpgradeOf(GetCurrentLevel(idCharacter), config->goldBaseUpgrades);
}

bool DataCharacter::GetHasUnlock(int idCharacter) {
    // Character 0 is owned without a look at the store, so a new player has a character from the
    // start.
    if (idCharacter == 0) return true;
    return LoadDataInt(KEY_UNLOCK + std::to_string(idCharacter), 0) != 0;
}

void DataCharacter::SetHasUnlock(int idCharacter) {
    SaveDataInt(KEY_UNLOCK + std::to_string(idCharacter), 1);
}

int DataCharacter::GetTotalChar() {
    const CharacterDatabase* database = _characterDatabase.Get();
    if (!database) {
        engine::Log::Error("CharacterDatabase load failed!");
        return 0;
    }
    return database->GetTotalChar();
}

int64_t DataCharacter::GetMaxReward(int idCharacter) {
    const DataCharacterConfig* config = RequireConfig(idCharacter, "GetMaxReward");
    // The first entry alone sets the target; a record without entries has a target of 0.
    if (!config || config->DataObtains.empty()) return 0;
    return config->DataObtains.front().numberObtain;
}

int64_t DataCharacter::GetCurrentReward(int idCharacter) {
    return LoadDataLong(KEY_REWARD + std::to_string(idCharacter), 0);
}

void DataCharacter::AddReward(int idCharacter, int numberAdd) {
    // Without a record there is no maximum to compare with, and unlocking would be a gift.
    const DataCharacterConfig* config = RequireConfig(idCharacter, "AddReward");
    if (!config || config->DataObtains.empty()) return;
    // A saturating sum cannot wrap to a negative value, which would miss the comparison with the
    // maximum.
    int64_t value = SaturatingMath::Add(GetCurrentReward(idCharacter), numberAdd);
    const int64_t max = GetMaxReward(idCharacter);
    // With a maximum of 5 and 4 stored, adding 2 gives 6: the character is unlocked and 5 is
    // stored. Later additions unlock it again, harmlessly, and stay at 5.
    if (value >= max) {
        SetHasUnlock(idCharacter);
        value = max;
    }
    SaveDataLong(KEY_REWARD + std::to_string(idCharacter), value);
}

float DataCharacter::CriticalChanceOf(int level, float critPercentMax) {
    // Integer division makes the chance rise in quarters every five levels: level 4 gives none,
    // level 12 gives two steps, or 20 of a maximum of 40, and level 20 gives it all. The clamp
    // holds levels outside the range to 0 or the full maximum.
    const int steps = std::clamp(level / 5, 0, 4);
    return critPercentMax * 0.25f * static_cast<float>(steps);
}

float DataCharacter::GetCurrentCriticalChanceCharDMG(int idCharacter) {
    const DataCharacterConfig* config = RequireConfig(idCharacter, "GetCurrentCriticalChanceCharDMG");
    if (!config) return 0.0f;
    return CriticalChanceOf(GetCurrentLevel(idCharacter), config->CritPercentMax);
}

// Returns the skills unlocked at the current level, in the record's order. The pointers lead into
// the database's own record, so they are valid only as long as it is.
std::vector<const DataSkillCharacterConfig*> DataCharacter::GetDataSkillCharacterConfigs(int idCharacter) {
    std::vector<const DataSkillCharacterConfig*> skills;
    const DataCharacterConfig* config = RequireConfig(idCharacter, "GetDataSkillCharacterConfigs");
    if (!config) return skills;
    const int level = GetCurrentLevel(idCharacter);
    for (const DataSkillCharacterConfig& skill : config->dataSkillCharacterConfigs)
        if (skill.LevelUnlock <= level) skills.push_back(&skill);
    return skills;
}

// Ignores the level, so it also finds skills that are still locked; GetDataSkillCharacterConfigs
// is the call that filters them.
const DataSkillCharacterConfig* DataCharacter::GetDataSkillCharacterConfig(int idCharacter, int idSkill) {
    const DataCharacterConfig* config = RequireConfig(idCharacter, "GetDataSkillCharacterConfig");
    if (!config) return nullptr;
    for (const DataSkillCharacterConfig& skill : config->dataSkillCharacterConfigs)
        if (skill.skillId == idSkill) return &skill;
    return nullptr;
}
