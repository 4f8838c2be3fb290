#pragma once
// Makes its canvas render through the scene's main camera, on the sorting layer and order it is given,
// when it wakes, so the UI can sort among the world's sprites and particles.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

class ApplyCanvasCamera : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Canvas> canvas;
    std::string sortingLayerName = "Default";
    int sortingLayerOrder = 0;

protected:
    void Awake() override;
};
