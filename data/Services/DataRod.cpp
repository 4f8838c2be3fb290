/*
 * Answers questions about rods by joining fixed records from the database with the player's
 * progress in the store. Lookups go through RequireDatabase and RequireConfig, which log what is
 * missing, and the getters then fall back to 0, null or an empty result. AddReward ties the two
 * sides together: it raises the stored progress and unlocks the rod once the record's target is
 * reached.
 */
#include "data/Services/DataRod.h"

#include "data/Services/SaturatingMath.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"

engine::Task<bool> DataRod::LoadDatabaseIfNeeded() {
    return _rodDatabase.LoadTask();
}

const RodDatabase* DataRod::RequireDatabase() {
    const RodDatabase* database = _rodDatabase.Get();
    if (!database) engine::Log::Error("RodDatabase load failed!");
    return database;
}

const DataRodConfig* DataRod::GetRodConfig(int idRod) {
    const RodDatabase* database = RequireDatabase();
    return database ? database->GetById(idRod) : nullptr;
}

const DataRodConfig* DataRod::RequireConfig(int idRod, const char* what) {
    const DataRodConfig* config = GetRodConfig(idRod);
    // Logs only when the database is there but lacks the id; a null database was already logged by
    // RequireDatabase.
    if (!config && _rodDatabase.Get())
        engine::Log::Error(engine::Str::Format("[DataRod] {0}: no rod record with id {1}", what, idRod));
    return config;
}

int DataRod::GetCurrentTraction(int idRod) {
    const DataRodConfig* config = RequireConfig(idRod, "GetCurrentTraction");
    return config ? config->Traction : 0;
}

int DataRod::GetCurrentDamage(int idRod) {
    const DataRodConfig* config = RequireConfig(idRod, "GetCurrentDamage");
    return config ? config->SecondsDamage : 0;
}

bool DataRod::GetHasUnlock(int idRod) {
    // Rod 0 is owned from the start, with nothing stored for it.
    if (idRod == 0) return true;
    return LoadDataInt(KEY_UNLOCK + std::to_string(idRod), 0) != 0;
}

void DataRod::SetHasUnlock(int idRod) {
    SaveDataInt(KEY_UNLOCK + std::to_string(idRod), 1);
}

int DataRod::GetTotalRod() {
    const RodDatabase* database = RequireDatabase();
    return database ? database->GetTotalRod() : 0;
}

int DataRod::GetTotalRod(TypeRod typeRod) {
    const RodDatabase* database = RequireDatabase();
    return database ? database->GetTotalRodByType(typeRod) : 0;
}

int64_t DataRod::GetMaxReward(int idRod) {
    const DataRodConfig* config = RequireConfig(idRod, "GetMaxReward");
    // The target is the amount in the first DataObtains entry; 0 means no record or no entries,
    // which is why AddReward tests for both itself.
    if (!config || config->DataObtains.empty()) return 0;
    return config->DataObtains.front().numberObtain;
}

int64_t DataRod::GetCurrentReward(int idRod) {
    return LoadDataLong(KEY_REWARD + std::to_string(idRod), 0);
}

void DataRod::AddReward(int idRod, int numberAdd) {
    // Without a record there is no maximum to compare with, and unlocking would be a gift.
    const DataRodConfig* config = RequireConfig(idRod, "AddReward");
    if (!config || config->DataObtains.empty()) return;
    // The sum saturates, so a huge stored progress cannot wrap around to a negative number.
    int64_t value = SaturatingMath::Add(GetCurrentReward(idRod), numberAdd);
    const int64_t max = GetMaxReward(idRod);
    // Progress stops at the target: with a target of 5, a stored 4 and 3 added, 7 reaches it, the
    // rod is unlocked and 5 is stored.
    if (value >= max) {
        SetHasUnlock(idRod);
        value = max;
    }
    SaveDataLong(KEY_REWARD + std::to_string(idRod), value);
}

float DataRod::GetCurrentCriticalChanceRodDMG(int idRod) {
    const DataRodConfig* config = RequireConfig(idRod, "GetCurrentCriticalChanceRodDMG");
    return config ? config->CritPercentBase : 0.0f;
}

const std::string& DataRod::GetSpritePanelShopRod(TypeShopRodPanel typeShopRodPanel) {
    // Static, so the returned reference stays valid after the call when there is no database.
    static const std::string none;
    const RodDatabase* database = RequireDatabase();
    return database ? database->GetSpriteRodPanel(typeShopRodPanel) : none;
}

const std::vector<DataRodConfig>& DataRod::GetListByType(TypeRod typeRod) {
    static const std::vector<DataRodConfig> none;
    const RodDatabase* database = RequireDatabase();
    return database ? database->GetByType(typeRod) : none;
}
