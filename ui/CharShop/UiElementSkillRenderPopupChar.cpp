/*
 * Fills one skill cell from the character's data. Init looks up the skill's record by character
 * and skill id, puts the same picture in the normal and the grey image, sets the name's term and
 * compares the character's level with the unlock level to show or hide the lock.
 */
#include "ui/CharShop/UiElementSkillRenderPopupChar.h"

#include "data/Services/IDataCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "framework/Services/ServiceLocator.h"

std::string UiElementSkillRenderPopupChar::NameTerm(int idCharacter, int idSkill) {
    return "CharacterSkill/idCharacter_" + std::to_string(idCharacter) + "_idSkill_" +
           std::to_string(idSkill) + "_name";
}

void UiElementSkillRenderPopupChar::Init(int _idCharacter, int _idSkill) {
    idCharacter = _idCharacter;
    idSkill = _idSkill;
    if (!dataCharacter) dataCharacter = ServiceLocator::TryGet<IDataCharacter>();
    const DataSkillCharacterConfig* skill =
        dataCharacter ? dataCharacter->GetDataSkillCharacterConfig(idCharacter, idSkill) : nullptr;
    // A missing service and an unknown skill both end here, before any part of the cell is
    // touched.
    if (!skill) {
        engine::Log::Error("[UiElementSkillRenderPopupChar] No skill " + std::to_string(idSkill) +
                           " for character " + std::to_string(idCharacter) +
                           (dataCharacter ? "" : ": no IDataCharacter service"));
        return;
    }

    const engine::Sprite* picture = skill->icon.empty() ? nullptr : engine::Sprites::Get(skill->icon);
    if (engine::Image* image = imgIcon.Get()) image->sprite = picture;
    if (engine::Image* image = imgIconLock.Get()) image->sprite = picture;
    if (engine::Localize* name = textName.Get()) name->SetTerm(NameTerm(idCharacter, idSkill));
    // The unlock level itself counts as reached: with LevelUnlock 5, level 4 is locked and level 5
    // is open.
    const bool locked = dataCharacter->GetCurrentLevel(idCharacter) < skill->LevelUnlock;
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(locked);
    if (engine::LocalizeParams* unlock = textUnlock.Get()) {
        unlock->SetParameterValue(kLevelParameter, std::to_string(skill->LevelUnlock), false);
        // The caption is switched on its own because the template places it beside the lock
        // object, not under it.
        unlock->GetGameObject()->SetActive(locked);
    }
}
