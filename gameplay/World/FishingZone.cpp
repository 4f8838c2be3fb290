/*
 * Returns the fishing spots that still exist, in list order; empty references are skipped, so the
 * result can be empty.
 */
#include "gameplay/World/FishingZone.h"

#include "engine/core/Transform.h"

std::vector<engine::Transform*> FishingZone::GetListPosFishing() {
    std::vector<engine::Transform*> spots;
    for (const engine::Ref<engine::Transform>& spot : posFishing)
        if (engine::Transform* live = spot.Get()) spots.push_back(live);
    return spots;
}
