#pragma once
// The shop's row list: one row per fish record of the shown tier, in ascending unit price, held or not.
// Rows are recycled: each Init parks every row in the idle list, then takes rows back from it (making new
// ones only when it runs dry), so their number only grows to the largest tier's fish count.
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class ElementUiRenderPopupFishShop;
class IDataFish;
class IDataGame;
class PopupFishShop;

class UiRenderPopupFishShop : public engine::Component {
public:
    // Design time.
    engine::TemplatePtr prefabRender;       // a row: an ElementUiRenderPopupFishShop at its root
    engine::Ref<engine::Transform> parent;  // where rows live (the scroll view's content)

    // State.
    engine::Ref<PopupFishShop> popupFishShop;
    int currentTab = 0;
    std::vector<engine::Ref<ElementUiRenderPopupFishShop>> elementUiRenderPopupFishShops;  // idle, inactive
    std::vector<std::pair<int, engine::Ref<ElementUiRenderPopupFishShop>>>
        dic;  // fish id to row, shown order
    IDataGame* dataGame = nullptr;
    IDataFish* dataFish = nullptr;

    void Init(PopupFishShop* popup, int _currentTab);

    // The row showing this fish, or null.
    ElementUiRenderPopupFishShop* RowOf(int fishId) const;

private:
    void InstanceRows();
    // The first idle row, activated, or a new one; null (logged) when the row template is unusable.
    ElementUiRenderPopupFishShop* TakeRow();
};
