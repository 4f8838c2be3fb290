#pragma once
// Shows queued toasts one after another on pooled views: one drain routine takes the requests in order and
// plays each on an idle view, which goes back to the pool once it has faded out. The start-up sequence's
// Initialize registers the service as IToastService and keeps its object across scene loads.
#include <deque>
#include <optional>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "framework/Services/IInitializable.h"
#include "framework/Toast/IToastService.h"
#include "framework/Toast/ToastPool.h"
#include "framework/Toast/ToastView.h"

class ToastService : public engine::Component, public IToastService, public IInitializable {
public:
    struct ToastRequest {
        std::string Message;
        float Duration = 0;
        std::optional<engine::Rect> NextTo;  // on the logical screen; none: the usual place
    };

    // Design time.
    engine::TemplatePtr toastTemplate;         // the ToastView template
    engine::Ref<engine::Transform> toastRoot;  // where views are made
    int preloadCount = 3;

    void Show(const std::string& message, float duration = 2) override;
    void ShowNextTo(const std::string& message, float duration, const engine::Rect& nextTo) override;
    void Initialize() override;

    bool IsPlaying() const { return _isPlaying; }
    int QueuedCount() const { return static_cast<int>(_queue.size()); }
    const ToastPool& Pool() const { return _pool; }

    // The service on its own overlay canvas, drawn above the popups (ToastServiceTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartDrain();
    void Enqueue(ToastRequest request);
    // Back to its usual place, or just below `nextTo` (above it when below is off screen) when one is given.
    static void Place(ToastView* view, const std::optional<engine::Rect>& nextTo);
    engine::Task<> Drain();
    // Hides the view and hands it back to the pool.
    void Recycle(ToastView* view);

    ToastPool _pool;
    std::deque<ToastRequest> _queue;
    bool _isPlaying = false;
    engine::Ref<ToastView> _current;  // the view playing in the drain
};
