/*
 * Tints the map background from bite events on the bus. The listener is added when the component
 * starts and removed when it is destroyed, and a flag records whether there is one to remove.
 */
#include "gameplay/World/MapInfo.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/EventBus/EventBus.h"

namespace {
using MutantListener = engine::Delegate<void(const GameEvent::OnMutantFishBite&)>;
}  // namespace

void MapInfo::Start() {
    EventBus::AddListener<GameEvent::OnMutantFishBite>(MutantListener::Bind(this, &MapInfo::OnMutantFishBite),
                                                       0, true);
    listening_ = true;
}

void MapInfo::OnDestroy() {
    // Destruction can come before Start has run; then no listener was added and none is removed.
    if (!listening_) return;
    listening_ = false;
    EventBus::RemoveListener<GameEvent::OnMutantFishBite>(
        MutantListener::Bind(this, &MapInfo::OnMutantFishBite));
}

void MapInfo::OnMutantFishBite(const GameEvent::OnMutantFishBite& evt) {
    if (engine::SpriteRenderer* renderer = background.Get())
        renderer->color = evt.Bited ? bossColor : normalColor;
}
