#pragma once
// A short pooled warning: on spawn it settles from 1.1 times its size while rising 70 units over 0.5 s,
// then returns itself to its pool.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ObjectPooling/IPoolable.h"

namespace engine {
class RectTransform;
}
class PoolHandle;

class WarningMessage : public engine::Component, public IPoolable {
public:
    static constexpr float kDuration = 0.5f;
    static constexpr float kStartScale = 1.1f;
    static constexpr float kRise = 70;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Sequence sequence;
    engine::Ref<PoolHandle> poolHandle;

    void OnSpawn() override;
    void OnDespawn() override;

    // Takes a copy of `warningPrefab` from the pool under `warningRoot`; a copy with a canvas of its own
    // draws just above the canvas it sits in. Null (logged) without a template.
    static WarningMessage* Show(const engine::TemplatePtr& warningPrefab, engine::Transform* warningRoot);
    // A label on a rounded panel; an empty term leaves the text untranslated.
    static engine::TemplatePtr CreateTemplate(const std::string& name, const std::string& term,
                                              const std::string& text);

protected:
    void Awake() override;
};
