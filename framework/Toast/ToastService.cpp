#include "framework/Toast/ToastService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/task/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/Services/ServiceLocator.h"

namespace {
constexpr float kNextToGap = 16;  // logical screen units between a toast and the rect it is shown next to
}  // namespace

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
    Enqueue({message, duration, std::nullopt});
}

void ToastService::ShowNextTo(const std::string& message, float duration, const engine::Rect& nextTo) {
    Enqueue({message, duration, nextTo});
}

void ToastService::Enqueue(ToastRequest request) {
    _queue.push_back(std::move(request));
    if (!_isPlaying && IsActiveAndEnabled()) StartDrain();
}

void ToastService::Place(ToastView* view, const std::optional<engine::Rect>& nextTo) {
    auto* rect = engine::RectTransform::Of(view->GetGameObject());
    if (!rect) return;
    rect->SetAnchoredPosition({0, 0});
    if (!nextTo) return;
    const engine::Rect shown = engine::RectTransformUtility::ScreenRect(rect);
    if (shown.height <= 0) return;
    float shift = nextTo->yMin() - kNextToGap - shown.yMax();                          // just below it
    if (shown.yMin() + shift < 0) shift = nextTo->yMax() + kNextToGap - shown.yMin();  // else above it
    // Screen units to the parent's; the toast canvas maps them by a scale alone.
    const float screenPerLocal = shown.height / std::max(rect->Size().y * rect->LocalScale().y, 1e-3f);
    rect->SetAnchoredPosition({0, shift / screenPerLocal});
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
        Place(view, request.NextTo);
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
