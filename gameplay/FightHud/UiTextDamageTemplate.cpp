#include <memory>

#include "engine/core/GameObject.h"
#include "gameplay/FightHud/UiTextDamage.h"

namespace {
constexpr engine::Vector2 kSize{320, 90};
constexpr int kFontSize = 64;
constexpr engine::Rgba8 kColorRope{255, 255, 255, 255};
constexpr engine::Rgba8 kColorSkill{155, 228, 106, 255};  // green: it stands out on the water
constexpr engine::Color kOutline{0.16f, 0.10f, 0.05f, 0.9f};
}  // namespace

engine::TemplatePtr UiTextDamage::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UiTextDamage",
        [](GameObject& root) {
            const DamageLabelParts parts = BuildDamageLabel(root, {.size = kSize,
                                                                   .fontSize = kFontSize,
                                                                   .color = Color::White(),
                                                                   .outline = kOutline,
                                                                   .outlineDistance = 3});
            auto* view = root.AddComponent<UiTextDamage>();
            view->Wire(parts);
            view->colorRope = kColorRope;
            view->colorSkill = kColorSkill;
        },
        Template::Root::Rect);
}
