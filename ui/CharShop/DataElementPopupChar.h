#pragma once
// What the character list hands one cell at each refresh.
#include "engine/core/Ref.h"

class PopupCharacter;

struct DataElementPopupChar {
    engine::Ref<PopupCharacter> _popupCharacter;
    int _id = 0;             // the character id
    int _currentChoose = 0;  // the character shown in the panel
};
