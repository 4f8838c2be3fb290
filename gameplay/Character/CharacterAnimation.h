#pragma once
// The fishing character's skeleton as its view drives it: the skin composed from the character and the
// rod in use, the body animations on track 0, the faces swapped during the fight, the hulk hand worn
// during some skills, and the skill animations with the skill events they raise on the bus
// (GameEvent::OnEventSkill at their marked moments, GameEvent::OnCompleteSkill when they end).
//
// The part fields change only through SetCharacter and SetRod; a random face and the hulk hand live only
// in the current skin. The skill timer and the repeating skill sound are routines of this component, on
// scaled time, stopped by OnCompleteSkill and OnStopSkill (and by a new skill).
#include <string>

#include "data/Character/DataSkillCharacterConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "gameplay/Character/TypeAnimation.h"
#include "gameplay/Character/TypeSkinCharacter.h"
#include "gameplay/Character/TypeSkinFace.h"
#include "gameplay/Character/TypeSkinRod.h"

namespace engine {
class SkeletonAnimation;
}

class ISoundService;

class CharacterAnimation : public engine::Component {
public:
    // Animation events of the skeleton that a skill announces, and the name the bus hears for each.
    static constexpr const char* kEventAttack = "attack";
    static constexpr const char* kEventCarDrop = "car_drop";
    static constexpr const char* kEvent02Skill03 = "02_skill_03";
    static constexpr const char* kEventAtackVfx = "atack_vfx";
    static constexpr const char* kEventAttackVfx = "attack_vfx";
    static constexpr const char* kEvent05Skill03 = "05_skill_03";
    static constexpr const char* kEvent03Skill01 = "03_skill_01";
    static constexpr float kMoveTimeScale = 3;

    // Design time.
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    // State.
    int currentCharacter = 0;  // TypeSkinCharacter of the body
    int currentFace = 0;       // TypeSkinFace of the character's own face
    int currentRod = 0;        // rod id, also its TypeSkinRod
    int currentHand = 0;       // TypeSkinHand of the character's own hand
    engine::CancelToken coroutineWaitAnimSkill = engine::CancelToken::None();
    engine::CancelToken coroutineWaitPlaySound_idChar_4_idSkill_0 = engine::CancelToken::None();
    ISoundService* soundService = nullptr;  // fetched at first use

    void Init(int idCharacter, int idRod);
    void SetCharacter(int id);
    void SetRod(int idRod);
    // Plays the body animation on track 0 (three times as fast for Move). actionOnDone runs at the
    // "attack" event of StartFishing, else when the animation completes.
    void PlayAnimation(TypeAnimation typeAnimation, bool isLoop, engine::Action actionOnDone);
    // Shows a face other than the character's own, or the own face again.
    void SetRandomFace(bool isActive);
    // Wears the hulk hand, or the own hand again; both show the own face.
    void SetHandHulk(bool isSet);
    void PlayAnimationSkill(int idCharacter, int idSkill,
                            const DataSkillCharacterConfig& dataSkillCharacterConfig,
                            engine::Action actionComplete, engine::Action actionEvent);
    // Stops the skill timer and the repeating sound and takes the hulk hand off.
    void OnCompleteSkill();
    void OnStopSkill();

    // Single parts, each as the whole skin.
    void SetSkin(const std::string& skinName);
    void SetCharacter(TypeSkinCharacter typeSkinCharacter);
    void SetFace(TypeSkinFace typeSkinFace);
    void SetRod(TypeSkinRod typeSkinRod);

    // The skills during which the character wears the hulk hand.
    static bool UsesHandHulk(int idCharacter, int idSkill);

protected:
    void Start() override {}

private:
    void UpdateSkin(int face, int hand);
    void OnSkillEvent(int idCharacter, int idSkill, const std::string& nameEvent,
                      const engine::Action& actionEvent);
    // After timeSkill seconds: with a closing animation, plays it and raises OnCompleteSkill at once, the
    // completion running when it ends; without one, runs the completion and then raises OnCompleteSkill.
    void StartSkillTimer(int idCharacter, int idSkill, float timeSkill, bool closing,
                         std::string animationNameEnd, engine::Action actionComplete);
    void StopSkillRoutines();
    engine::Task<> WaitAnimSkill(int idCharacter, int idSkill, float timeSkill, bool closing,
                                 std::string animationNameEnd, engine::Action actionComplete);
    engine::Task<> RepeatSkillSound(float interval);
    ISoundService* GetSoundService();
};
