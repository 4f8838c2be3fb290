#pragma once
// The fish on the ground beside the character, in memory for the run: the last five, each held by its
// object's id and resolved afresh at each use, so a fish whose object is gone drops out.
#include <vector>

#include "data/Services/IFishOnGround.h"
#include "engine/core/Object.h"

class FishOnGroundList {
public:
    static constexpr int MAX_FISH_ON_GROUND = 5;

    void RemoveFishOnGround(IFishOnGround* fishBase);
    void AddFishOnGround(IFishOnGround* fishBase);
    void OnGetAllFishOnGround();
    void OnRemoveFishInGround(int fishID);
    // Fish on the ground whose objects still exist, oldest first.
    std::vector<IFishOnGround*> GetFishOnGround() const;

private:
    struct GroundFish {
        engine::ObjectId id;  // the fish component, resolved afresh at each use
        int fishId = 0;
    };
    IFishOnGround* Resolve(const GroundFish& fish) const;
    void PruneGround();

    std::vector<GroundFish> fishOnGround_;
};
