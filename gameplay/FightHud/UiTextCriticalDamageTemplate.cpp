#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "gameplay/FightHud/UiTextCriticalDamage.h"

namespace {
constexpr engine::Vector2 kSize{420, 120};
constexpr int kFontSize = 88;
constexpr engine::Color kOutline{0.45f, 0.12f, 0.05f, 0.95f};
}  // namespace

engine::TemplatePtr UiTextCriticalDamage::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UiTextCriticalDamage",
        [](GameObject& root) {
            const DamageLabelParts parts = BuildDamageLabel(root, {.size = kSize,
                                                                   .fontSize = kFontSize,
                                                                   .color = Palette::Get("gold"),
                                                                   .outline = kOutline,
                                                                   .outlineDistance = 4});
            root.AddComponent<UiTextCriticalDamage>()->Wire(parts);
        },
        Template::Root::Rect);
}
