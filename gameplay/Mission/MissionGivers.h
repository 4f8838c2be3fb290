#pragma once
// The mission givers of a map: each map carries the characters of its mission assets, standing at the
// place its template gives, each with the trigger the player walks into, and the map's fishing controller
// lists them so that it knows their fish at a bite.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

class FishingController;
class NPCMission;

class MissionGivers {
public:
    static constexpr float kTriggerRadius = 1.6f;  // in world units, around the giver's feet

    // The mission assets of a map, by id; a map without its own list shares the last one.
    static std::vector<std::string> MissionAddresses(int mapId);
    // Places the map's givers under `mapRoot`, the first at `position` (the map's frame), each further one
    // `next` beyond the one before, and adds them to the controller's npcMissions.
    static std::vector<NPCMission*> Add(engine::GameObject& mapRoot, FishingController& controller, int mapId,
                                        engine::Vector3 position, engine::Vector3 next);
    // Opens the giver's bubble to its left (mirrored about its feet) or to its right, as its template has
    // it; the text inside reads forwards either way.
    static void OpenBubble(NPCMission& giver, bool left);
};
