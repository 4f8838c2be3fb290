/*
 * Hands out toast views from a queue of idle ones and makes a new one when the queue runs dry. A
 * view handed out is not tracked here, so it becomes idle again only through Return.
 */
#include "framework/Toast/ToastPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ToastPool::ToastPool(engine::TemplatePtr toastTemplate, engine::Transform* root, int preloadCount)
    : _template(std::move(toastTemplate)), _root(root) {
    for (int i = 0; i < preloadCount; ++i) {
        ToastView* view = Create();
        // One failure ends the preload, so a bad template is not tried and logged again for the
        // remaining copies.
        if (!view) break;
        _idle.emplace_back(view);
    }
}

ToastView* ToastPool::Get() {
    while (!_idle.empty()) {
        ToastView* view = _idle.front().Get();
        // Popped before the check, so an entry whose view was destroyed is dropped for good.
        _idle.pop_front();
        if (view) return view;
    }
    return Create();
}

void ToastPool::Return(ToastView* view) {
    if (view) _idle.emplace_back(view);
}

int ToastPool::IdleCount() const {
    return static_cast<int>(
        std::count_if(_idle.begin(), _idle.end(), [](const auto& v) { return v.IsAlive(); }));
}

ToastView* ToastPool::Create() {
    if (!_template) {
        engine::Log::Error("ToastPool: no toast template; the toast is not shown");
        return nullptr;
    }
    engine::GameObject* copy = _template->Instantiate(_root.Get());
    auto* view = copy ? copy->GetComponent<ToastView>() : nullptr;
    if (!view) {
        engine::Log::Error("ToastPool: template '" + _template->Name() + "' has no ToastView");
        engine::Destroy(copy);
        return nullptr;
    }
    copy->SetActive(false);
    ++_created;
    return view;
}
