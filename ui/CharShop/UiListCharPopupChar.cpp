/*
 * Fills the character list. Each Init rebuilds the data entries from the character service,
 * creates the cells once if there are characters, and then passes entry i to cell i.
 */
#include "ui/CharShop/UiListCharPopupChar.h"

#include <string>

#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/Services/ServiceLocator.h"
#include "ui/CharShop/PopupCharacter.h"
#include "ui/CharShop/UiElementPopupChar.h"

void UiListCharPopupChar::Init(PopupCharacter* popup, int _currentChoose) {
    popupCharacter = popup;
    currentChoose = _currentChoose;
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!dataCharacter) dataCharacter = ServiceLocator::TryGet<IDataCharacter>();
    if (!dataCharacter) {
        engine::Log::Error("[UiListCharPopupChar] No IDataCharacter service: the character list stays empty");
        return;
    }
    const int total = dataCharacter->GetTotalChar();
    data.clear();
    for (int i = 0; i < total; ++i) data.push_back({popupCharacter, i, currentChoose});
    // With no characters yet (a database that failed to load) the cells wait for a refresh that finds them.
    if (!initialCreate && total > 0) CreateCells(total);
    // Both sizes bound the loop because they can differ: cell creation may have stopped early, and
    // the number of characters may have changed since. With 6 entries and 4 cells, only the first
    // 4 are shown.
    for (size_t i = 0; i < data.size() && i < uiElementPopupChars.size(); ++i) {
        if (UiElementPopupChar* cell = uiElementPopupChars[i].Get()) cell->Init(data[i]);
    }
}

void UiListCharPopupChar::CreateCells(int count) {
    // Set before the work starts, so a failed attempt is not repeated, and its error not logged
    // again, at every refresh.
    initialCreate = true;
    if (!prefabElements) {
        engine::Log::Error("[UiListCharPopupChar] No cell template: the character list stays empty");
        return;
    }
    // Without a content transform the cells go directly under the list's own object.
    engine::Transform* where = content.Get() ? content.Get() : GetTransform();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = prefabElements->Instantiate(where);
        UiElementPopupChar* cell = copy ? copy->GetComponent<UiElementPopupChar>() : nullptr;
        if (!cell) {
            engine::Log::Error("[UiListCharPopupChar] The cell template '" + prefabElements->Name() +
                               "' has no UiElementPopupChar: the character list stays incomplete");
            // A copy without the component could never be filled, so it is removed instead of
            // staying in the list as a blank cell.
            if (copy) engine::Destroy(copy);
            return;
        }
        uiElementPopupChars.emplace_back(cell);
    }
}
