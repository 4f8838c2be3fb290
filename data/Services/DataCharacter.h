#pragma once
// The character service: records from the character database (loaded once by address) and the
// player's progress with each character in the store. The rewarded-ad progress of character N lives
// under "ROD_REWARD_" + N, the key of rod N as well: saved progress relies on that shared key.
#include "data/Character/CharacterDatabase.h"
#include "data/Services/DataService.h"
#include "data/Services/DatabaseSlot.h"
#include "data/Services/IDataCharacter.h"

class DataCharacter : public DataService, public IDataCharacter {
public:
    static constexpr const char* ADDRESS_CHARACTER_DB = "Assets/Data/Varnook/Character Database.asset";
    static constexpr const char* KEY_LEVEL = "CHAR_LEVEL_{0}";
    static constexpr const char* KEY_UNLOCK = "CHAR_UNLOCK_";
    static constexpr const char* KEY_REWARD = "ROD_REWARD_";
    static constexpr int MAX_LEVEL = 20;

    DataCharacter() : _characterDatabase(ADDRESS_CHARACTER_DB, "DataCharacter") {}

    engine::Task<bool> LoadDatabaseIfNeeded() override;
    const DataCharacterConfig* GetCharacterConfig(int idCharacter) override;
    int GetCurrentLevel(int idCharacter) override;
    void UpgradeCurrentLevel(int idCharacter) override;
    void SetCurrentLevel(int idCharacter, int levelSet) override;
    int GetCurrentTraction(int idCharacter) override;
    bool IsMaxLevel(int idCharacter) override;
    int64_t GetCoinUpgrade(int idCharacter) override;
    bool GetHasUnlock(int idCharacter) override;
    void SetHasUnlock(int idCharacter) override;
    int GetTotalChar() override;
    int64_t GetMaxReward(int idCharacter) override;
    int64_t GetCurrentReward(int idCharacter) override;
    void AddReward(int idCharacter, int numberAdd) override;
    float GetCurrentCriticalChanceCharDMG(int idCharacter) override;
    std::vector<const DataSkillCharacterConfig*> GetDataSkillCharacterConfigs(int idCharacter) override;
    const DataSkillCharacterConfig* GetDataSkillCharacterConfig(int idCharacter, int idSkill) override;
    int GetMaxLevel(int /*idCharacter*/) { return MAX_LEVEL; }

    bool IsLoading() const { return _characterDatabase.IsLoading(); }
    const CharacterDatabase* Database() const { return _characterDatabase.Get(); }

    // The formulas, in single precision and in this order; conversions saturate.
    static int TractionOf(int idCharacter, int level, int tractionBase);
    static int64_t CoinUpgradeOf(int level, int64_t goldBaseUpgrades);
    static float CriticalChanceOf(int level, float critPercentMax);

private:
    // The record for a formula; null with a logged error when the id has none.
    const DataCharacterConfig* RequireConfig(int idCharacter, const char* what);

    DatabaseSlot<CharacterDatabase> _characterDatabase;
};
