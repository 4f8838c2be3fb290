#pragma once
// The fight's bar of skill buttons: one button per skill the selected character has unlocked, in record
// order. Buttons are made only when the bar needs more than it has (at most maxSlot) and are reused by every
// later rebuild; the ones beyond the character's skills are hidden.
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/Hud/ISkillBarTarget.h"

class ButtonSkill;
class IDataCharacter;
class IDataGame;
struct DataSkillCharacterConfig;

class SkillButtonController : public engine::Component, public ISkillBarTarget {
public:
    // Design time.
    engine::TemplatePtr buttonPrefab;
    int maxSlot = 8;

    // State.
    IDataGame* dataGame = nullptr;
    IDataCharacter* dataCharacter = nullptr;
    std::vector<const DataSkillCharacterConfig*> skillCharacterConfigs;
    std::vector<engine::Ref<ButtonSkill>> buttonSkills;

    // Rebuilds the bar for the selected character; every button shown returns to ready.
    void LoadSkill() override;
    // Shows or hides the bar with its buttons.
    void ShowSkillBar(bool show) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A button's warnings open towards the middle of the screen, on the side away from the bar's edge.
    void PlaceWarnings(ButtonSkill& button);

    bool listening_ = false;
};
