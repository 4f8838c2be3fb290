#pragma once
// Marks a UI rect whose screen position an ad could be placed at; the first one to wake is Instance.
// Nothing reads it yet.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SetPositionAds : public engine::Component {
public:
    static SetPositionAds* Instance() { return instance.Get(); }

    // The rect's world position as a screen point, with no camera (overlay canvases).
    engine::Vector2 GetUIPositionOnScreen() const;

protected:
    void Awake() override;

private:
    inline static engine::Ref<SetPositionAds> instance;
};
