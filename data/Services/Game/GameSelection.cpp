#include "data/Services/Game/GameSelection.h"

#include <algorithm>
#include <cstdint>

#include "data/Services/DataPeers.h"
#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataRod.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

int GameSelection::LoadCurrentCharacter() {
    const int id = LoadDataInt(KEY_CHARACTER, 0);
    // A stored id that names no character would leave the player without one: the starting character
    // stands in (when it has a record), and the stored id is kept as it is.
    if (id == 0) return 0;
    IDataCharacter* dataCharacter = DataPeers::Find<IDataCharacter>();
    if (!dataCharacter || dataCharacter->GetCharacterConfig(id) || !dataCharacter->GetCharacterConfig(0))
        return id;
    WarnOnce(KEY_CHARACTER, std::to_string(id),
             "[DataGame] The selected character " + std::to_string(id) +
                 " names no character; the starting character is used");
    return 0;
}

void GameSelection::SaveCurrentCharacter(int idCharacter) {
    SaveDataInt(KEY_CHARACTER, idCharacter);
}

int GameSelection::LoadCurrentRod() {
    if (isTryUseRod) return currentIdRodTryUse;
    const int id = LoadDataInt(KEY_ROD, 0);
    // A stored id that names no rod would leave the player unable to catch anything: the starting rod
    // stands in (when it has a record), and the stored id is kept as it is.
    if (id == 0) return 0;
    IDataRod* dataRod = DataPeers::Find<IDataRod>();
    if (!dataRod || dataRod->GetRodConfig(id) || !dataRod->GetRodConfig(0)) return id;
    WarnOnce(KEY_ROD, std::to_string(id),
             "[DataGame] The equipped rod " + std::to_string(id) + " names no rod; the starting rod is used");
    return 0;
}

void GameSelection::SaveCurrentRod(int idRod) {
    SaveDataInt(KEY_ROD, idRod);
}

int GameSelection::GetCurrentMap() {
    return LoadDataInt(KEY_CURRENT_MAP, 0);
}

void GameSelection::SetCurrentMap(int idMapSet) {
    SaveDataInt(KEY_CURRENT_MAP, idMapSet);
}

// ---- Rod trial ----

IDataRod* GameSelection::TrialRods() {
    IDataRod* dataRod = DataPeers::Find<IDataRod>();
    if (!dataRod) engine::Log::Error("[DataGame] The rod trial needs the rod service");
    return dataRod;
}

std::vector<int> GameSelection::LockedRodsFromCurrent(int current, int total) {
    std::vector<int> locked;
    IDataRod* dataRod = TrialRods();
    if (!dataRod) return locked;
    for (int id = std::max(current, 0); id < total; ++id)
        if (!dataRod->GetHasUnlock(id)) locked.push_back(id);
    return locked;
}

bool GameSelection::CheckHasRodTryToShowPopup() {
    IDataRod* dataRod = TrialRods();
    if (!dataRod) return false;
    const int current = LoadCurrentRod();
    const int total = dataRod->GetTotalRod();
    if (current >= total) return false;
    return LockedRodsFromCurrent(current, total).size() > 1;
}

int GameSelection::GetIdRodTryUse() {
    const int current = LoadCurrentRod();
    IDataRod* dataRod = TrialRods();
    if (!dataRod) return current;
    const int total = dataRod->GetTotalRod();
    if (static_cast<int64_t>(current) + 1 >= total || isTryUseRod) return current;
    const std::vector<int> locked = LockedRodsFromCurrent(current, total);
    if (locked.size() <= 1) return current;
    return locked[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(locked.size())))];
}

void GameSelection::SetTryUseRod(int idRod) {
    currentIdRodTryUse = idRod;
    isTryUseRod = true;
}
