#pragma once
// The fishing counters the bite roll reads: every bite of the player's life, and the line breaks since the
// last catchable fish. Both stop at the integer's top.
#include "data/Services/Game/DataGamePart.h"

class CatchCounters : public DataGamePart {
public:
    static constexpr const char* KEY_NUMBER_BIG_FISH = "Number_Big_Fish";
    static constexpr const char* KEY_TOTAL_FISH_BITE = "TOTAL_FISH_BITE";

    int GetTotalFishBite() { return LoadDataInt(KEY_TOTAL_FISH_BITE, 0); }
    void AddTotalFishBite() { AddToCount(KEY_TOTAL_FISH_BITE); }
    int GetNumberBigFish() { return LoadDataInt(KEY_NUMBER_BIG_FISH, 0); }
    void AddNumberBigFish() { AddToCount(KEY_NUMBER_BIG_FISH); }
    void ResetNumberBigFish() { SaveDataInt(KEY_NUMBER_BIG_FISH, 0); }
};
