#pragma once
// The idle toast views of a ToastService, first in, first out. Views are made from the template under the
// root, inactive, and never destroyed by the pool; a view destroyed by someone else is skipped.
#include <deque>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Toast/ToastView.h"

class ToastPool {
public:
    ToastPool() = default;
    // Makes `preloadCount` idle views at once.
    ToastPool(engine::TemplatePtr toastTemplate, engine::Transform* root, int preloadCount);

    // The oldest idle view, else a new inactive one; null (with a logged error) when the template cannot
    // make one.
    ToastView* Get();
    // Queues the view as idle again; its caller has reset it.
    void Return(ToastView* view);

    int IdleCount() const;
    // Views made so far, preloaded ones included.
    int CreatedCount() const { return _created; }

private:
    ToastView* Create();

    std::deque<engine::Ref<ToastView>> _idle;
    engine::TemplatePtr _template;
    engine::Ref<engine::Transform> _root;
    int _created = 0;
};
