/*
 * Maps the screen's aspect to a match in six steps and writes it to the referenced scaler on
 * waking and after each change of screen revision.
 */
#include "ui/Common/CanvasScalerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "ui/Common/ScreenAspect.h"

float CanvasScalerController::MatchForAspect(float aspect) {
    // Tested from the longest screen down, so the first threshold reached wins: 20:9 (2.22) gives
    // 0.65, 16:9 (1.78) gives 0.5 and 4:3 gives 0.3.
    if (aspect >= 2.3f) return 0.75f;
    if (aspect >= 2.1f) return 0.65f;
    if (aspect >= 1.9f) return 0.55f;
    if (aspect >= 1.7f) return 0.5f;
    if (aspect >= 1.4f) return 0.4f;
    return 0.3f;
}

CanvasScalerController* CanvasScalerController::AddTo(engine::Canvas* canvas) {
    if (!canvas) return nullptr;
    engine::GameObject* object = canvas->GetGameObject();
    auto* controller = object->AddComponent<CanvasScalerController>();
    // Awake reports an error if this is still empty, so the object must not wake between adding
    // the component and this line.
    controller->scaler = object->GetComponent<engine::CanvasScaler>();
    return controller;
}

void CanvasScalerController::Awake() {
    if (!scaler.Get()) {
        engine::Log::Error("CanvasScalerController: no canvas scaler set on '" + GetName() + "'");
        return;
    }
    Apply();
}

void CanvasScalerController::Update() {
    if (screenRevision_ != engine::Screen::Revision()) Apply();
}

void CanvasScalerController::Apply() {
    engine::CanvasScaler* canvasScaler = scaler.Get();
    if (!canvasScaler) return;
    screenRevision_ = engine::Screen::Revision();
    canvasScaler->matchWidthOrHeight = MatchForAspect(ScreenAspect());
}
