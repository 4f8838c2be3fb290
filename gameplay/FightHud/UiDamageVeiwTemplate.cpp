#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/FightHud/UiDamageVeiw.h"
#include "gameplay/FightHud/UiTextCriticalDamage.h"
#include "gameplay/FightHud/UiTextDamage.h"

namespace {
// A rod ticks a few times a second and each label lives a second.
constexpr int kNumberPool = 8;
constexpr int kNumberCriticalPool = 4;
}  // namespace

engine::TemplatePtr UiDamageVeiw::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UiDamageVeiw",
        [](GameObject& root) {
            RectTransform::Of(&root)->StretchToParent();
            // Labels are placed in this canvas's rectangle, over the whole screen.
            auto* canvas = root.AddComponent<Canvas>();

            auto* view = root.AddComponent<UiDamageVeiw>();
            view->parent = canvas;
            view->prefabTextDamage = UiTextDamage::CreateTemplate();
            view->prefabTextCriticalDamage = UiTextCriticalDamage::CreateTemplate();
            view->numberPool = kNumberPool;
            view->numberCriticalPool = kNumberCriticalPool;
        },
        Template::Root::Rect);
}
