/*
 * Builds the flying coin as a root that carries the behaviour and a child that carries the
 * picture, stretched to the root so that it follows the root's movement and scale.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "ui/Hud/UIFlyCoin.h"

namespace {
constexpr engine::Vector2 kCoinSize{84, 84};
}  // namespace

engine::TemplatePtr UIFlyCoin::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UIFlyCoin",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kCoinSize);
            // The group must sit on the same object as UIFlyCoin, because Play looks it up there
            // to reset the alpha.
            auto* group = root.AddComponent<CanvasGroup>();
            group->interactable = false;
            group->blocksRaycasts = false;
            Image* picture = UiBuilder::CreateImage("Coin", root.GetTransform(), "ui/coin", kCoinSize);
            picture->raycastTarget = false;
            RectTransform::Of(picture->GetGameObject())->StretchToParent();
            root.AddComponent<UIFlyCoin>();
        },
        Template::Root::Rect);
}
