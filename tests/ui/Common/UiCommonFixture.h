#pragma once
// Shared by the small UI piece tests: a headless world whose screen and safe area a test may change, and a
// sound service that records what it was asked to play.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "support/FakeSound.h"
#include "support/WorldFixture.h"

namespace uitest {

inline constexpr float kDt = 1.0f / 64.0f;

class UiCommonFixture : public testing_support::WorldFixture {
protected:
    UiCommonFixture() {
        engine::Screen::ResetToReference();
        ServiceLocator::ClearAll();
    }
    ~UiCommonFixture() override {
        world_.reset();
        ServiceLocator::ClearAll();
        engine::Screen::ResetToReference();
    }

    // A UI object; under `parent` when given.
    static engine::GameObject* CreateUi(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    }
    static engine::RectTransform* RectOf(engine::GameObject* object) {
        return engine::RectTransform::Of(object);
    }
    // Builds objects as a scene does: everything made inside `build` wakes once it returns, so design-time
    // fields set in there are seen by Awake.
    template <typename F>
    void Build(F&& build) {
        engine::World::ConstructionScope scope(world());
        build();
    }
};

}  // namespace uitest
