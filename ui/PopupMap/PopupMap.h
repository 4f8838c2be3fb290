#pragma once
// The map selection popup. Every opening rebuilds its list: one cell per map record, in database order,
// taken from the cells of the last opening before new ones are made, so cells are made once and reused.
// Filling a cell in is what unlocks its map by the player's level (ElementMap).
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

class ElementMap;
class IDataMap;

class PopupMap : public UiCanvas {
public:
    // Design time.
    engine::Ref<engine::Button> btnBack;
    engine::TemplatePtr prefabElementMap;   // a cell: an ElementMap at its root
    engine::Ref<engine::Transform> parent;  // where cells live (the scroll view's content)

    // State.
    std::vector<engine::Ref<ElementMap>> _cache;                // idle cells, inactive
    std::vector<std::pair<int, engine::Ref<ElementMap>>> _map;  // map id to its cell, in display order
    IDataMap* dataMap = nullptr;

    using UiCanvas::Init;
    // A show also rebuilds the list.
    void Show(bool _isShow) override;
    void Init();

    // Each map record's picture and the cell template's own sprites.
    void AddSpritesShownLater(std::vector<const engine::Sprite*>& sprites) const override;

    // The cell listing this map, or null.
    ElementMap* CellOf(int mapId) const;

    // The popup on a wooden panel with a scroll view of cells (PopupMapTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClickBtnBack();
    // The first idle cell, activated, or a new one; null (logged) when the cell template is unusable.
    ElementMap* TakeCell();
};
