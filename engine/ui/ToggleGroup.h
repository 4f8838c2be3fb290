#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Turns the other toggles of the group off; called by a toggle turning on.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    // The toggles that name this group, in the loaded scenes.
    std::vector<Toggle*> Toggles() const;
};

}  // namespace engine
