/*
 * Keeps the row list in step with the chosen tier. Init first lets InstanceRows match rows to the
 * tier's fish records, then fills each matched row by fish id. `dic` holds the rows in use and
 * elementUiRenderPopupFishShops the idle ones; a row moves between the two and is never meant to
 * be in both.
 */
#include "ui/FishShop/UiRenderPopupFishShop.h"

#include <stdexcept>
#include <string>

#include "data/Fish/TypeFish.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/Services/ServiceLocator.h"
#include "ui/FishShop/ElementUiRenderPopupFishShop.h"
#include "ui/FishShop/PopupFishShop.h"

void UiRenderPopupFishShop::Init(PopupFishShop* popup, int _currentTab) {
    popupFishShop = popup;
    currentTab = _currentTab;
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataFish = ServiceLocator::TryGet<IDataFish>();
    // Runs before the loop, which relies on `dic` describing the new tier.
    InstanceRows();
    for (const auto& [fishId, ref] : dic)
        if (ElementUiRenderPopupFishShop* row = ref.Get()) row->Init(popup, fishId);
}

void UiRenderPopupFishShop::InstanceRows() {
    for (const auto& [fishId, ref] : dic) {
        ElementUiRenderPopupFishShop* row = ref.Get();
        // A row destroyed meanwhile is dropped here, because its reference is not carried over to
        // the idle list.
        if (!row) continue;
        row->GetGameObject()->SetActive(false);
        elementUiRenderPopupFishShops.push_back(ref);
    }
    // Cleared before the data checks, so each early return below leaves an empty list rather than
    // the previous tier's fish.
    dic.clear();

    if (!dataFish) {
        engine::Log::Error("[UiRenderPopupFishShop] No IDataFish service: the fish list stays empty");
        return;
    }
    std::vector<const DataFishConfig*> records;
    try {
        records = dataFish->GetFishConfigList(static_cast<TypeFish>(currentTab));
    } catch (const std::out_of_range&) {
        engine::Log::Error("[UiRenderPopupFishShop] The fish database has no list for tier " +
                           std::to_string(currentTab) + ": the fish list stays empty");
        return;
    }
    for (const DataFishConfig* record : records) {
        if (!record) continue;
        // Searches the rows assigned so far in this pass: for ids 3, 7, 3 the third record finds
        // the first one's row and is skipped.
        if (RowOf(record->idFish)) {
            engine::Log::Error("[UiRenderPopupFishShop] Fish id " + std::to_string(record->idFish) +
                               " is listed twice in tier " + std::to_string(currentTab) +
                               "; it is shown once");
            continue;
        }
        ElementUiRenderPopupFishShop* row = TakeRow();
        // Null means the template is unusable, which would hold for the remaining records too;
        // stopping logs it once per refresh.
        if (!row) break;
        // A recycled row still has its old place among its siblings. Moving each one last as it is
        // taken makes the display order follow the record order.
        row->GetTransform()->SetAsLastSibling();
        dic.emplace_back(record->idFish, row);
    }
}

ElementUiRenderPopupFishShop* UiRenderPopupFishShop::RowOf(int fishId) const {
    for (const auto& [id, ref] : dic)
        if (id == fishId) return ref.Get();
    return nullptr;
}

ElementUiRenderPopupFishShop* UiRenderPopupFishShop::TakeRow() {
    while (!elementUiRenderPopupFishShops.empty()) {
        // The reference is copied out and erased before it is tested, so dead entries are
        // discarded and the loop is sure to end.
        engine::Ref<ElementUiRenderPopupFishShop> ref = elementUiRenderPopupFishShops.front();
        elementUiRenderPopupFishShops.erase(elementUiRenderPopupFishShops.begin());
        if (ElementUiRenderPopupFishShop* row = ref.Get()) {
            row->GetGameObject()->SetActive(true);
            return row;
        }
    }
    if (!prefabRender) {
        engine::Log::Error("[UiRenderPopupFishShop] No row template: the fish list stays incomplete");
        return nullptr;
    }
    engine::Transform* where = parent.Get() ? parent.Get() : GetTransform();
    engine::GameObject* copy = prefabRender->Instantiate(where);
    ElementUiRenderPopupFishShop* row = copy ? copy->GetComponent<ElementUiRenderPopupFishShop>() : nullptr;
    if (!row) {
        engine::Log::Error("[UiRenderPopupFishShop] The row template '" + prefabRender->Name() +
                           "' has no ElementUiRenderPopupFishShop: the fish list stays incomplete");
        // The copy is already under the list's parent, so it would stay visible as a stray object
        // if it were not destroyed.
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    return row;
}
