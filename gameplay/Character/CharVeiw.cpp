/*
 * Turns the character's play states into animation calls on the skeleton and sound calls on the
 * sound service. Calls for idle, walk, cast, bite and skill start first run any end-fishing
 * callback still pending, then replace the animation. Two pieces of state link the methods: that
 * callback, and the key of the skill sound to be stopped later. Without a skeleton the animation
 * step is skipped with a logged error, while skill sounds still play.
 */
#include "gameplay/Character/CharVeiw.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "gameplay/Character/CharacterAnimation.h"

void CharVeiw::Initialize(int _idChar, int _idRod) {
    idChar = _idChar;
    idRod = _idRod;
    LoadView(_idChar, _idRod);
}

void CharVeiw::LoadView(int _idChar, int _idRod) {
    if (CharacterAnimation* animation = Animation("dress")) animation->Init(_idChar, _idRod);
}

void CharVeiw::OnIdle() {
    isMoving = false;
    CharacterAnimation* animation = Animation("stand");
    if (!animation) return;
    // Called every physics step while the character stands: a pass of the idle under way is left to run.
    engine::SkeletonAnimation* skeleton = animation->skeletonAnimation.Get();
    engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    const auto current = state ? state->GetCurrent(0) : nullptr;
    // Idle is played without looping, so once its first pass is complete this test fails and the
    // next call starts it afresh. An end-fishing pass is protected in the same way, which lets its
    // callback run at the natural end rather than early.
    if (current && current->CompletedPasses() == 0 &&
        (current->Name() == TypeAnimationName(TypeAnimation::IdleInGame) ||
         current->Name() == TypeAnimationName(TypeAnimation::StopFishing)))
        return;
    FinishEndFishing();
    animation->PlayAnimation(TypeAnimation::IdleInGame, false, nullptr);
}

void CharVeiw::OnMove() {
    // Repeated calls while walking must not restart the loop from its first frame; idle, cast, end
    // of fishing and bite clear the flag so that the next walk starts it again.
    if (isMoving) return;
    isMoving = true;
    FinishEndFishing();
    if (CharacterAnimation* animation = Animation("walk"))
        animation->PlayAnimation(TypeAnimation::Move, true, nullptr);
}

void CharVeiw::StartFishing(engine::Action callBack) {
    isMoving = false;
    FinishEndFishing();
    if (CharacterAnimation* animation = Animation("cast"))
        animation->PlayAnimation(TypeAnimation::StartFishing, false, std::move(callBack));
}

void CharVeiw::EndFishing(engine::Action callBack) {
    isMoving = false;
    // Runs the callback of an earlier end-fishing before the field is overwritten below, otherwise
    // it would be lost.
    FinishEndFishing();
    CharacterAnimation* animation = Animation("end fishing");
    if (!animation) return;
    endFishingDone = std::move(callBack);
    // The animation may complete after this view is gone, so the lambda holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<CharVeiw> self(this);
    animation->PlayAnimation(TypeAnimation::StopFishing, false, engine::Action([self] {
                                 if (CharVeiw* view = self.Get()) view->FinishEndFishing();
                             }));
    animation->SetRandomFace(false);
}

void CharVeiw::FinishEndFishing() {
    // The field is emptied before the call, so a callback that leads back into this view finds
    // nothing pending and cannot run twice.
    const engine::Action done = std::exchange(endFishingDone, nullptr);
    if (done) done();
}

void CharVeiw::FishBite() {
    isMoving = false;
    FinishEndFishing();
    CharacterAnimation* animation = Animation("fight");
    if (!animation) return;
    animation->PlayAnimation(TypeAnimation::FishBite, false, nullptr);
    animation->SetRandomFace(true);
}

void CharVeiw::OnStartSkill(int idSkill, int idCharacter,
                            const DataSkillCharacterConfig& dataSkillCharacterConfig,
                            engine::Action actionComplete, engine::Action actionEvent) {
    // A skill with a closing part lets the next one start before its own completion has run: its sound
    // would outlive it, and the remembered key would no longer name it.
    StopSkillSound();
    FinishEndFishing();
    if (CharacterAnimation* animation = Animation("use a skill"))
        animation->PlayAnimationSkill(idCharacter, idSkill, dataSkillCharacterConfig,
                                      std::move(actionComplete), std::move(actionEvent));
    ISoundService* sound = Sound();
    // This sound's key is not remembered, so StopSkillSound leaves it to play out.
    if (idCharacter == 0 && idSkill == 1) {
        if (sound) sound->PlaySFX(AudioKey::Sfx_00_skill_02_01, false, 1);
        return;
    }
    // These skills get no start sound here; returning early also avoids the warning below.
    if ((idCharacter == 4 && (idSkill == 0 || idSkill == 2)) || (idCharacter == 5 && idSkill == 2)) return;
    const AudioKey key = SkillKey(idCharacter, idSkill);
    if (key == AudioKey::None) {
        engine::Log::Warning("CharVeiw: no start sound for skill " + std::to_string(idSkill) +
                             " of character " + std::to_string(idCharacter));
        return;
    }
    // Remembered so that completing or stopping the skill, or starting another, can stop this
    // sound.
    currentKeySound = key;
    if (sound) sound->PlaySFX(key, !(idCharacter == 1 && idSkill == 1), 1);
}

void CharVeiw::OnCompleteSkill() {
    if (CharacterAnimation* animation = Animation("end a skill")) {
        // The fish is still being fought when a skill completes, so the body returns to the fight
        // animation; OnStopSkill starts none.
        animation->PlayAnimation(TypeAnimation::FishBite, false, nullptr);
        animation->OnCompleteSkill();
    }
    StopSkillSound();
}

void CharVeiw::OnStopSkill() {
    if (CharacterAnimation* animation = Animation("stop a skill")) animation->OnStopSkill();
    StopSkillSound();
}

void CharVeiw::StopSkillSound() {
    // Taking the key and resetting it in one step makes a second stop harmless, as it finds None.
    const AudioKey key = std::exchange(currentKeySound, AudioKey::None);
    if (ISoundService* sound = Sound(); sound && key != AudioKey::None) sound->StopSFX(key);
}

AudioKey CharVeiw::SkillKey(int idCharacter, int idSkill) {
    // Skill ids count from 0 but the names from 1: character 2 with skill 0 gives
    // "Sfx_02_skill_01".
    const std::string name = "Sfx_0" + std::to_string(idCharacter) + "_skill_0" + std::to_string(idSkill + 1);
    return ParseAudioKey(name).value_or(AudioKey::None);
}

CharacterAnimation* CharVeiw::Animation(const char* what) {
    CharacterAnimation* animation = characterAnimation.Get();
    // The caller's wording completes the log message, and callers must check for null.
    if (!animation) engine::Log::Error(std::string("CharVeiw: no skeletal character to ") + what);
    return animation;
}

ISoundService* CharVeiw::Sound() {
    // A failed lookup is not final: while the pointer is null, each call tries again.
    if (!soundService) soundService = ServiceLocator::TryGet<ISoundService>();
    return soundService;
}
