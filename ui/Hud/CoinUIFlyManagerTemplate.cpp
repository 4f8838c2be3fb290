#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/Hud/CoinUIFlyManager.h"
#include "ui/Hud/UIFlyCoin.h"

engine::TemplatePtr CoinUIFlyManager::CreateTemplate() {
    using namespace engine;
    // One coin template for every copy of the manager: the coin pool is keyed by it.
    static const TemplatePtr coin = UIFlyCoin::CreateTemplate();
    return std::make_shared<Template>(
        "CoinUIFlyManager",
        [](GameObject& root) {
            // Place it last in its canvas, so the coins fly over the counters.
            RectTransform* holder = RectTransform::Of(&root);
            holder->StretchToParent();
            auto* manager = root.AddComponent<CoinUIFlyManager>();
            manager->coinHolder = holder;
            manager->coinPrefab = coin;
        },
        Template::Root::Rect);
}
