#pragma once
// The fishing character's view: a thin facade over its skeleton (CharacterAnimation) that picks the body
// animation for each turn of play, swaps the fight faces and plays the skills' start sounds. The walk
// animation is started once and left running while the character keeps moving. The end-fishing animation
// plays out while the character stands, and its completion (the line's reel-in after a catch) runs even
// when a walk or a new cast replaces it first.
#include "data/Character/DataSkillCharacterConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/Sound/AudioKey.h"

class CharacterAnimation;
class ISoundService;

class CharVeiw : public engine::Component {
public:
    // Design time.
    engine::Ref<CharacterAnimation> characterAnimation;

    // State.
    int idChar = 0;
    int idRod = 0;
    ISoundService* soundService = nullptr;  // fetched at first use
    bool isMoving = false;                  // Move is playing
    AudioKey currentKeySound = AudioKey::None;
    engine::Action endFishingDone;  // the completion of the StopFishing playing, until it has run

    void Initialize(int idChar, int idRod);
    // Builds the skin without storing the ids.
    void LoadView(int idChar, int idRod);

    void OnIdle();
    void OnMove();
    // Plays StartFishing once; callBack runs at its "attack" event.
    void StartFishing(engine::Action callBack);
    // Plays StopFishing once, callBack at its completion, and puts the character's own face back.
    void EndFishing(engine::Action callBack);
    void FishBite();
    void OnStartSkill(int idSkill, int idCharacter, const DataSkillCharacterConfig& dataSkillCharacterConfig,
                      engine::Action actionComplete, engine::Action actionEvent);
    void OnCompleteSkill();
    void OnStopSkill();

    // The key named "Sfx_0{character}_skill_0{skill + 1}", or None when there is no such key.
    static AudioKey SkillKey(int idCharacter, int idSkill);

private:
    CharacterAnimation* Animation(const char* what);
    ISoundService* Sound();
    // Runs the pending StopFishing completion now, once: the animation about to replace it would drop it.
    void FinishEndFishing();
    // Stops the remembered skill sound and forgets it.
    void StopSkillSound();
};
