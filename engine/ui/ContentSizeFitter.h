#pragma once
// Resizes its own rect to what its content asks (a layout group or a Text on the same object), per axis.
#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Apply();
};

}  // namespace engine
