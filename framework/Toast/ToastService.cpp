#include "framework/Toast/ToastService.h"

#include "engine/core/GameObject.h"
#include "engine/task/Routine.h"
#include "framework/Services/ServiceLocator.h"

void ToastService::Awake() {
    _pool = ToastPool(toastTemplate, toastRoot.Get(), preloadCount);
}

void ToastService::Initialize() {
    ServiceLocator::Register<IToastService>(this);
    engine::DontDestroyOnLoad(GetGameObject());
}

void ToastService::OnEnable() {
    if (!_queue.empty()) StartDrain();
}

void ToastService::OnDisable() {
    // The engine stops the drain routine; the toast on screen goes away with it and the requests still
    // queued wait for the next enable.
    _isPlaying = false;
    if (ToastView* view = _current.Get()) Recycle(view);
    _current = nullptr;
}

void ToastService::OnDestroy() {
    if (ServiceLocator::TryGet<IToastService>() == this) ServiceLocator::Unregister<IToastService>();
}

void ToastService::Show(const std::string& message, float duration) {
    _queue.push_back({message, duration});
    if (!_isPlaying && IsActiveAndEnabled()) StartDrain();
}

void ToastService::StartDrain() {
    engine::StartRoutine(this, [this] { return Drain(); });
}

engine::Task<> ToastService::Drain() {
    _isPlaying = true;
    while (!_queue.empty()) {
        ToastRequest request = std::move(_queue.front());
        _queue.pop_front();
        ToastView* view = _pool.Get();
        if (!view) continue;  // the pool has logged why
        view->GetGameObject()->SetActive(true);
        view->Setup(request.Message);
        _current = view;
        co_await view->Play(request.Duration);
        // Had this service been disabled or destroyed meanwhile, the await would have thrown.
        if (ToastView* shown = _current.Get()) Recycle(shown);
        _current = nullptr;
    }
    _isPlaying = false;
}

void ToastService::Recycle(ToastView* view) {
    if (engine::CanvasGroup* group = view->canvasGroup.Get()) group->alpha = 0;
    view->GetGameObject()->SetActive(false);
    _pool.Return(view);
}
