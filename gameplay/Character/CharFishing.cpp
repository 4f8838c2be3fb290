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
#include "engine/tween/Tweens.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Vibrate/IVibrateService.h"
#include "gameplay/Character/CharBase.h"
#include "gameplay/Character/CharVeiw.h"
#include "gameplay/Fish/IFishInteract.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Rope/Rope.h"

void CharFishing::Initialize(const DataCharacterConfig* _characterConfig, const DataRodConfig* _rodConfig,
                             IDataRod* _dataRod, IDataCharacter* _dataCharacter, CharBase* owner) {
    characterConfig = _characterConfig;
    rodConfig = _rodConfig;
    dataRod = _dataRod;
    dataCharacter = _dataCharacter;
    Char = owner;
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
    indexDir = typeDirectionMap == TypeDirectionMap::RightWater ? 1 : -1;
}

// ---- The cast ----

void CharFishing::OnStartFishing() {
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
    const float distance = engine::Vector3::Distance(tip->Position(), water->Position());
    engine::Ref<CharFishing> self(this);
    line->OnStartFishing(water, distance, [self] {
        CharFishing* character = self.Get();
        if (!character) return;
        FishingController* controller = character->fishingController.Get();
        if (!controller) {
            engine::Log::Error("CharFishing: no fishing controller to start the wait");
            return;
        }
        controller->StartFishing(character, character->fishingWaterPos.Get(), character->posHeadRod.Get());
    });
}

// ---- The fight ----

int CharFishing::TotalForce(int tractionCharacter, int tractionRod) {
    const float force =
        static_cast<float>(tractionCharacter) * 0.75f * (static_cast<float>(tractionRod) / 1000.0f + 1.0f);
    if (!(force == force)) return 0;
    if (force >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (force <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(force);
}

int CharFishing::GetTotalForce() {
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
    if (fish.idFish >= kBigFishFrom) {
        if (engine::ParticleSystem* effect = particleSystemEffect.Get()) effect->Play();
        if (engine::GameObject* effect = objEffect.Get()) effect->SetActive(true);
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
    isFishing = true;
    if (CharVeiw* view = charVeiw.Get()) view->FishBite();
    if (Rope* line = rope.Get()) line->OnGetFish(fishInteract->GetPosHeadFish());
    StartWobble();
}

void CharFishing::GetFish(IFishInteract*) {
    OnStopSkill();
    coroutineWaitGetFishDone = engine::StartRoutine(this, [this] { return WaitGetFishDone(); });
    isFishing = false;
    isUseSkill = false;
    HideEffect();
    Straighten();
    engine::Ref<CharFishing> self(this);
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
    OnStopSkill();
    SetIsFishingFlag(false);
    isFishing = false;
    isUseSkill = false;
    HideEffect();
    if (CharBase* owner = Char.Get()) owner->OnBreakLineFishing();
}

void CharFishing::OnBreakLine() {
    if (FishingController* controller = fishingController.Get()) controller->OnFishStop.Invoke();
    if (Rope* line = rope.Get()) line->OnEndFishing();
    Tilt();
    PlayMainAfter(AudioKey::Bgm_Fail);
    if (ISoundService* sound = Sound()) sound->PlaySFX(AudioKey::Sfx_Char_Break_Line, false, 1);
}

// ---- Ending by the player ----

void CharFishing::StopAndEndLine() {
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
    if (Rope* line = rope.Get()) line->ActiveRenderRope(true);
    if (engine::GameObject* car = objCar.Get()) car->SetActive(false);
    if (CharVeiw* view = charVeiw.Get()) view->OnStopSkill();
    for (engine::ParticleSystem* effect : SkillEffects()) {
        effect->Stop(true);
        effect->GetGameObject()->SetActive(false);
    }
}

// ---- Helpers ----

std::vector<engine::ParticleSystem*> CharFishing::SkillEffects() const {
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
    if (engine::GameObject* effect = objEffect.Get()) effect->SetActive(false);
}

void CharFishing::StartWobble() {
    engine::Transform* node = charRotate.Get();
    if (!node) return;
    seq.Kill();
    seq = engine::Tweens::CreateSequence();
    seq.Append(engine::Tweens::RotateZ(node, kWobbleAngle, kWobbleStep).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::RotateZ(node, -kWobbleAngle, kWobbleStep).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetTarget(node);
    seq.SetEase(engine::Ease::InOutSine);
    wobbleStarted_ = true;
}

bool CharFishing::HasWobble() const {
    return wobbleStarted_;
}

void CharFishing::Straighten() {
    if (!HasWobble()) return;
    seq.Kill();
    if (engine::Transform* node = charRotate.Get()) engine::Tweens::RotateZ(node, 0, kStraighten);
}

void CharFishing::Tilt() {
    if (!HasWobble()) return;
    seq.Kill();
    engine::Transform* node = charRotate.Get();
    if (!node) return;
    engine::Ref<engine::Transform> target(node);
    engine::Tweens::RotateZ(node, static_cast<float>(indexDir) * kTiltAngle, kTiltOut).OnComplete([target] {
        if (engine::Transform* back = target.Get())
            engine::Tweens::RotateZ(back, 0, kTiltBack).SetDelay(kTiltPause);
    });
}

void CharFishing::PlayMainAfter(AudioKey key) {
    ISoundService* sound = Sound();
    if (!sound) return;
    sound->PlayMusic(key, false, [sound] { sound->PlayMusic(AudioKey::Bgm_Main, true, nullptr); });
}
