/*
 * Keeps the bar in step with the selected character. Start subscribes LoadSkill to the game-state
 * service's change event and also calls it once for the character already selected. LoadSkill
 * matches buttons to skill records by index and has PlaceWarnings turn each shown button's
 * warnings to the free side. The subscription points at this component, so OnDestroy has to take
 * it back.
 */
#include "gameplay/Skills/SkillButtonController.h"

#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Skills/ButtonSkill.h"

void SkillButtonController::Start() {
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataCharacter = ServiceLocator::TryGet<IDataCharacter>();
    if (dataGame && !listening_) {
        dataGame->OnChangeCharacter.Add(
            engine::Delegate<void()>::Bind(this, &SkillButtonController::LoadSkill));
        // Tells OnDestroy that there is a subscription to undo.
        listening_ = true;
    }
    LoadSkill();
}

void SkillButtonController::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    // The service may have gone first (at quit): then there is nothing to remove from.
    if (!dataGame || ServiceLocator::TryGet<IDataGame>() != dataGame) return;
    dataGame->OnChangeCharacter.Remove(
        engine::Delegate<void()>::Bind(this, &SkillButtonController::LoadSkill));
}

void SkillButtonController::ShowSkillBar(bool show) {
    GetGameObject()->SetActive(show);
}

void SkillButtonController::PlaceWarnings(ButtonSkill& button) {
    engine::RectTransform* bar = engine::RectTransform::Of(GetGameObject());
    engine::RectTransform* root = button.warningRoot.Get();
    if (!bar || !root) return;
    // A bar anchored in the left half opens its warnings at the button's right edge (anchor x 1,
    // positive offset); one anchored at 0.5 or beyond opens them at the left edge (anchor x 0,
    // negative offset).
    const bool onTheLeft = bar->AnchorMin().x < 0.5f;
    root->SetAnchors({onTheLeft ? 1.0f : 0.0f, 0.5f}, {onTheLeft ? 1.0f : 0.0f, 0.5f});
    // Warnings drawn at 1.25 times the size need 1.25 times the distance to clear the button.
    const float offset = ButtonSkill::kWarningOffsetX * root->LocalScale().x;
    root->SetAnchoredPosition({onTheLeft ? offset : -offset, 0});
}

void SkillButtonController::LoadSkill() {
    // Cleared before the services are checked, so a failed load keeps no records of the previous
    // character; the buttons stay as they were.
    skillCharacterConfigs.clear();
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!dataCharacter) dataCharacter = ServiceLocator::TryGet<IDataCharacter>();
    if (!dataGame || !dataCharacter) {
        engine::Log::Error("SkillButtonController: the game-state or character service is missing");
        return;
    }
    const int characterId = dataGame->LoadCurrentCharacter();
    skillCharacterConfigs = dataCharacter->GetDataSkillCharacterConfigs(characterId);

    // Buttons destroyed elsewhere leave empty references. Dropping them here gives a true count
    // and lets the loop below use each entry without a null check.
    std::erase_if(buttonSkills, [](const engine::Ref<ButtonSkill>& b) { return !b.Get(); });
    const size_t wanted = skillCharacterConfigs.size();
    if (buttonSkills.size() < wanted && static_cast<int>(buttonSkills.size()) < maxSlot) {
        if (!buttonPrefab) {
            engine::Log::Error("SkillButtonController: no button template is set");
        } else {
            while (buttonSkills.size() < wanted) {
                ButtonSkill* made = buttonPrefab->Instantiate<ButtonSkill>(GetTransform());
                if (!made) {
                    engine::Log::Error("SkillButtonController: the button template has no ButtonSkill");
                    break;
                }
                buttonSkills.emplace_back(made);
            }
        }
    }
    // With five buttons and three records, buttons 0 to 2 are shown and loaded, while 3 and 4 are
    // hidden and kept for a later character.
    for (size_t i = 0; i < buttonSkills.size(); ++i) {
        ButtonSkill* button = buttonSkills[i].Get();
        if (i >= wanted) {
            button->GetGameObject()->SetActive(false);
            continue;
        }
        button->GetGameObject()->SetActive(true);
        button->LoadSkill(characterId, *skillCharacterConfigs[i]);
        PlaceWarnings(*button);
    }
}
