/*
 * Holds one map's scene references and colours and swaps the background colour in reaction to a
 * bite event. Start and OnDestroy bracket the subscription, and the handler writes one of the two
 * colours to the renderer.
 */
#pragma once
// Per-map scene data; its background darkens while a mutant fish is hooked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/EventBus/GameEvent.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class MapInfo : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Transform> playerSpawnPos;
    std::vector<engine::Ref<engine::Transform>> fishingPos;
    engine::Ref<engine::SpriteRenderer> background;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color bossColor{0, 0, 0, 1};

    const std::vector<engine::Ref<engine::Transform>>& FishingPos() const { return fishingPos; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMutantFishBite(const GameEvent::OnMutantFishBite& evt);
    // True from the end of Start until OnDestroy, so that a removal follows an add and happens
    // once.
    bool listening_ = false;
};
