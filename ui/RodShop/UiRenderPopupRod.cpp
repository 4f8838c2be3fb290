/*
 * Fills the rod shop's list with the rods of the chosen kind and refreshes their rows. A change of
 * tab makes Rebuild move the shown rows to the cache and take rows back through TakeRow, which
 * instantiates the template once the cache is empty. Init then gives the rows their rod ids, so a
 * reused row stops showing its former rod.
 */
#include "ui/RodShop/UiRenderPopupRod.h"

#include <stdexcept>
#include <string>

#include "data/Services/IDataGame.h"
#include "data/Services/IDataRod.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/Services/ServiceLocator.h"
#include "ui/RodShop/ElementUiRenderPopupRod.h"
#include "ui/RodShop/PopupRod.h"

void UiRenderPopupRod::Init(PopupRod* popup, int _currentTab) {
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!dataRod) dataRod = ServiceLocator::TryGet<IDataRod>();
    // currentTab starts at -1, so the first Init builds the list even for tab 0.
    if (currentTab != _currentTab) {
        currentTab = _currentTab;
        Rebuild();
    }
    for (const auto& [rodId, ref] : elementUiRenderPopupRods) {
        if (ElementUiRenderPopupRod* row = ref.Get()) row->Init(popup, rodId);
    }
}

ElementUiRenderPopupRod* UiRenderPopupRod::RowOf(int rodId) const {
    for (const auto& [id, ref] : elementUiRenderPopupRods) {
        if (id == rodId) return ref.Get();
    }
    return nullptr;
}

void UiRenderPopupRod::Rebuild() {
    if (engine::RectTransform* content = rectContent.Get()) {
        const engine::Vector2 position = content->AnchoredPosition();
        // Scrolls back to the first rod, as the old offset belongs to another kind's list; the
        // height is kept.
        content->SetAnchoredPosition({0, position.y});
    }
    for (const auto& [rodId, ref] : elementUiRenderPopupRods) {
        ElementUiRenderPopupRod* row = ref.Get();
        // A row that no longer exists is dropped instead of cached.
        if (!row) continue;
        row->GetGameObject()->SetActive(false);
        cache.push_back(ref);
    }
    elementUiRenderPopupRods.clear();

    if (!dataRod) {
        engine::Log::Error("[UiRenderPopupRod] No IDataRod service: the rod list stays empty");
        return;
    }
    const std::vector<DataRodConfig>* records = nullptr;
    try {
        // GetListByType returns a reference, so the records are read in place without a copy. It
        // throws when the kind has no list, which leaves the tab empty.
        records = &dataRod->GetListByType(static_cast<TypeRod>(currentTab));
    } catch (const std::out_of_range&) {
        engine::Log::Error("[UiRenderPopupRod] The rod database has no list for kind " +
                           std::to_string(currentTab) + ": the tab stays empty");
        return;
    }
    for (const DataRodConfig& record : *records) {
        // Rod ids must be unique in the list, as RowOf finds a row by its id and would never reach
        // the second one.
        if (RowOf(record.rodId)) {
            engine::Log::Error("[UiRenderPopupRod] Rod id " + std::to_string(record.rodId) +
                               " is listed twice in its kind; it is shown once");
            continue;
        }
        ElementUiRenderPopupRod* row = TakeRow();
        // Without a usable template the remaining records would fail too, so the loop ends and the
        // rows already made stay.
        if (!row) break;
        elementUiRenderPopupRods.emplace_back(record.rodId, row);
        // Reused rows can come back in another order, so display order is set here. Say rows A, B,
        // C show three rods: a kind with two takes A and B and leaves C idle, and going back
        // queues C, A, B. Moving each row to the end as it is taken puts C first on screen too.
        row->GetTransform()->SetAsLastSibling();
    }
}

ElementUiRenderPopupRod* UiRenderPopupRod::TakeRow() {
    while (!cache.empty()) {
        // Copied before the erase, which would leave a reference to the front element dangling.
        engine::Ref<ElementUiRenderPopupRod> ref = cache.front();
        cache.erase(cache.begin());
        if (ElementUiRenderPopupRod* row = ref.Get()) {
            row->GetGameObject()->SetActive(true);
            return row;
        }
    }
    if (!prefabElementRod) {
        engine::Log::Error("[UiRenderPopupRod] No row template: the rod list stays incomplete");
        return nullptr;
    }
    engine::Transform* where = parent.Get() ? parent.Get() : GetTransform();
    engine::GameObject* copy = prefabElementRod->Instantiate(where);
    ElementUiRenderPopupRod* row = copy ? copy->GetComponent<ElementUiRenderPopupRod>() : nullptr;
    if (!row) {
        engine::Log::Error("[UiRenderPopupRod] The row template '" + prefabElementRod->Name() +
                           "' has no ElementUiRenderPopupRod: the rod list stays incomplete");
        // The unusable copy is already in the scene, so it is removed rather than left among the
        // rows.
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    return row;
}
