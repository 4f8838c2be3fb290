#pragma once
// The shop's tab bar: one tab per fish weight tier, made at the first Init and kept for good; each Init
// marks the chosen one and the tiers that hold fish, and scrolls the content back to its top.
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class ElementUiTabPopupFishShop;
class PopupFishShop;

class UiTabPopupFishShop : public engine::Component {
public:
    // The five values of TypeFish, in order.
    static constexpr int kTierCount = 5;

    // Design time.
    engine::TemplatePtr prefabTab;               // a tab: an ElementUiTabPopupFishShop at its root
    engine::Ref<engine::Transform> parent;       // where tabs are created
    engine::Ref<engine::RectTransform> content;  // the scrolled content, back to y 0 at each Init

    // State.
    engine::Ref<PopupFishShop> popupFishShop;
    int currentTab = 0;
    bool hasIntance = false;                                                         // the tabs were made
    std::vector<engine::Ref<ElementUiTabPopupFishShop>> elementUiTabPopupFishShops;  // index = TypeFish

    void Init(PopupFishShop* popup, int _currentTab);
};
