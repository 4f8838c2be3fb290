#pragma once
// Added by the pool to every copy it hands out: lets the copy return itself, once per spawn.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PoolHandle : public engine::Component {
public:
    // Returns the copy to its pool; does nothing when it was already returned since its last spawn.
    void Despawn();
    // Set by the pool at each spawn; clears isDespawned.
    void Bind(engine::TemplatePtr tmpl, engine::Component* instance);

private:
    engine::TemplatePtr template_;            // the template the copy was made from
    engine::Ref<engine::Component> instance;  // the pooled component on this object
    bool isDespawned = false;
};
