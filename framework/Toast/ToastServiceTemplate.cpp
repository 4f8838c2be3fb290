/*
 * Builds the toast service's object in code: a canvas with its scaler, a rect that holds the
 * toasts, and the service wired to that rect and to the view template.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Toast/ToastService.h"
#include "framework/Toast/ToastView.h"

namespace {
// Above every popup canvas.
constexpr int kToastSortingOrder = 5000;
}  // namespace

engine::TemplatePtr ToastService::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "ToastService",
        [](GameObject& root) {
            auto* canvas = root.AddComponent<Canvas>();
            canvas->sortingOrder = kToastSortingOrder;
            auto* scaler = root.AddComponent<CanvasScaler>();
            // Weighs the screen's width and height equally when scaling.
            scaler->matchWidthOrHeight = 0.5f;
            canvas->UpdateRootTransform();

            // Upper middle of the screen.
            RectTransform* toasts = UiBuilder::CreateRect("ToastRoot", root.GetTransform(), {1000, 200});
            UiBuilder::Place(toasts, {0.5f, 0.75f}, {0.5f, 0.5f}, {0, 0});

            auto* service = root.AddComponent<ToastService>();
            // ToastService::Awake copies the template and the root into its pool, which makes its
            // views from them.
            service->toastTemplate = ToastView::CreateTemplate();
            service->toastRoot = toasts;
        },
        Template::Root::Rect);
}
