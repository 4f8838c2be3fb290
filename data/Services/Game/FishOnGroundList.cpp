/*
 * Holds a short queue of fish, oldest first, and tells those that have to go to destroy
 * themselves. Pointers are looked up from the stored ids just before use, so an object that is
 * gone is skipped. When a single fish is dropped, its entry is erased before its callback runs, so
 * a callback that calls RemoveFishOnGround finds nothing left to remove.
 */
#include "data/Services/Game/FishOnGroundList.h"

#include <algorithm>

#include "engine/core/Log.h"

// Null both when the object no longer exists and when it is not an IFishOnGround, since
// dynamic_cast passes a null pointer through.
IFishOnGround* FishOnGroundList::Resolve(const GroundFish& fish) const {
    return dynamic_cast<IFishOnGround*>(engine::Object::Resolve(fish.id));
}

void FishOnGroundList::PruneGround() {
    std::erase_if(fishOnGround_, [this](const GroundFish& fish) { return Resolve(fish) == nullptr; });
}

std::vector<IFishOnGround*> FishOnGroundList::GetFishOnGround() const {
    std::vector<IFishOnGround*> fish;
    for (const GroundFish& entry : fishOnGround_)
        if (IFishOnGround* live = Resolve(entry)) fish.push_back(live);
    return fish;
}

// Matches by object id. A null pointer or a fish no longer listed is ignored, so a repeated call
// does nothing.
void FishOnGroundList::RemoveFishOnGround(IFishOnGround* fishBase) {
    const auto* object = dynamic_cast<const engine::Object*>(fishBase);
    if (!object) return;
    const engine::ObjectId id = object->GetId();
    auto it = std::find_if(fishOnGround_.begin(), fishOnGround_.end(),
                           [&](const GroundFish& fish) { return fish.id == id; });
    if (it != fishOnGround_.end()) fishOnGround_.erase(it);
}

void FishOnGroundList::AddFishOnGround(IFishOnGround* fishBase) {
    const auto* object = dynamic_cast<const engine::Object*>(fishBase);
    if (!object) {
        engine::Log::Error("[DataGame] AddFishOnGround needs a fish that is an engine object");
        return;
    }
    // Dead entries go first so that they do not count towards the limit: with four live fish and
    // one dead, a new fish makes five and none is pushed out.
    PruneGround();
    fishOnGround_.push_back(GroundFish{object->GetId(), fishBase->FishID()});
    // A sixth fish pushes out the front one. The size is read again on each pass, since the
    // callback may itself shorten the list.
    while (static_cast<int>(fishOnGround_.size()) > MAX_FISH_ON_GROUND) {
        const GroundFish oldest = fishOnGround_.front();
        fishOnGround_.erase(fishOnGround_.begin());
        if (IFishOnGround* fish = Resolve(oldest)) fish->OnDestroyAfterFullOnGround();
    }
}

void FishOnGroundList::OnGetAllFishOnGround() {
    // Each fish leaves the list itself when its destruction completes; the walk is over a copy because
    // a fish may also leave at once.
    const std::vector<GroundFish> snapshot = fishOnGround_;
    for (const GroundFish& entry : snapshot)
        if (IFishOnGround* fish = Resolve(entry)) fish->OnDestroyAfterFullOnGround();
}

// Drops one fish of this kind, the oldest; others with the same fish id stay. Pruning first keeps
// a dead entry from being picked in place of a live one.
void FishOnGroundList::OnRemoveFishInGround(int fishID) {
    PruneGround();
    auto it = std::find_if(fishOnGround_.begin(), fishOnGround_.end(),
                           [&](const GroundFish& fish) { return fish.fishId == fishID; });
    if (it == fishOnGround_.end()) return;
    const GroundFish found = *it;
    fishOnGround_.erase(it);
    if (IFishOnGround* fish = Resolve(found)) fish->OnDestroyAfterFullOnGround();
}
