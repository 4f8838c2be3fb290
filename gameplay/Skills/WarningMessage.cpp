/*
 * Takes a warning from the pool to the screen and back. Show spawns a copy and sorts its canvas,
 * OnSpawn starts the animation, and the end of that animation returns the copy through its
 * PoolHandle. Awake has to come before OnSpawn, which does nothing without the rect found there.
 * Copies are reused, so each spawn resets what the last run changed.
 */
#include "gameplay/Skills/WarningMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ObjectPooling/PoolHandle.h"
#include "framework/ObjectPooling/PoolService.h"

void WarningMessage::Awake() {
    rectTransform = engine::RectTransform::Of(GetGameObject());
    PoolHandle* handle = GetGameObject()->GetComponent<PoolHandle>();
    if (!handle) handle = GetGameObject()->AddComponent<PoolHandle>();
    poolHandle = handle;
}

void WarningMessage::OnSpawn() {
    // A sequence left from an earlier use would go on writing the same scale and height as the new
    // one.
    sequence.Kill();
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    rect->SetLocalScale({kStartScale, kStartScale, 1});
    // Only the height is reset, as the animation leaves x alone.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    engine::Ref<WarningMessage> self(this);
    engine::Ref<engine::RectTransform> target(rect);
    sequence = engine::Tweens::CreateSequence();
    // Join runs the rise alongside the scaling, so the whole takes 0.5 s and not 1 s.
    sequence.Append(engine::Tweens::Scale(rect, engine::Vector3{1, 1, 1}, kDuration))
        .Join(engine::Tweens::To(
            [target] {
                engine::RectTransform* r = target.Get();
                return r ? r->AnchoredPosition().y : 0.0f;
            },
            [target](float y) {
                if (engine::RectTransform* r = target.Get())
                    r->SetAnchoredPosition({r->AnchoredPosition().x, y});
            },
            kRise, kDuration))
        .SetTarget(this)
        .OnComplete([self] {
            if (WarningMessage* warning = self.Get())
                if (PoolHandle* handle = warning->poolHandle.Get()) handle->Despawn();
        });
}

void WarningMessage::OnDespawn() {
    // Without this, a copy returned early would reach OnComplete and be despawned again.
    sequence.Kill();
}

WarningMessage* WarningMessage::Show(const engine::TemplatePtr& warningPrefab,
                                     engine::Transform* warningRoot) {
    if (!warningPrefab) {
        engine::Log::Error("WarningMessage: no warning template is set");
        return nullptr;
    }
    WarningMessage* warning = PoolService::Spawn<WarningMessage>(warningPrefab, warningRoot);
    if (!warning) return nullptr;
    if (!warning->GetGameObject()->GetComponent<PoolHandle>())
        warning->GetGameObject()->AddComponent<PoolHandle>();
    engine::Canvas* own = warning->GetGameObject()->GetComponent<engine::Canvas>();
    // The search starts at the parent because one started at the warning would find its own canvas
    // first.
    engine::Transform* parent = warning->GetTransform()->GetParent();
    engine::Canvas* above =
        parent ? parent->GetGameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    if (own && above) {
        // Under a canvas with order 5 the warning draws at 6 in the same layer; the override is
        // what makes its own order count.
        own->overrideSorting = true;
        own->sortingLayerName = above->sortingLayerName;
        own->sortingOrder = above->sortingOrder + 1;
    }
    return warning;
}
