#pragma once
// A box that the pointer query finds: the tray's pick-up area, `size` wide and high around `offset` in
// its object's frame. OverlapPoint answers for enabled boxes on active objects, the last enabled first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class TrayCollider : public engine::Component {
public:
    engine::Vector2 size{1, 1};
    engine::Vector2 offset{0, 0};

    bool Contains(engine::Vector3 worldPoint) const;
    // The box under a world point, or null.
    static TrayCollider* OverlapPoint(engine::Vector3 worldPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<engine::Ref<TrayCollider>>& Enabled();
};
