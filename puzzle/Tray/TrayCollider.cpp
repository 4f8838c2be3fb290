/*
 * Answers which pick-up box lies under a point from one list shared by all colliders. OnEnable
 * appends and OnDisable removes, so the list keeps the order of enabling, and OverlapPoint walks
 * it backwards to settle overlaps.
 */
#include "puzzle/Tray/TrayCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

std::vector<engine::Ref<TrayCollider>>& TrayCollider::Enabled() {
    // Built on first use, so it does not depend on the initialisation order of other statics.
    static std::vector<engine::Ref<TrayCollider>> enabled;
    return enabled;
}

void TrayCollider::OnEnable() {
    Enabled().emplace_back(this);
}

void TrayCollider::OnDisable() {
    auto& enabled = Enabled();
    engine::Ref<TrayCollider> self(this);
    enabled.erase(std::remove(enabled.begin(), enabled.end(), self), enabled.end());
}

bool TrayCollider::Contains(engine::Vector3 worldPoint) const {
    // Testing in the object's frame lets the box follow its position, rotation and scale. Edges
    // count as inside: a size of 3.3 without offset reaches from -1.65 to 1.65.
    engine::Vector3 local = GetTransform()->InverseTransformPoint(worldPoint);
    return std::abs(local.x - offset.x) <= size.x / 2 && std::abs(local.y - offset.y) <= size.y / 2;
}

TrayCollider* TrayCollider::OverlapPoint(engine::Vector3 worldPoint) {
    auto& enabled = Enabled();
    // Dead entries (a destroyed scene) are dropped on the way.
    std::erase_if(enabled, [](const engine::Ref<TrayCollider>& ref) { return !ref.IsAlive(); });
    for (auto it = enabled.rbegin(); it != enabled.rend(); ++it) {
        TrayCollider* collider = it->Get();
        if (collider && collider->IsActiveAndEnabled() && collider->Contains(worldPoint)) return collider;
    }
    return nullptr;
}
