#include "gameplay/SceneFlow/MapPlaces.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "gameplay/Mission/MissionGivers.h"
#include "gameplay/Mission/NPCMission.h"
#include "gameplay/SceneFlow/MapLook.h"
#include "ui/Common/CanvasResolution.h"

// The givers' row is mirrored as drawn on a map with the water on the left: kGiver places the space a giver
// takes up with its bubble opening to the right (kGiverDrawn, from its feet). On a portrait screen the first
// giver's bubble opens away from the water and the next one's towards the middle, within that same space, so
// that the places are mirrored whole with the map; on a squat screen they stack, their bubbles opening alike.
void MapPlaces::Apply(bool squat) {
    using namespace MapLayout;
    squat_ = squat;
    screenRevision_ = engine::Screen::Revision();
    const engine::Vector2 first = squat ? kSquatGiver : kGiver;
    const engine::Vector2 next = squat ? kSquatNextGiver : kNextGiver;
    const float span = kGiverDrawn.xMin() + kGiverDrawn.xMax();
    engine::Vector3 at{water > 0 ? first.x : -first.x - span, first.y, 0};
    for (size_t i = 0; i < givers.size(); ++i, at = at + engine::Vector3{water * next.x, next.y, 0}) {
        NPCMission* giver = givers[i].Get();
        if (!giver) continue;
        const bool left = !squat && (i == 0) == (water > 0);
        giver->GetTransform()->SetLocalPosition({at.x + (left ? span : 0), at.y, at.z});
        MissionGivers::OpenBubble(*giver, left);
    }
    if (engine::GameObject* object = car.Get()) {
        const engine::Vector2 place = squat ? kSquatCar : kCar;
        object->GetTransform()->SetLocalPosition({water * place.x, place.y, 0});
    }
}

void MapPlaces::LateUpdate() {
    if (screenRevision_ == engine::Screen::Revision()) return;
    screenRevision_ = engine::Screen::Revision();
    const bool squat = CanvasResolution::SquatScreen();
    if (squat != squat_) Apply(squat);
}
