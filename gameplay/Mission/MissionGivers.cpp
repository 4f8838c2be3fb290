/*
 * Picks the mission assets of a map, places one giver for each and registers it with the fishing
 * controller. Add gets its list from MissionAddresses and returns the givers in that order.
 * OpenBubble works on a giver already placed and changes only its bubble's transforms.
 */
#include "gameplay/Mission/MissionGivers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/TextMesh.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Mission/NPCMission.h"

namespace {
// The fish a map's water holds: the starter pond asks for its most common fish and for its mutant (whose
// bite, for a mission, darkens the map), the later maps for fish of their own weight tiers.
const std::array<std::vector<std::string>, 3> kMissionsByMap{{
    {"Assets/Data/Mission/Mission_CrucianCarp.asset", "Assets/Data/Mission/Mission_MutantCrucianCarp.asset"},
    {"Assets/Data/Mission/Mission_CommonCarp.asset", "Assets/Data/Mission/Mission_Snakehead.asset"},
    {"Assets/Data/Mission/Mission_Cobia.asset"},
}};
}  // namespace

std::vector<std::string> MissionGivers::MissionAddresses(int mapId) {
    // The negative id is raised to 0 before the cast, since as a size_t it would become huge and
    // pick the last list. With three lists, -1 gives index 0, 2 gives 2 and 7 gives 2.
    const size_t index = std::min(static_cast<size_t>(std::max(mapId, 0)), kMissionsByMap.size() - 1);
    return kMissionsByMap[index];
}

std::vector<NPCMission*> MissionGivers::Add(engine::GameObject& mapRoot, FishingController& controller,
                                            int mapId, engine::Vector3 position, engine::Vector3 next) {
    std::vector<NPCMission*> givers;
    for (const std::string& address : MissionAddresses(mapId)) {
        auto* giver = NPCMission::CreateTemplate(address)->Instantiate<NPCMission>(mapRoot.GetTransform());
        giver->GetGameObject()->SetName("NPCMission_" + std::to_string(givers.size()));
        giver->GetTransform()->SetLocalPosition(position);
        // The trigger sits on the giver's root, the object that carries the NPCMission component
        // handling its contacts.
        auto* area = giver->GetGameObject()->AddComponent<engine::CircleCollider2D>();
        area->isTrigger = true;
        area->radius = kTriggerRadius;
        controller.npcMissions.emplace_back(giver);
        givers.push_back(giver);
        // Steps the local copy of the argument: from x 2 with a step of 3, the givers stand at 2,
        // 5 and 8.
        position = position + next;
    }
    return givers;
}

void MissionGivers::OpenBubble(NPCMission& giver, bool left) {
    engine::GameObject* bubble = giver.bubbleDialog.Get();
    if (!bubble) return;
    // Taking the absolute value before applying the sign makes repeated calls harmless: x 0.2 and
    // scale 1.3 become -0.2 and -1.3 on the left, however often it is asked for.
    const float side = left ? -1.0f : 1.0f;
    engine::Transform* transform = bubble->GetTransform();
    const engine::Vector3 at = transform->LocalPosition();
    const engine::Vector3 scale = transform->LocalScale();
    transform->SetLocalPosition({side * std::abs(at.x), at.y, at.z});
    transform->SetLocalScale({side * std::abs(scale.x), scale.y, scale.z});
    // The text is a child of the bubble and inherits its mirroring. A second negative scale
    // cancels it (-1.3 x -1 = 1.3), while the untouched text position still moves over with the
    // bubble.
    if (engine::TextMesh* text = giver.bobbleContentTxt.Get()) {
        engine::Transform* textTransform = text->GetGameObject()->GetTransform();
        const engine::Vector3 textScale = textTransform->LocalScale();
        textTransform->SetLocalScale({side * std::abs(textScale.x), textScale.y, textScale.z});
    }
}
