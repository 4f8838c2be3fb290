/*
 * Carries a fishing attempt from the cast through the bite and the fight to a catch, a broken line
 * or a stop by the player. The rope's landing callback starts the fishing controller's wait,
 * SetFishBite opens the fight, and each ending clears the state and puts the rope, effects, pose
 * and music back. Skill events are accepted for this character's id; their force and damage go to
 * the fishing controller. isFishing marks the fight and gates skill starts and hits, while
 * isUseSkill gates the damage timers in Update. Initialize and Start must both have run before a
 * fight.
 */
#include "gameplay/Character/CharFishing.h"

#include <limits>
#include <string>

#include "data/Character/DataCharacterConfig.h"
#include "data/Fish/DataFishConfig.h"
#include "data/FishingRod/DataRodConfig.h"
#include "data/Map/DataMapConfig.h"
#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "data/Services/IDataRod.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Vibrate/IVibrateService.h"
#include "gameplay/Character/CharBase.h"
#include "gameplay/Character/CharVeiw.h"
#include "gameplay/Character/CharacterAnimation.h"
#include "gameplay/Fish/IFishInteract.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Rope/Rope.h"

namespace {

using StartSkillListener = engine::Delegate<void(const GameEvent::OnStartSkillUse&)>;
using EventSkillListener = engine::Delegate<void(const GameEvent::OnEventSkill&)>;
using CompleteSkillListener = engine::Delegate<void(const GameEvent::OnCompleteSkill&)>;

// Both times are in seconds: the car's flight to the fish, and the delay after its arrival before
// the explosion goes back under parentCar.
constexpr float kCarFlight = 0.4f;
constexpr float kCarExplosionBack = 1.5f;

// value × base in float, truncated toward zero and held within int32.
int Scaled(float value, int base) {
    // For example, 0.5 × 75 is 37.5 and gives 37, while -0.5 × 75 gives -37.
    const float product = value * static_cast<float>(base);
    // NaN is the one value that does not equal itself; converting it to int would be undefined.
    if (!(product == product)) return 0;
    // 2147483520 is the largest float below 2^31. Converting a float outside the int range is
    // undefined, so the limits are tested before the cast.
    if (product >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (product <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

void ShowAndPlay(const engine::Ref<engine::ParticleSystem>& ref) {
    engine::ParticleSystem* effect = ref.Get();
    if (!effect) return;
    // StopAndHide leaves the object inactive, so it is switched on again before Play.
    effect->GetGameObject()->SetActive(true);
    effect->Play();
}

void StopAndHide(const engine::Ref<engine::ParticleSystem>& ref) {
    engine::ParticleSystem* effect = ref.Get();
    if (!effect) return;
    effect->Stop(true);
    effect->GetGameObject()->SetActive(false);
}

}  // namespace

void CharFishing::Initialize(const DataCharacterConfig* _characterConfig, const DataRodConfig* _rodConfig,
                             IDataRod* _dataRod, IDataCharacter* _dataCharacter, CharBase* owner) {
    characterConfig = _characterConfig;
    rodConfig = _rodConfig;
    dataRod = _dataRod;
    dataCharacter = _dataCharacter;
    Char = owner;
    // This runs again at each change of character or rod, so the rope is given the rod tip each
    // time.
    if (Rope* line = rope.Get())
        line->Init(posHeadRod.Get());
    else
        engine::Log::Error("CharFishing: no fishing line is set");
    isFishing = false;
}

void CharFishing::Start() {
    dataMap = ServiceLocator::TryGet<IDataMap>();
    dataGame = ServiceLocator::TryGet<IDataGame>();
    soundService = ServiceLocator::TryGet<ISoundService>();
    vibrateService = ServiceLocator::TryGet<IVibrateService>();
    const DataMapConfig* map =
        dataMap && dataGame ? dataMap->GetMapConfig(dataGame->GetCurrentMap()) : nullptr;
    if (!map)
        engine::Log::Error("CharFishing: no record of the current map; the water is taken to be on the left");
    typeDirectionMap = map ? map->directionMap : TypeDirectionMap::LeftWater;
    // The sign gives Tilt its direction: 1 for water on the right, -1 for any other value,
    // including the fallback for a missing map record.
    indexDir = typeDirectionMap == TypeDirectionMap::RightWater ? 1 : -1;
    // The flag pairs registration with OnDestroy, which removes nothing if Start never got this
    // far.
    if (!listening_) {
        EventBus::AddListener<GameEvent::OnStartSkillUse>(
            StartSkillListener::Bind(this, &CharFishing::OnStartUseSkill), 0, true);
        EventBus::AddListener<GameEvent::OnEventSkill>(
            EventSkillListener::Bind(this, &CharFishing::OnEventUseSkill), 0, true);
        EventBus::AddListener<GameEvent::OnCompleteSkill>(
            CompleteSkillListener::Bind(this, &CharFishing::OnStopUseSkill), 0, true);
        listening_ = true;
    }
}

void CharFishing::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    EventBus::RemoveListener<GameEvent::OnStartSkillUse>(
        StartSkillListener::Bind(this, &CharFishing::OnStartUseSkill));
    EventBus::RemoveListener<GameEvent::OnEventSkill>(
        EventSkillListener::Bind(this, &CharFishing::OnEventUseSkill));
    EventBus::RemoveListener<GameEvent::OnCompleteSkill>(
        CompleteSkillListener::Bind(this, &CharFishing::OnStopUseSkill));
}

// ---- The cast ----

void CharFishing::OnStartFishing() {
    // A landing's wait would clear the flag of this new attempt.
    coroutineWaitGetFishDone.Cancel();
    // Two flags are in play. The one in the game service covers the whole attempt from the cast
    // on, while the member isFishing stays false until a fish bites, so skill events are ignored
    // during the wait.
    SetIsFishingFlag(true);
    isFishing = false;
    isUseSkill = false;
    HideEffect();
    Rope* line = rope.Get();
    engine::Transform* water = fishingWaterPos.Get();
    engine::Transform* tip = posHeadRod.Get();
    if (!line || !water || !tip) {
        engine::Log::Error("CharFishing: no line, water point or rod tip to cast with");
        return;
    }
    // The distance is measured at the moment of the cast, from the rod tip to the landing point,
    // and handed to the rope.
    const float distance = engine::Vector3::Distance(tip->Position(), water->Position());
    // The landing goes on down to the fishing controller's wait, with this character and its points.
    engine::Ref<CharFishing> self(this);
    engine::Ref<FishingController> controller(fishingController.Get());
    engine::Ref<engine::Transform> waterRef(water);
    engine::Ref<engine::Transform> tipRef(tip);
    line->OnStartFishing(water, distance, [self, controller, waterRef, tipRef] {
        // The character or the controller may be gone by the time the line lands, so both are
        // looked up again here; without either, no wait starts.
        CharFishing* character = self.Get();
        if (!character) return;
        FishingController* wait = controller.Get();
        if (!wait) {
            engine::Log::Error("CharFishing: no fishing controller to start the wait");
            return;
        }
        wait->StartFishing(character, waterRef.Get(), tipRef.Get());
    });
}

// ---- The fight ----

int CharFishing::TotalForce(int tractionCharacter, int tractionRod) {
    // The rod adds a tenth of a percent per point of traction to three quarters of the
    // character's. With 1000 and 500 this is 1000 × 0.75 × 1.5 = 1125.
    const float force =
        static_cast<float>(tractionCharacter) * 0.75f * (static_cast<float>(tractionRod) / 1000.0f + 1.0f);
    // The same NaN and range tests as in Scaled keep the conversion to int defined.
    if (!(force == force)) return 0;
    if (force >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (force <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(force);
}

int CharFishing::GetTotalForce() {
    // A missing record or service gives a force of 0, so a traction bonus worked out from it is 0
    // too.
    if (!characterConfig || !rodConfig || !dataCharacter || !dataRod) {
        engine::Log::Error("CharFishing: no character or rod to pull with");
        return 0;
    }
    return TotalForce(dataCharacter->GetCurrentTraction(characterConfig->characterId),
                      dataRod->GetCurrentTraction(rodConfig->rodId));
}

void CharFishing::SetFishBite(IFishInteract* fishInteract) {
    if (!fishInteract) return;
    const DataFishConfig& fish = fishInteract->GetDataFishConfig();
    // Fish below kBigFishFrom skip the splash, shake, vibration and fishing music; the state,
    // view, rope and wobble below apply to both kinds.
    if (fish.idFish >= kBigFishFrom) {
        if (engine::ParticleSystem* effect = particleSystemEffect.Get()) effect->Play();
        if (engine::GameObject* effect = objEffect.Get()) effect->SetActive(true);
        // The shake grows with the fish's type: Ten is short, OneHundred and OneThousand medium,
        // the two largest long. A big fish of another type does not shake the screen but still
        // gets the vibration and music.
        switch (fish.typeFish) {
            case TypeFish::Ten:
                EventBus::Raise(GameEvent::OnShakeScreenEvent(TypeShakeScreen::Short));
                break;
            case TypeFish::OneHundred:
            case TypeFish::OneThousand:
                EventBus::Raise(GameEvent::OnShakeScreenEvent(TypeShakeScreen::Medium));
                break;
            case TypeFish::TenThousand:
            case TypeFish::OneHundredThousand:
                EventBus::Raise(GameEvent::OnShakeScreenEvent(TypeShakeScreen::Long));
                break;
            default:
                break;
        }
        if (vibrateService) vibrateService->VibrateShort();
        if (ISoundService* sound = Sound()) sound->PlayMusic(AudioKey::Bgm_Fishing, true, nullptr);
    }
    // From here on skill events are accepted, until an ending or a new Initialize clears the flag.
    isFishing = true;
    if (CharVeiw* view = charVeiw.Get()) view->FishBite();
    // The rope is handed the fish's head, so its far end no longer belongs to the water point of
    // the cast.
    if (Rope* line = rope.Get()) line->OnGetFish(fishInteract->GetPosHeadFish());
    StartWobble();
}

void CharFishing::GetFish(IFishInteract*) {
    // The skill is stopped first, so that the rope is visible again and the skill's animation is
    // over before the view starts its end animation.
    OnStopSkill();
    coroutineWaitGetFishDone.Cancel();
    // The game service's flag stays set for kLandingHold seconds after the catch, while isFishing
    // falls at once. Cancelling the earlier wait first leaves a single one running.
    coroutineWaitGetFishDone = engine::StartRoutine(this, [this] { return WaitGetFishDone(); });
    isFishing = false;
    isUseSkill = false;
    HideEffect();
    Straighten();
    engine::Ref<CharFishing> self(this);
    // The rope is ended from the view's callback rather than here, so the line stays out during
    // the end animation.
    engine::Action endLine([self] {
        if (CharFishing* character = self.Get())
            if (Rope* line = character->rope.Get()) line->OnEndFishing();
    });
    if (CharBase* owner = Char.Get()) owner->OnGetFish(endLine);
    PlayMainAfter(AudioKey::Bgm_Complete);
}

engine::Task<> CharFishing::WaitGetFishDone() {
    co_await engine::Delay(kLandingHold);
    SetIsFishingFlag(false);
}

void CharFishing::GetBreakLine() {
    // First half of a broken line: the state is cleared here, then the owner starts the view's end
    // animation and calls OnBreakLine for the rest.
    OnStopSkill();
    SetIsFishingFlag(false);
    isFishing = false;
    isUseSkill = false;
    HideEffect();
    if (CharBase* owner = Char.Get()) owner->OnBreakLineFishing();
}

void CharFishing::OnBreakLine() {
    // The controller's listeners are told that the fish has stopped before the rope is ended, in
    // the same order as in StopAndEndLine.
    if (FishingController* controller = fishingController.Get()) controller->OnFishStop.Invoke();
    if (Rope* line = rope.Get()) line->OnEndFishing();
    Tilt();
    PlayMainAfter(AudioKey::Bgm_Fail);
    if (ISoundService* sound = Sound()) sound->PlaySFX(AudioKey::Sfx_Char_Break_Line, false, 1);
}

// ---- Ending by the player ----

void CharFishing::StopAndEndLine() {
    // Shared by both endings the player can choose. With isFishing cleared, a skill completion
    // that arrives later hides its visuals but neither subtracts force nor restarts the wobble.
    OnStopSkill();
    SetIsFishingFlag(false);
    isFishing = false;
    isUseSkill = false;
    HideEffect();
    if (FishingController* controller = fishingController.Get()) controller->OnFishStop.Invoke();
    if (Rope* line = rope.Get()) line->OnEndFishing();
}

void CharFishing::OnStopFishing() {
    StopAndEndLine();
    // Giving up returns the character upright; cutting the line during a bite tilts it and plays
    // the break sound instead.
    Straighten();
    if (ISoundService* sound = Sound()) sound->PlayMusic(AudioKey::Bgm_Main, true, nullptr);
}

void CharFishing::OnStopFishingWhenFishBite() {
    StopAndEndLine();
    Tilt();
    if (ISoundService* sound = Sound()) {
        sound->PlaySFX(AudioKey::Sfx_Char_Break_Line, false, 1);
        sound->PlayMusic(AudioKey::Bgm_Main, true, nullptr);
    }
}

void CharFishing::OnStopSkill() {
    // This resets the visuals of whichever skill is running and also works when none is, so the
    // endings call it without checking.
    if (Rope* line = rope.Get()) line->ActiveRenderRope(true);
    // The car's flight is not stopped here. If it is in the air, OnCarArrived still puts it back
    // under its parent and then gives no hit, because isFishing is false by then.
    if (engine::GameObject* car = objCar.Get()) car->SetActive(false);
    if (CharVeiw* view = charVeiw.Get()) view->OnStopSkill();
    // SkillEffects leaves out unset references, so the pointers need no check. The car's explosion
    // is not in that list.
    for (engine::ParticleSystem* effect : SkillEffects()) {
        effect->Stop(true);
        effect->GetGameObject()->SetActive(false);
    }
}

// ---- Skills ----

void CharFishing::OnStartUseSkill(const GameEvent::OnStartSkillUse& e) {
    // The event reaches every listener, so one for another character is dropped here, as is one
    // that comes outside a fight.
    if (!characterConfig || e.CharacterID != characterConfig->characterId || !isFishing) return;
    const DataSkillCharacterConfig* record =
        dataCharacter ? dataCharacter->GetDataSkillCharacterConfig(characterConfig->characterId, e.SkillID)
                      : nullptr;
    if (!record) {
        engine::Log::Error("CharFishing: no record of skill " + std::to_string(e.SkillID) + " of character " +
                           std::to_string(e.CharacterID));
        return;
    }
    // The wobble stops for the length of the skill; OnStopUseSkill starts it again if the fight is
    // still on.
    Straighten();
    // Both timers start from zero, so the first hit comes after a full interval and not at once.
    timeCountSkillPerSecond = 0;
    timeCountSkillOnce = 0;
    isUseSkill = true;

    if (CharVeiw* view = charVeiw.Get()) {
        engine::Ref<CharVeiw> viewRef(view);
        engine::Action complete([viewRef] {
            if (CharVeiw* v = viewRef.Get()) v->OnCompleteSkill();
        });
        view->OnStartSkill(e.SkillID, e.CharacterID, *record, complete, engine::Action());
    }

    // The effects are kept because Update goes through them on each frame and OnStopUseSkill needs
    // them to take the force back.
    dataEffectSkillCharacter = record->dataEffectSkillCharacters;
    IDataGame* game = Game();
    // Damage bonuses scale with the currently selected rod; without a rod or game service they
    // come to 0.
    const int rodDamage = dataRod && game ? dataRod->GetCurrentDamage(game->LoadCurrentRod()) : 0;
    FishingController* controller = fishingController.Get();
    for (const DataEffectSkillCharacter& effect : dataEffectSkillCharacter) {
        switch (effect.typeEffect) {
            case TypeEffectSkillCharacter::IncreaseTraction:
                // With a total force of 1125 and a valueEffect of 0.5, the controller gets 562.
                // The same expression is subtracted in OnStopUseSkill, so the two must change
                // together.
                if (controller) controller->AddForce(Scaled(effect.valueEffect, GetTotalForce()));
                break;
            case TypeEffectSkillCharacter::DamageBonusOnce:
                // Dividing by one more than the amount spreads the hits inside the skill. A
                // timeSkill of 3 with an amountEffect of 2 gives 3 / 3 = 1 second, so hits come
                // shortly after 1 and 2 seconds.
                timeCompareSkillOnce = record->timeSkill / static_cast<float>(effect.amountEffect + 1);
                damageSkillOnce = Scaled(effect.valueEffect, rodDamage);
                break;
            case TypeEffectSkillCharacter::DamageBonusPerSecond:
                // One damage value and one timer serve each kind of bonus, so if a record holds
                // two effects of a kind, the last one sets the value.
                damageSkillPerSecond = Scaled(effect.valueEffect, rodDamage);
                break;
            default:
                break;
        }
    }
    StartSkillVisuals(e.CharacterID, e.SkillID);
    // Skill 1 of character 0 throws the car: its one-time damage is held back from the timer in
    // Update and dealt by OnCarArrived.
    isDamageAfter = e.CharacterID == 0 && e.SkillID == 1;
}

void CharFishing::Update() {
    if (!isUseSkill) return;
    FishingController* controller = fishingController.Get();
    const float dt = engine::Time::DeltaTime();
    for (const DataEffectSkillCharacter& effect : dataEffectSkillCharacter) {
        if (effect.typeEffect == TypeEffectSkillCharacter::DamageBonusOnce && !isDamageAfter) {
            // The frame that hits does not add its time, and any excess is dropped, so intervals
            // run slightly long. With an interval of 1 and frames of 0.25 seconds, four frames
            // count up and the fifth hits, which makes 1.25 seconds between hits.
            if (timeCountSkillOnce >= timeCompareSkillOnce) {
                if (controller) controller->DamageSkill(damageSkillOnce, TypeDamage::Skill);
                timeCountSkillOnce = 0;
            } else {
                timeCountSkillOnce += dt;
            }
        } else if (effect.typeEffect == TypeEffectSkillCharacter::DamageBonusPerSecond) {
            // This timer works like the one above but keeps its own count, so a skill with both
            // kinds of bonus runs them independently.
            if (timeCountSkillPerSecond >= timeCompareSkillPerSecond) {
                if (controller) controller->DamageSkill(damageSkillPerSecond, TypeDamage::Skill);
                timeCountSkillPerSecond = 0;
            } else {
                timeCountSkillPerSecond += dt;
            }
        }
    }
}

void CharFishing::OnEventUseSkill(const GameEvent::OnEventSkill& e) {
    // Animation events can still arrive after a fight has ended; without the isFishing test they
    // would show effects that OnStopSkill has just hidden.
    if (!characterConfig || e.CharacterID != characterConfig->characterId || !isFishing) return;
    ISoundService* sound = Sound();
    // The car skill gets its hit through this event: StartSkillVisuals merely shows the car, and
    // the throw starts here.
    if (e.NameEvent == CharacterAnimation::kEventCarDrop) ThrowCar();
    if (e.NameEvent == CharacterAnimation::kEvent02Skill03) {
        ShowAndPlay(particleSystemChar_2_Skill_2_explosition);
        ShowAndPlay(particleSystemChar_2_Skill_2_effect);
        if (sound) sound->PlaySFX(AudioKey::Sfx_00_skill_02_02, false, 1);
    }
    if (e.NameEvent == CharacterAnimation::kEvent03Skill01) ShowAndPlay(particleSystemChar_3_Skill_0);
    if (e.NameEvent == CharacterAnimation::kEventAttackVfx) {
        ShowAndPlay(particleSystemChar_4_Skill_2);
        if (sound) sound->PlaySFX(AudioKey::Sfx_04_skill_03, false, 1);
    }
    if (e.NameEvent == CharacterAnimation::kEvent05Skill03) {
        ShowAndPlay(particleSystemChar_5_Skill_2_explosion);
        if (sound) sound->PlaySFX(AudioKey::Sfx_00_skill_02_02, false, 1);
    }
}

void CharFishing::ThrowCar() {
    engine::GameObject* car = objCar.Get();
    if (!car) return;
    FishingController* controller = fishingController.Get();
    engine::Transform* head = controller ? controller->GetPosHeadFish() : nullptr;
    // With no fish to aim at, the car is hidden and the throw deals no damage, since the hit is
    // given on arrival.
    if (!head) {
        car->SetActive(false);
        return;
    }
    engine::Transform* carTransform = car->GetTransform();
    // Taken off its parent, the car is no longer carried along by the character's movement during
    // the flight.
    carTransform->SetParent(nullptr, true);
    carTween_.Kill();
    engine::Ref<CharFishing> self(this);
    engine::Ref<engine::Transform> headRef(head);
    // The flight aims at where the head is now and does not follow it. The head is passed on as a
    // Ref so that OnCarArrived can place the explosion where the fish is by then.
    carTween_ = engine::Tweens::Move(carTransform, head->Position(), kCarFlight).OnComplete([self, headRef] {
        if (CharFishing* character = self.Get()) character->OnCarArrived(headRef);
    });
}

void CharFishing::OnCarArrived(engine::Ref<engine::Transform> head) {
    // The car goes back under its parent and is hidden before anything else is decided, so it is
    // ready for the next throw even when the fight is over.
    if (engine::GameObject* car = objCar.Get()) {
        car->GetTransform()->SetParent(parentCar.Get(), false);
        car->GetTransform()->SetLocalPosition({});
        car->SetActive(false);
    }
    // The fight ended while the car flew (catch, break, cut line): no explosion and no hit.
    if (!isFishing) return;
    engine::Transform* target = head.Get();
    if (engine::ParticleSystem* explosion = particleSystemExploCar.Get()) {
        // The explosion is detached so that it stays at the point of impact while the character
        // moves. If the fish is gone, it plays where it already is.
        explosion->GetTransform()->SetParent(nullptr, true);
        if (target) explosion->GetTransform()->SetPosition(target->Position());
        explosion->GetGameObject()->SetActive(true);
        explosion->Play();
    }
    // This is the damage worked out when the skill started, not a new reading of the rod.
    if (isDamageAfter)
        if (FishingController* controller = fishingController.Get())
            controller->DamageSkill(damageSkillOnce, TypeDamage::Skill);
    if (ISoundService* sound = Sound()) sound->PlaySFX(AudioKey::Sfx_00_skill_02_02, false, 1);
    engine::Ref<CharFishing> self(this);
    // The explosion stays detached for kCarExplosionBack seconds, then InvokeFxExploCar puts it
    // back under parentCar.
    engine::Tweens::DelayedCall(kCarExplosionBack, [self] {
        if (CharFishing* character = self.Get()) character->InvokeFxExploCar();
    }).SetTarget(this);
}

void CharFishing::InvokeFxExploCar() {
    if (engine::ParticleSystem* explosion = particleSystemExploCar.Get())
        explosion->GetTransform()->SetParent(parentCar.Get(), true);
}

void CharFishing::OnStopUseSkill(const GameEvent::OnCompleteSkill& e) {
    if (!characterConfig || e.CharacterID != characterConfig->characterId) return;
    // The visuals are stopped before the isFishing test, so a skill that completes after the fight
    // still gets its effects hidden and its rope shown.
    StopSkillVisuals(e.CharacterID, e.SkillID);
    if (!isFishing) return;
    FishingController* controller = fishingController.Get();
    // The bonus is worked out anew from the current traction, so it matches what was added as long
    // as the traction has not changed during the skill.
    for (const DataEffectSkillCharacter& effect : dataEffectSkillCharacter)
        if (effect.typeEffect == TypeEffectSkillCharacter::IncreaseTraction && controller)
            controller->SubForce(Scaled(effect.valueEffect, GetTotalForce()));
    isUseSkill = false;
    // Emptying the list means that a second completion event finds no bonus to subtract again.
    dataEffectSkillCharacter.clear();
    StartWobble();
}

void CharFishing::StartSkillVisuals(int idCharacter, int idSkill) {
    Rope* line = rope.Get();
    // The key is the character's id times ten plus the skill's id: character 2 with skill 1 is 21.
    // It is unique while skill ids stay below 10, since character 1 with skill 11 would also give
    // 21.
    switch (idCharacter * 10 + idSkill) {
        case 1:
            // The rope is hidden for this skill and for 21; StopSkillVisuals shows it again on
            // completion, and OnStopSkill does so when the attempt ends first.
            if (line) line->ActiveRenderRope(false);
            if (engine::GameObject* car = objCar.Get()) {
                // An earlier throw may have left the car detached, so it is put back at its
                // parent's origin before it is shown.
                car->GetTransform()->SetParent(parentCar.Get(), false);
                car->GetTransform()->SetLocalPosition({});
                car->SetActive(true);
            }
            break;
        case 2:
            ShowAndPlay(particleSystemChar_0_Skill_2);
            break;
        case 10:
            ShowAndPlay(particleSystemChar_1_Skill_0);
            break;
        case 11:
            ShowAndPlay(particleSystemChar_1_Skill_1);
            break;
        case 12:
            ShowAndPlay(particleSystemChar_1_Skill_2);
            break;
        case 20:
            ShowAndPlay(particleSystemChar_2_Skill_0);
            break;
        case 21:
            ShowAndPlay(particleSystemChar_2_Skill_1);
            if (line) line->ActiveRenderRope(false);
            break;
        case 22:
            // The aura is all that starts with the skill; the explosion and the other effect wait
            // for the animation event in OnEventUseSkill.
            ShowAndPlay(particleSystemChar_2_Skill_2_aura);
            break;
        case 32:
            ShowAndPlay(particleSystemChar_3_Skill_2_aura);
            ShowAndPlay(particleSystemChar_3_Skill_2_effect);
            break;
        case 51:
            ShowAndPlay(particleSystemChar_5_Skill_1_aura);
            ShowAndPlay(particleSystemChar_5_Skill_1_effect);
            break;
        case 52:
            ShowAndPlay(particleSystemChar_5_Skill_2_effect);
            if (ISoundService* sound = Sound()) sound->PlaySFX(AudioKey::Sfx_05_skill_03, false, 1);
            break;
        // Some skills have no case here although StopSkillVisuals has one: the effects of 30 and
        // 42 are started by animation events.
        default:
            break;
    }
}

void CharFishing::StopSkillVisuals(int idCharacter, int idSkill) {
    Rope* line = rope.Get();
    // Uses the same key as StartSkillVisuals, but also covers the effects that animation events
    // start, so an effect added in either place needs its stop here.
    switch (idCharacter * 10 + idSkill) {
        case 1:
            // The car is left alone because it may still be flying; OnCarArrived hides it.
            if (line) line->ActiveRenderRope(true);
            break;
        case 2:
            StopAndHide(particleSystemChar_0_Skill_2);
            break;
        case 10:
            StopAndHide(particleSystemChar_1_Skill_0);
            break;
        case 11:
            StopAndHide(particleSystemChar_1_Skill_1);
            break;
        case 12:
            StopAndHide(particleSystemChar_1_Skill_2);
            break;
        case 20:
            StopAndHide(particleSystemChar_2_Skill_0);
            break;
        case 21:
            StopAndHide(particleSystemChar_2_Skill_1);
            if (line) line->ActiveRenderRope(true);
            break;
        case 22:
            StopAndHide(particleSystemChar_2_Skill_2_aura);
            StopAndHide(particleSystemChar_2_Skill_2_effect);
            StopAndHide(particleSystemChar_2_Skill_2_explosition);
            break;
        case 30:
            StopAndHide(particleSystemChar_3_Skill_0);
            break;
        case 32:
            // The event that shows this effect is not tied to a skill id, so it may be on during
            // this skill as well and is hidden too.
            if (engine::ParticleSystem* effect = particleSystemChar_3_Skill_0.Get())
                effect->GetGameObject()->SetActive(false);
            StopAndHide(particleSystemChar_3_Skill_2_aura);
            StopAndHide(particleSystemChar_3_Skill_2_effect);
            break;
        case 42:
            StopAndHide(particleSystemChar_4_Skill_2);
            break;
        case 51:
            StopAndHide(particleSystemChar_5_Skill_1_aura);
            StopAndHide(particleSystemChar_5_Skill_1_effect);
            break;
        case 52:
            StopAndHide(particleSystemChar_5_Skill_2_effect);
            StopAndHide(particleSystemChar_5_Skill_2_explosion);
            break;
        default:
            break;
    }
}

// ---- Helpers ----

std::vector<engine::ParticleSystem*> CharFishing::SkillEffects() const {
    // OnStopSkill relies on this list. A new skill effect has to be added here, or it keeps
    // playing when an attempt ends in the middle of the skill.
    const engine::Ref<engine::ParticleSystem>* all[] = {
        &particleSystemChar_0_Skill_2,           &particleSystemChar_1_Skill_0,
        &particleSystemChar_1_Skill_1,           &particleSystemChar_1_Skill_2,
        &particleSystemChar_2_Skill_0,           &particleSystemChar_2_Skill_1,
        &particleSystemChar_2_Skill_2_aura,      &particleSystemChar_2_Skill_2_explosition,
        &particleSystemChar_2_Skill_2_effect,    &particleSystemChar_3_Skill_0,
        &particleSystemChar_3_Skill_2_aura,      &particleSystemChar_3_Skill_2_effect,
        &particleSystemChar_4_Skill_2,           &particleSystemChar_5_Skill_1_aura,
        &particleSystemChar_5_Skill_1_effect,    &particleSystemChar_5_Skill_2_effect,
        &particleSystemChar_5_Skill_2_explosion,
    };
    std::vector<engine::ParticleSystem*> effects;
    for (const auto* ref : all)
        if (engine::ParticleSystem* effect = ref->Get()) effects.push_back(effect);
    return effects;
}

IDataGame* CharFishing::Game() {
    // The service is looked up on first need, so the helpers work before Start has run and try
    // again after a failed lookup.
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    return dataGame;
}

ISoundService* CharFishing::Sound() {
    if (!soundService) soundService = ServiceLocator::TryGet<ISoundService>();
    return soundService;
}

void CharFishing::SetIsFishingFlag(bool value) {
    if (IDataGame* game = Game()) game->SetIsFishing(value);
}

void CharFishing::HideEffect() {
    // This hides the bite splash. SetFishBite switches it on again for the next big fish.
    if (engine::GameObject* effect = objEffect.Get()) effect->SetActive(false);
}

void CharFishing::StartWobble() {
    engine::Transform* node = charRotate.Get();
    if (!node) return;
    // The old sequence is ended first; otherwise two would turn the same node.
    seq.Kill();
    seq = engine::Tweens::CreateSequence();
    // Each round turns to kWobbleAngle and then to its negative, taking kWobbleStep for each. The
    // loop goes on until Straighten, Tilt or another StartWobble ends it.
    seq.Append(engine::Tweens::RotateZ(node, kWobbleAngle, kWobbleStep).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::RotateZ(node, -kWobbleAngle, kWobbleStep).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetTarget(node);
    seq.SetEase(engine::Ease::InOutSine);
    wobbleStarted_ = true;
}

bool CharFishing::HasWobble() const {
    // No method here clears the flag, so it tells that a wobble has been started at some time, not
    // that one is running now.
    return wobbleStarted_;
}

void CharFishing::Straighten() {
    // Before the first wobble there is no sequence to end and no lean to undo, for instance when
    // the player stops during the first wait.
    if (!HasWobble()) return;
    seq.Kill();
    // The node is turned back over kStraighten rather than set to 0 at once, because the wobble
    // may have left it at any angle in its swing.
    if (engine::Transform* node = charRotate.Get()) engine::Tweens::RotateZ(node, 0, kStraighten);
}

void CharFishing::Tilt() {
    if (!HasWobble()) return;
    seq.Kill();
    engine::Transform* node = charRotate.Get();
    if (!node) return;
    engine::Ref<engine::Transform> target(node);
    // With water on the right the angle is +kTiltAngle, on the left -kTiltAngle. The node is held
    // there for kTiltPause and then turned back to 0; the Ref covers a node that has gone by then.
    engine::Tweens::RotateZ(node, static_cast<float>(indexDir) * kTiltAngle, kTiltOut).OnComplete([target] {
        if (engine::Transform* back = target.Get())
            engine::Tweens::RotateZ(back, 0, kTiltBack).SetDelay(kTiltPause);
    });
}

void CharFishing::PlayMainAfter(AudioKey key) {
    ISoundService* sound = Sound();
    if (!sound) return;
    // The main music is started from the callback of the given piece, so a catch or a break plays
    // its own music first. The player's own endings switch to the main music directly.
    sound->PlayMusic(key, false, [sound] { sound->PlayMusic(AudioKey::Bgm_Main, true, nullptr); });
}
