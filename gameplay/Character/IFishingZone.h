#pragma once
// A fishing area of the map: the spots a character can fish from.
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

class IFishingZone {
public:
    virtual ~IFishingZone() = default;
    virtual std::vector<engine::Transform*> GetListPosFishing() = 0;
};
