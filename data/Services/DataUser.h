#pragma once
// Level, experience and stamina under "user_level", "user_xp" and "user_stamina". Sums are widened and
// clamped, so a huge amount or a damaged stored value never overflows.
#include "data/Services/DataService.h"
#include "data/Services/IDataUser.h"

class DataUser : public DataService, public IDataUser {
public:
    static constexpr int LEVEL_MAX = 100;
    static constexpr int STAMINA_MAX = 100;  // factor of the maximum-stamina formula
    static constexpr int STAMINA_GET_PER_SECOND = 3;

    static constexpr const char* KEY_NAME = "user_name";
    static constexpr const char* KEY_LEVEL = "user_level";
    static constexpr const char* KEY_XP = "user_xp";
    static constexpr const char* KEY_STAMINA = "user_stamina";

    std::string GetName() override;
    void SetName(const std::string& name) override;
    // A stored level outside 1..100 (damaged) is logged and read clamped.
    int GetCurrentLevel() override;
    void SetCurrentLevel(int level) override;
    int GetLevelMax() override { return LEVEL_MAX; }
    int GetCurrentXp() override;
    void AddXp(int x, bool hasEffect = false) override;
    int GetMaxXp(int level) override;
    int GetCurrentStamina() override;
    int GetMaxStamina() override;
    void AddStamina(int numberAdd) override;

    // One regeneration tick: 3 stamina while below the maximum. The start-up object calls it once a
    // second of scaled frame time.
    void CheckStaminaRegen();

    // The formulas, in single precision and in this order.
    static int MaxXpOfLevel(int level);
    static int MaxStaminaOfLevel(int level);
};
