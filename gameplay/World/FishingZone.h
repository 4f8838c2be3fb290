#pragma once
// A fishing area: a trigger tagged "FishingZone" whose spots the avatar reads on entering.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/Character/IFishingZone.h"

class FishingZone : public engine::Component, public IFishingZone {
public:
    // Design time: the zone's spots, at least one.
    std::vector<engine::Ref<engine::Transform>> posFishing;

    // The live spots, in list order.
    std::vector<engine::Transform*> GetListPosFishing() override;
};
