#pragma once
// The character shop's list: one cell per character, cell i showing character i. The cells are made at
// the first refresh that finds characters and their number stays fixed from then on.
#include <vector>

#include "data/Services/IDataCharacter.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/CharShop/DataElementPopupChar.h"

namespace engine {
class Transform;
}

class IDataGame;
class PopupCharacter;
class UiElementPopupChar;

class UiListCharPopupChar : public engine::Component {
public:
    // Design time.
    engine::TemplatePtr prefabElements;      // a cell: a UiElementPopupChar at its root
    engine::Ref<engine::Transform> content;  // where cells are created

    // State.
    engine::Ref<PopupCharacter> popupCharacter;
    int currentChoose = 0;
    std::vector<DataElementPopupChar> data;                            // rebuilt at every refresh
    bool initialCreate = false;                                        // the cells exist
    std::vector<engine::Ref<UiElementPopupChar>> uiElementPopupChars;  // index = character id
    IDataGame* dataGame = nullptr;
    IDataCharacter* dataCharacter = nullptr;

    void Init(PopupCharacter* popup, int _currentChoose);

private:
    void CreateCells(int count);
};
