#pragma once
// A skeleton on a UI canvas: its origin at the rect's pivot, one drawing pixel per canvas unit (scale it
// with the object's scale), drawn in the canvas order like any graphic, with the graphic's colour, tint,
// canvas-group alpha and grey-scale. It does not take the pointer unless raycastTarget is set.
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    SkeletonGraphic() { raycastTarget = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void DrawContent(const UiDrawArgs& args, Vector2 offset, const Color* effectColor) override;
    std::string PlayerName() const override { return GetName(); }
};

}  // namespace engine
