#pragma once
// The rod shop's row list. Rows are rebuilt only when the tab changes: every row goes idle, then the kind's
// records, in database order, each take the first idle row or a new one from the row template. Every Init
// refreshes every row. The number of rows only grows, to the largest kind's rod count.
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class ElementUiRenderPopupRod;
class IDataGame;
class IDataRod;
class PopupRod;

class UiRenderPopupRod : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Transform> parent;           // where rows live
    engine::Ref<engine::RectTransform> rectContent;  // the scrolled content
    engine::TemplatePtr prefabElementRod;            // a row: an ElementUiRenderPopupRod at its root

    // State.
    std::vector<std::pair<int, engine::Ref<ElementUiRenderPopupRod>>>
        elementUiRenderPopupRods;                             // rod id to its row, in display order
    std::vector<engine::Ref<ElementUiRenderPopupRod>> cache;  // idle rows, inactive
    int currentTab = -1;                                      // -1 until the first build
    IDataGame* dataGame = nullptr;
    IDataRod* dataRod = nullptr;

    void Init(PopupRod* popup, int _currentTab);

    // The row listing this rod, or null.
    ElementUiRenderPopupRod* RowOf(int rodId) const;

private:
    void Rebuild();
    // The first idle row, activated, or a new one; null (logged) when the row template is unusable.
    ElementUiRenderPopupRod* TakeRow();
};
