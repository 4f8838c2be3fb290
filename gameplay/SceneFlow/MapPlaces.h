#pragma once
// Where a map's mission givers and its car stand for the screen's shape: the portrait places, or on a screen
// squatter than 3:2 the squat ones (MapLayout). Placed when the map is built, and again whenever the window
// changes between the two shapes, so that they stand where a map built for that shape has them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

class NPCMission;

class MapPlaces : public engine::Component {
public:
    // Design time.
    float water = 1;  // +1 with the water on the right, -1 with it on the left
    std::vector<engine::Ref<NPCMission>> givers;
    engine::Ref<engine::GameObject> car;

    // Places them for the given shape now.
    void Apply(bool squat);

protected:
    void LateUpdate() override;

private:
    bool squat_ = false;
    int screenRevision_ = -1;
};
