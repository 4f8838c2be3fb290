/*
 * Keeps the player's name, level, experience and stamina in the store and raises events when they
 * change. AddXp drives progression: it turns experience into levels, and the level in turn sets
 * both the next threshold and the maximum stamina. Nothing is cached, so each getter reflects what
 * is stored at that moment.
 */
#include "data/Services/DataUser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "data/Services/SaturatingMath.h"

std::string DataUser::GetName() {
    return LoadDataString(KEY_NAME, "Player");
}

void DataUser::SetName(const std::string& name) {
    SaveDataString(KEY_NAME, name);
}

int DataUser::GetCurrentLevel() {
    const int level = LoadDataInt(KEY_LEVEL, 1);
    if (level >= 1 && level <= LEVEL_MAX) return level;
    const int used = std::clamp(level, 1, LEVEL_MAX);
    ReportUnreadable(KEY_LEVEL, std::to_string(level), "a level outside 1..100",
                     "level " + std::to_string(used) + " is used");
    return used;
}

void DataUser::SetCurrentLevel(int level) {
    // A stored level outside 1..100 was read clamped; it is kept before it is replaced.
    KeepIfUnreadable(KEY_LEVEL, [](const engine::StoreValue& stored) {
        const std::optional<int> value = ReadInt(stored);
        return value && *value >= 1 && *value <= LEVEL_MAX;
    });
    SaveDataInt(KEY_LEVEL, std::clamp(level, 1, LEVEL_MAX));
    OnChangeLevel.Invoke();
}

int DataUser::GetCurrentXp() {
    return LoadDataInt(KEY_XP, 0);
}

void DataUser::AddXp(int x, bool hasEffect) {
    if (x < 1) return;
    int64_t xp = static_cast<int64_t>(GetCurrentXp()) + x;
    int level = GetCurrentLevel();
    // The stored XP counts from the start of the current level. At level 1 with 50 XP, adding 100
    // gives 150; the threshold of 90 is taken off, leaving 60 at level 2. At the top level XP just
    // accumulates.
    while (level < LEVEL_MAX && xp >= GetMaxXp(level)) {
        xp -= GetMaxXp(level);
        ++level;
    }
    SetCurrentLevel(level);
    SaveDataInt(KEY_XP, SaturatingMath::ToInt32(xp));
    OnGetXp.Invoke(x, hasEffect);
    // No stamina is added, but the maximum depends on the level, which may just have risen.
    OnChangeStamina.Invoke(0);
}

int DataUser::GetMaxXp(int level) {
    return MaxXpOfLevel(level);
}

int DataUser::MaxXpOfLevel(int level) {
    const float linear = static_cast<float>(static_cast<int64_t>(level) * 50);
    const float curve = powf(static_cast<float>(level), 1.3f) * 40.0f;
    const float sum = linear + curve;
    // nearbyint rounds half to even in the default rounding mode.
    return SaturatingMath::ToInt32(std::nearbyint(sum));
}

int DataUser::GetCurrentStamina() {
    // With nothing stored, stamina reads as full for the current level.
    return LoadDataInt(KEY_STAMINA, GetMaxStamina());
}

int DataUser::GetMaxStamina() {
    return MaxStaminaOfLevel(GetCurrentLevel());
}

int DataUser::MaxStaminaOfLevel(int level) {
    // Level 50 gives (1 + 1) * 100 = 200.
    return SaturatingMath::ToInt32((static_cast<float>(level) / 50.0f + 1.0f) *
                                   static_cast<float>(STAMINA_MAX));
}

void DataUser::AddStamina(int numberAdd) {
    if (numberAdd == 0) return;
    const int64_t max = GetMaxStamina();
    const int64_t value = static_cast<int64_t>(GetCurrentStamina()) + numberAdd;
    // At a maximum of 200, 199 plus 3 is stored as 200, yet the event still carries the requested
    // 3.
    SaveDataInt(KEY_STAMINA, static_cast<int>(std::clamp<int64_t>(value, 0, max)));
    OnChangeStamina.Invoke(numberAdd);
}

void DataUser::CheckStaminaRegen() {
    // The test avoids a store write and an event on every tick at full stamina.
    if (GetCurrentStamina() < GetMaxStamina()) AddStamina(STAMINA_GET_PER_SECOND);
}
