/*
 * Connects a fishing character's view to its fishing side and passes calls between them.
 * Initialize looks up the services, subscribes once and runs Init, which loads the selected
 * character and rod and hands them to both sides; a change of either runs Init again. A cast goes
 * through the view first, and the fishing side starts from the view's callback. The endings start
 * the view's end animation and then tell the fishing side how the attempt ended, except OnGetFish,
 * which the fishing side itself calls.
 */
#include "gameplay/Character/CharBase.h"

#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataRod.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "gameplay/Character/CharFishing.h"
#include "gameplay/Character/CharVeiw.h"
#include "gameplay/World/PlayerController.h"

namespace {
using SkillListener = engine::Delegate<void(const GameEvent::OnStartSkillUse&)>;
}  // namespace

void CharBase::Initialize() {
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataCharacter = ServiceLocator::TryGet<IDataCharacter>();
    dataRod = ServiceLocator::TryGet<IDataRod>();
    soundService = ServiceLocator::TryGet<ISoundService>();
    if (!dataGame || !dataCharacter || !dataRod)
        engine::Log::Error("CharBase: the game-state, character or rod service is missing");
    // A repeated Initialize looks the services up again and reruns Init, but the flag keeps the
    // handlers from being registered twice.
    if (!listening_) {
        if (dataGame) {
            dataGame->OnChangeCharacter.Add(
                engine::Delegate<void()>::Bind(this, &CharBase::OnChangeCharacter));
            dataGame->OnChangeRod.Add(engine::Delegate<void()>::Bind(this, &CharBase::OnChangeRod));
        }
        EventBus::AddListener<GameEvent::OnStartSkillUse>(
            SkillListener::Bind(this, &CharBase::OnStartUseSkill), 0, true);
        listening_ = true;
    }
    Init();
}

void CharBase::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    EventBus::RemoveListener<GameEvent::OnStartSkillUse>(
        SkillListener::Bind(this, &CharBase::OnStartUseSkill));
    // The service may have gone first (at quit): then there is nothing to remove from.
    if (!dataGame || ServiceLocator::TryGet<IDataGame>() != dataGame) return;
    // Removal is given freshly built delegates, so they must name the same object and method as
    // the ones added in Initialize.
    dataGame->OnChangeCharacter.Remove(engine::Delegate<void()>::Bind(this, &CharBase::OnChangeCharacter));
    dataGame->OnChangeRod.Remove(engine::Delegate<void()>::Bind(this, &CharBase::OnChangeRod));
}

void CharBase::OnChangeCharacter() {
    Init();
}

void CharBase::OnChangeRod() {
    Init();
}

void CharBase::OnStartUseSkill(const GameEvent::OnStartSkillUse&) {}

void CharBase::Init() {
    // Without the game service both ids fall back to 0, and the records of character 0 and rod 0
    // are looked up.
    idChar = dataGame ? dataGame->LoadCurrentCharacter() : 0;
    idRod = dataGame ? dataGame->LoadCurrentRod() : 0;
    characterConfig = dataCharacter ? dataCharacter->GetCharacterConfig(idChar) : nullptr;
    rodConfig = dataRod ? dataRod->GetRodConfig(idRod) : nullptr;
    if (dataCharacter && !characterConfig)
        engine::Log::Error("CharBase: no record of character " + std::to_string(idChar));
    if (dataRod && !rodConfig) engine::Log::Error("CharBase: no record of rod " + std::to_string(idRod));
    if (CharVeiw* view = charVeiw.Get()) view->Initialize(idChar, idRod);
    // The records may be null here, and the fishing side checks them before use. Its Initialize
    // also clears isFishing, so a change of character or rod in mid-fight leaves the fight state.
    if (CharFishing* fishing = charFishing.Get())
        fishing->Initialize(characterConfig, rodConfig, dataRod, dataCharacter, this);
}

void CharBase::InitDataMap(engine::Transform* posSqawn, engine::Joystick* joystick) {
    if (PlayerController* controller = playerController.Get())
        controller->Init(posSqawn, joystick);
    else
        engine::Log::Error("CharBase: " + GetName() + " has no avatar to place");
}

void CharBase::Update() {
    // Developer keys, for the player's character only: the companion never fishes.
    if (!playerController.Get()) return;
    if (engine::Input::GetKeyDown("a")) OnStartFishing();
    if (engine::Input::GetKeyDown("d")) OnEndFishing();
}

void CharBase::OnStartFishing() {
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_TungCanCau, false, 1);
    // The callback may run after the fishing side is gone, so it holds a Ref and looks the object
    // up when it runs.
    engine::Ref<CharFishing> fishing(charFishing.Get());
    engine::Action cast([fishing] {
        if (CharFishing* character = fishing.Get()) character->OnStartFishing();
    });
    // Without a view nothing runs the callback, and no line is cast.
    if (CharVeiw* view = charVeiw.Get()) view->StartFishing(cast);
}

void CharBase::EndFishingView(engine::Action callBack) {
    if (CharVeiw* view = charVeiw.Get()) view->EndFishing(std::move(callBack));
}

void CharBase::OnEndFishing() {
    // The callback is empty because OnStopFishing ends the line at once and does not wait for the
    // animation.
    EndFishingView(engine::Action([] {}));
    if (CharFishing* fishing = charFishing.Get()) fishing->OnStopFishing();
}

void CharBase::OnEndFishingWhenFishBite() {
    EndFishingView(engine::Action([] {}));
    if (CharFishing* fishing = charFishing.Get()) fishing->OnStopFishingWhenFishBite();
}

void CharBase::OnBreakLineFishing() {
    // CharFishing::GetBreakLine calls this after clearing its own flags; the call then returns to
    // the fishing side for the line, the tilt and the sounds.
    EndFishingView(engine::Action([] {}));
    if (CharFishing* fishing = charFishing.Get()) fishing->OnBreakLine();
}

void CharBase::OnGetFish(engine::Action action) {
    // On a catch the action is what ends the line, so the line stays out until the view runs it.
    EndFishingView(std::move(action));
}

void CharBase::OnIdle() {
    if (CharVeiw* view = charVeiw.Get()) view->OnIdle();
}

void CharBase::OnMove() {
    if (CharVeiw* view = charVeiw.Get()) view->OnMove();
}
