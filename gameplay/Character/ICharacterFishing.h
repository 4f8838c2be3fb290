#pragma once
// What the fishing controller sees of the character that cast: its rod, character and pulling force, the
// three turns of a fight (bite, line break, catch) and where a caught fish lands.
struct DataCharacterConfig;
struct DataRodConfig;

namespace engine {
class Transform;
}  // namespace engine

class IFishInteract;

class ICharacterFishing {
public:
    virtual ~ICharacterFishing() = default;

    // The rod in use; null when its record is missing.
    virtual const DataRodConfig* GetDataRodConfig() = 0;
    // The selected character; null when its record is missing.
    virtual const DataCharacterConfig* GetDataCharacterConfig() = 0;
    // The character's pulling force with the rod in use.
    virtual int GetTotalForce() = 0;
    // A fish has bitten.
    virtual void SetFishBite(IFishInteract* fishInteract) = 0;
    // The fish has broken the line.
    virtual void GetBreakLine() = 0;
    // The fish is caught.
    virtual void GetFish(IFishInteract* fishInteract) = 0;
    // The point beside the character where a caught fish lands.
    virtual engine::Transform* GetPosGetFishDone() = 0;
};
