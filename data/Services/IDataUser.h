#pragma once
#include <string>

#include "data/Services/DataEvent.h"

// The player profile: level 1 to 100, experience within the level, and stamina with regeneration.
class IDataUser {
public:
    virtual ~IDataUser() = default;

    DataEvent<int> OnChangeStamina;  // the requested delta (0 after AddXp, to redraw the new maximum)
    DataEvent<int, bool> OnGetXp;    // experience added, whether to animate it
    DataEvent<> OnEffectGetXp;       // never raised
    DataEvent<> OnChangeLevel;       // after SetCurrentLevel

    virtual std::string GetName() = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual int GetCurrentLevel() = 0;
    // Stores the level clamped to 1..100 and raises OnChangeLevel.
    virtual void SetCurrentLevel(int level) = 0;
    virtual int GetLevelMax() = 0;
    virtual int GetCurrentXp() = 0;
    virtual void AddXp(int x, bool hasEffect = false) = 0;
    // The experience that completes that level.
    virtual int GetMaxXp(int level) = 0;
    virtual int GetCurrentStamina() = 0;
    virtual int GetMaxStamina() = 0;
    virtual void AddStamina(int numberAdd) = 0;
};
