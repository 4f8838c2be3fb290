/*
 * Creates the tier tabs once and refreshes them on every later call. Either the full set exists or
 * none does, and each tab learns its tier from its position in the vector, so entries must not be
 * reordered or removed singly.
 */
#include "ui/FishShop/UiTabPopupFishShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/FishShop/ElementUiTabPopupFishShop.h"
#include "ui/FishShop/PopupFishShop.h"

void UiTabPopupFishShop::Init(PopupFishShop* popup, int _currentTab) {
    popupFishShop = popup;
    currentTab = _currentTab;
    if (!hasIntance) {
        // Tried once: a template that cannot make tabs is reported once, not at every refresh.
        hasIntance = true;
        engine::Transform* where = parent.Get() ? parent.Get() : GetTransform();
        for (int i = 0; i < kTierCount; ++i) {
            engine::GameObject* copy = prefabTab ? prefabTab->Instantiate(where) : nullptr;
            ElementUiTabPopupFishShop* tab = copy ? copy->GetComponent<ElementUiTabPopupFishShop>() : nullptr;
            if (!tab) {
                engine::Log::Error(
                    "[UiTabPopupFishShop] The tab template is missing or has no "
                    "ElementUiTabPopupFishShop: the shop has no tabs");
                if (copy) engine::Destroy(copy);
                // A failure part way undoes the earlier work: if the third copy has no tab
                // component, the two tabs already made are destroyed as well.
                for (const auto& made : elementUiTabPopupFishShops)
                    if (ElementUiTabPopupFishShop* old = made.Get()) engine::Destroy(old->GetGameObject());
                elementUiTabPopupFishShops.clear();
                break;
            }
            elementUiTabPopupFishShops.emplace_back(tab);
        }
    }
    // A vector emptied by a failed creation makes this loop do nothing, so the shop still opens
    // without tabs.
    for (size_t i = 0; i < elementUiTabPopupFishShops.size(); ++i)
        if (ElementUiTabPopupFishShop* tab = elementUiTabPopupFishShops[i].Get())
            tab->Init(popup, static_cast<int>(i), currentTab);
    if (engine::RectTransform* scrolled = content.Get())
        scrolled->SetAnchoredPosition({scrolled->AnchoredPosition().x, 0});
}
