#pragma once
// A placeholder for a medium-rectangle slot: it holds the slot's object, and its enable and disable hooks
// do nothing with it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AdsMrecController : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::GameObject> adsNative;
};
