#pragma once
// The selected character, rod and map, stored, and the rod lent for a trial, which lives in memory for the
// run. Raises no event: the game-state service announces the changes.
#include <string>
#include <vector>

#include "data/Services/Game/DataGamePart.h"

class IDataRod;

class GameSelection : public DataGamePart {
public:
    static constexpr const char* KEY_CHARACTER = "KEY_CHARACTER";
    static constexpr const char* KEY_ROD = "KEY_ROD";
    static constexpr const char* KEY_CURRENT_MAP = "Current_Map";

    int LoadCurrentCharacter();
    void SaveCurrentCharacter(int idCharacter);
    // The lent rod while a trial runs, else the equipped rod.
    int LoadCurrentRod();
    void SaveCurrentRod(int idRod);
    int GetCurrentMap();
    void SetCurrentMap(int idMapSet);

    bool CheckHasRodTryToShowPopup();
    int GetIdRodTryUse();
    void SetTryUseRod(int idRod);
    bool IsTryUseRod() const { return isTryUseRod; }
    void CancelTryUseRod() { isTryUseRod = false; }

private:
    // The rod service the trial asks; null, logged, when none is registered.
    IDataRod* TrialRods();
    // The ids from the current rod on that are still locked, in id order.
    std::vector<int> LockedRodsFromCurrent(int current, int total);

    bool isTryUseRod = false;
    int currentIdRodTryUse = 0;
};
