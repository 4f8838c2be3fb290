/*
 * Fills one list cell from a character's record and progress, and turns a press into a new choice.
 * Init copies the popup, id and choice, looks up the services, then sets the picture, name, marks
 * and level. A press writes the id into the popup and calls its Init, which refreshes the list and
 * the panel.
 */
#include "ui/CharShop/UiElementPopupChar.h"

#include <string>

#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Services/ServiceLocator.h"
#include "ui/CharShop/PopupCharacter.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}
}  // namespace

std::string UiElementPopupChar::NameTerm(const std::string& charName) {
    return "Characters/Data/Character/" + charName + "/Title";
}

void UiElementPopupChar::Start() {
    if (engine::Button* button = btnChoose.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &UiElementPopupChar::OnClickBtnChoose));
}

void UiElementPopupChar::OnDestroy() {
    if (engine::Button* button = btnChoose.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &UiElementPopupChar::OnClickBtnChoose));
}

void UiElementPopupChar::Init(const DataElementPopupChar& data) {
    popupCharacter = data._popupCharacter;
    id = data._id;
    currentChoose = data._currentChoose;
    // A service once found is kept; a failed lookup leaves null and is tried again at the next
    // refresh.
    if (!dataCharacter) dataCharacter = ServiceLocator::TryGet<IDataCharacter>();
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    const DataCharacterConfig* record = dataCharacter ? dataCharacter->GetCharacterConfig(id) : nullptr;
    if (!dataGame || !record) {
        engine::Log::Error(
            "[UiElementPopupChar] Character " + std::to_string(id) +
            (record ? ": no IDataGame service" : ": no character record or no IDataCharacter service"));
        return;
    }

    const int inUse = dataGame->LoadCurrentCharacter();
    hasUnlock = dataCharacter->GetHasUnlock(id);
    if (engine::Image* image = icon.Get()) {
        image->sprite = record->Icon.empty() ? nullptr : engine::Sprites::Get(record->Icon);
        // Has to come before the scaling: it resets the size at each refresh, so the factor
        // doesn't build up. With a factor of 0.5, a 240-wide icon is 120 after every Init, not 120
        // and then 60.
        image->SetNativeSize();
        if (engine::RectTransform* rect = image->GetRectTransform())
            rect->SetSizeDelta(rect->SizeDelta() * sizeDeltaEdit);
    }
    if (engine::Localize* name = textName.Get()) name->SetTerm(NameTerm(record->charName));
    SetShown(objLock, !hasUnlock);
    SetShown(objChoose, id == currentChoose);
    SetShown(objEquip, id == inUse);
    // A locked character shows level 0, and its stored level is not asked for.
    if (engine::LocalizeParams* level = textLevel.Get())
        level->SetParameterValue(kLevelParameter,
                                 hasUnlock ? std::to_string(dataCharacter->GetCurrentLevel(id)) : "0", false);
}

void UiElementPopupChar::OnClickBtnChoose() {
    if (id == currentChoose) return;
    PopupCharacter* popup = popupCharacter.Get();
    // currentChoose in the cell is a copy from the last refresh, so the popup's own value is
    // checked too before the choice is changed and everything redrawn.
    if (!popup || popup->currentChoose == id) return;
    popup->currentChoose = id;
    popup->Init();
}
