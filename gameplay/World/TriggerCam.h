#pragma once
// A trigger that runs design-time actions when the avatar (tagged "Player") enters or leaves it.
#include "engine/core/Component.h"
#include "engine/physics/IContactHandler2D.h"
#include "engine/ui/UiEvent.h"

class TriggerCam : public engine::Component, public engine::IContactHandler2D {
public:
    // Design time.
    engine::UiEvent<> onEnter;
    engine::UiEvent<> onExit;

    bool isLive = false;  // cleared when it starts; nothing reads it

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Start() override { isLive = false; }
};
