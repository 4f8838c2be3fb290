/*
 * Dresses a skeleton from part values and plays body and skill animations on its track 0. Skins
 * chosen by id, the random face and the hulk hand go through UpdateSkin. A skill starts in
 * PlayAnimationSkill, which picks the first animation by the record's type; from there a track
 * callback or the WaitAnimSkill routine carries it to its end, reported through actionComplete and
 * the event bus. Reporting the end does not take the hulk hand off; OnCompleteSkill and
 * OnStopSkill do that.
 */
#include "gameplay/Character/CharacterAnimation.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/time/Time.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Helpers/EnumUtils.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "gameplay/Character/CharacterSkin.h"
#include "gameplay/Character/TypeSkinHand.h"

namespace {

constexpr const char* kOwner = "CharacterAnimation";

}  // namespace

void CharacterAnimation::Init(int idCharacter, int idRod) {
    SetCharacter(idCharacter);
    SetRod(idRod);
}

// ChooseParts writes the three part fields through references, so currentCharacter ends up as a
// body value and not the id: for id 0 it is character_00_VN. Passing it back in as an id would not
// give character 0 again.
void CharacterAnimation::SetCharacter(int id) {
    CharacterSkin::ChooseParts(id, currentCharacter, currentFace, currentHand);
    UpdateSkin(currentFace, currentHand);
}

void CharacterAnimation::SetRod(int idRod) {
    currentRod = idRod;
    UpdateSkin(currentFace, currentHand);
}

// The face and hand come as arguments so that a passing look does not reach currentFace or
// currentHand; the next call with those fields brings the own look back. Body and rod are read
// from the fields.
void CharacterAnimation::UpdateSkin(int face, int hand) {
    CharacterSkin::Compose(skeletonAnimation.Get(), currentCharacter, face, hand, currentRod, kOwner);
}

void CharacterAnimation::PlayAnimation(TypeAnimation typeAnimation, bool isLoop,
                                       engine::Action actionOnDone) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (!state) {
        engine::Log::Error(std::string(kOwner) + ": no skeleton to play " + TypeAnimationName(typeAnimation));
        return;
    }
    // Set on each call because the scale belongs to the skeleton, not to the track entry: without
    // the 1.0 branch, an idle after Move would still run three times as fast.
    skeleton->timeScale = typeAnimation == TypeAnimation::Move ? kMoveTimeScale : 1.0f;
    const std::string name = TypeAnimationName(typeAnimation);
    std::shared_ptr<engine::TrackEntry> entry = state->SetAnimation(0, name, isLoop);
    if (!entry) return;
    if (typeAnimation == TypeAnimation::StartFishing) {
        // With the event present, actionOnDone hangs on the event alone; the return keeps
        // onComplete unset, so the action does not run again when the cast ends.
        if (entry->GetAnimation().HasEvent(kEventAttack)) {
            entry->onEvent = [actionOnDone](engine::TrackEntry&, const std::string& nameEvent) {
                if (nameEvent == kEventAttack) actionOnDone();
            };
            return;
        }
        // Without its event the line would never leave: it leaves when the cast ends instead.
        if (entry->Name() == name)
            engine::Log::Error(std::string(kOwner) + ": animation " + name + " has no event '" +
                               kEventAttack + "'; the cast ends at its completion");
    }
    entry->onComplete = [actionOnDone](engine::TrackEntry&) { actionOnDone(); };
}

// Both branches pass currentHand, so changing the face also takes a hulk hand off; the two
// temporary looks are not worn together.
void CharacterAnimation::SetRandomFace(bool isActive) {
    if (!isActive) {
        UpdateSkin(currentFace, currentHand);
        return;
    }
    const TypeSkinFace own = static_cast<TypeSkinFace>(currentFace);
    UpdateSkin(static_cast<int>(EnumUtils::RandomExcept<TypeSkinFace>({own})), currentHand);
}

void CharacterAnimation::SetHandHulk(bool isSet) {
    UpdateSkin(currentFace, isSet ? static_cast<int>(TypeSkinHand::hand_hulk) : currentHand);
}

// Character 3 wears the hand for skills 1 and 2, character 5 for skill 0. An unlisted character
// gets false, so PlayAnimationSkill leaves its skin alone.
bool CharacterAnimation::UsesHandHulk(int idCharacter, int idSkill) {
    switch (idCharacter) {
        case 0:
        case 1:
        case 4:
            return idSkill == 1;
        case 2:
            return idSkill == 2;
        case 3:
            return idSkill == 1 || idSkill == 2;
        case 5:
            return idSkill == 0;
        default:
            return false;
    }
}

void CharacterAnimation::PlayAnimationSkill(int idCharacter, int idSkill,
                                            const DataSkillCharacterConfig& dataSkillCharacterConfig,
                                            engine::Action actionComplete, engine::Action actionEvent) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (!state) {
        engine::Log::Error(std::string(kOwner) + ": no skeleton to play skill " + std::to_string(idSkill) +
                           " of character " + std::to_string(idCharacter));
        return;
    }
    // A timer left from an earlier skill would close this one.
    StopSkillRoutines();
    skeleton->timeScale = 1;
    if (UsesHandHulk(idCharacter, idSkill)) SetHandHulk(true);

    const DataSkillCharacterConfig& record = dataSkillCharacterConfig;
    // Track callbacks run later, when this component may be gone, so they reach it through a
    // reference they can test and not through a bare this.
    engine::Ref<CharacterAnimation> self(this);
    // The handler of the skill's marked moments: `events` are the animation's events it announces.
    auto handleEvents = [self, idCharacter, idSkill, actionEvent](std::shared_ptr<engine::TrackEntry> entry,
                                                                  std::vector<std::string> events) {
        entry->onEvent = [self, idCharacter, idSkill, actionEvent, events](engine::TrackEntry&,
                                                                           const std::string& nameEvent) {
            CharacterAnimation* view = self.Get();
            if (!view) return;
            for (const std::string& handled : events)
                if (nameEvent == handled) view->OnSkillEvent(idCharacter, idSkill, nameEvent, actionEvent);
        };
    };

    switch (record.typeAnimationSkill) {
        case TypeAnimationSkill::Once: {
            auto entry = state->SetAnimation(0, record.animationNameOnce, false);
            if (!entry) return;
            handleEvents(entry, {kEventCarDrop});
            entry->onComplete = [idCharacter, idSkill, actionComplete](engine::TrackEntry&) {
                actionComplete();
                EventBus::Raise(GameEvent::OnCompleteSkill(idCharacter, idSkill));
            };
            break;
        }
        case TypeAnimationSkill::LoopStartEnd: {
            auto entry = state->SetAnimation(0, record.animationNameStart, false);
            if (!entry) return;
            // Copied out of the record because the callback runs after this method has returned,
            // when the caller's record may no longer be there.
            const std::string loopName = record.animationNameLoop;
            const std::string endName = record.animationNameEnd;
            const float timeSkill = record.timeSkill;
            // Three stages: the start animation, the loop, and the end animation played by
            // WaitAnimSkill. The timer starts with the loop, so a 1 second start and a timeSkill
            // of 5 put the end animation at about 6 seconds.
            entry->onComplete = [self, idCharacter, idSkill, loopName, endName, timeSkill,
                                 actionComplete](engine::TrackEntry&) {
                CharacterAnimation* view = self.Get();
                engine::SkeletonAnimation* owner = view ? view->skeletonAnimation.Get() : nullptr;
                if (!owner) return;
                owner->GetAnimationState()->SetAnimation(0, loopName, true);
                view->StartSkillTimer(idCharacter, idSkill, timeSkill, true, endName, actionComplete);
                if (idCharacter == 3 && idSkill == 0)
                    EventBus::Raise(GameEvent::OnEventSkill(idCharacter, idSkill, kEvent03Skill01));
            };
            break;
        }
        case TypeAnimationSkill::LoopEnd: {
            auto entry = state->SetAnimation(0, record.animationNameLoop, true);
            if (!entry) return;
            handleEvents(entry, {kEvent02Skill03, kEventAtackVfx});
            StartSkillTimer(idCharacter, idSkill, record.timeSkill, true, record.animationNameEnd,
                            actionComplete);
            // One pass of the loop sets the sound's period. A zero duration is skipped, as
            // RepeatSkillSound would then have no gap between its sounds.
            const float interval = entry->GetAnimation().duration;
            if (idCharacter == 4 && idSkill == 0 && interval > 0)
                coroutineWaitPlaySound_idChar_4_idSkill_0 =
                    engine::StartRoutine(this, [this, interval] { return RepeatSkillSound(interval); });
            break;
        }
        case TypeAnimationSkill::Loop: {
            if (!state->SetAnimation(0, record.animationNameLoop, true)) return;
            // The loop is left running when the time is up: with closing false WaitAnimSkill does
            // not touch the track, and the end name is unused.
            StartSkillTimer(idCharacter, idSkill, record.timeSkill, false, "", actionComplete);
            break;
        }
        // Plays once, yet the timer decides the end: a 2 second animation with a timeSkill of 5 is
        // reported complete at 5 seconds.
        case TypeAnimationSkill::LoopNoLoop: {
            auto entry = state->SetAnimation(0, record.animationNameLoop, false);
            if (!entry) return;
            handleEvents(entry, {kEvent05Skill03});
            StartSkillTimer(idCharacter, idSkill, record.timeSkill, false, "", actionComplete);
            break;
        }
        default:
            break;
    }
}

// The action runs before the bus event. The skeleton's "atack_vfx" goes out as "attack_vfx", while
// "car_drop", for one, keeps its name.
void CharacterAnimation::OnSkillEvent(int idCharacter, int idSkill, const std::string& nameEvent,
                                      const engine::Action& actionEvent) {
    if (actionEvent) actionEvent();
    const std::string announced = nameEvent == kEventAtackVfx ? kEventAttackVfx : nameEvent;
    EventBus::Raise(GameEvent::OnEventSkill(idCharacter, idSkill, announced));
}

void CharacterAnimation::StartSkillTimer(int idCharacter, int idSkill, float timeSkill, bool closing,
                                         std::string animationNameEnd, engine::Action actionComplete) {
    // The end name and the action go by value down to WaitAnimSkill, whose coroutine frame keeps
    // its own copies across the wait; reference parameters could dangle there.
    coroutineWaitAnimSkill = engine::StartRoutine(this, [this, idCharacter, idSkill, timeSkill, closing,
                                                         end = std::move(animationNameEnd), actionComplete] {
        return WaitAnimSkill(idCharacter, idSkill, timeSkill, closing, end, actionComplete);
    });
}

engine::Task<> CharacterAnimation::WaitAnimSkill(int idCharacter, int idSkill, float timeSkill, bool closing,
                                                 std::string animationNameEnd,
                                                 engine::Action actionComplete) {
    co_await engine::Delay(timeSkill);
    if (!closing) {
        actionComplete();
        EventBus::Raise(GameEvent::OnCompleteSkill(idCharacter, idSkill));
        co_return;
    }
    // Looked up after the wait, since the skeleton may have gone meanwhile. Without it
    // actionComplete does not run, but the bus event below is still raised.
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton) {
        if (auto entry = skeleton->GetAnimationState()->SetAnimation(0, animationNameEnd, false))
            entry->onComplete = [actionComplete](engine::TrackEntry&) { actionComplete(); };
    }
    EventBus::Raise(GameEvent::OnCompleteSkill(idCharacter, idSkill));
}

engine::Task<> CharacterAnimation::RepeatSkillSound(float interval) {
    // Each wait aims at the next multiple of the interval, so frame rounding does not add up over passes.
    double due = engine::Time::Now() + interval;
    // Has no exit of its own and relies on its token being cancelled. With an interval of 0.8 the
    // sounds are due at 0.8, 1.6 and 2.4 seconds; a wake at 0.83 shortens the next wait to 0.77.
    while (true) {
        co_await engine::Delay(static_cast<float>(due - engine::Time::Now()));
        if (ISoundService* sound = GetSoundService()) sound->PlaySFX(AudioKey::Sfx_04_skill_01);
        due += interval;
    }
}

// The tokens go back to None, their starting value, so a second stop finds no old routine. Track
// callbacks stay in place: a closing animation already begun plays on and runs its completion.
void CharacterAnimation::StopSkillRoutines() {
    coroutineWaitAnimSkill.Cancel();
    coroutineWaitPlaySound_idChar_4_idSkill_0.Cancel();
    coroutineWaitAnimSkill = engine::CancelToken::None();
    coroutineWaitPlaySound_idChar_4_idSkill_0 = engine::CancelToken::None();
}

void CharacterAnimation::OnCompleteSkill() {
    StopSkillRoutines();
    SetHandHulk(false);
}

void CharacterAnimation::OnStopSkill() {
    StopSkillRoutines();
    SetHandHulk(false);
}

ISoundService* CharacterAnimation::GetSoundService() {
    if (!soundService) soundService = ServiceLocator::TryGet<ISoundService>();
    if (!soundService) engine::Log::Error(std::string(kOwner) + ": no sound service is registered");
    return soundService;
}

// Replaces the composed skin without touching the part fields, so the next UpdateSkin brings the
// full look back.
void CharacterAnimation::SetSkin(const std::string& skinName) {
    CharacterSkin::SetSkin(skeletonAnimation.Get(), skinName, kOwner);
}

void CharacterAnimation::SetCharacter(TypeSkinCharacter typeSkinCharacter) {
    SetSkin(CharacterSkin::CharacterPart(static_cast<int>(typeSkinCharacter)));
}

void CharacterAnimation::SetFace(TypeSkinFace typeSkinFace) {
    SetSkin(CharacterSkin::FacePart(static_cast<int>(typeSkinFace)));
}

void CharacterAnimation::SetRod(TypeSkinRod typeSkinRod) {
    SetSkin(CharacterSkin::RodPart(static_cast<int>(typeSkinRod)));
}
