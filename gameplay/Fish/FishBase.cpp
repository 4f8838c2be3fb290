/*
 * Plays the fish's side of a fight, from its spawn to the landing or the escape. Initialize fills
 * the shared context, ties the HUD panels to the two events and then starts the machine, whose
 * actions call back into OnGetFish or OnLineBreak when the fight ends. Hits come in through
 * Damage, which lowers the health in the context and passes the result on to the panels. A catch
 * starts a jump, and its landing opens the popup and then pays the rewards. Panels and controller
 * are held through Ref and tested before use, so a missing one costs its display or report but not
 * the fight.
 */
#include "gameplay/Fish/FishBase.h"

#include <exception>
#include <string>

#include "data/Services/IDataGame.h"
#include "data/Services/IDataUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/task/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "framework/FSM/FSMState.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/FightHud/UiDamageVeiw.h"
#include "gameplay/FightHud/UiFishVeiw.h"
#include "gameplay/Fish/EFishEvent.h"
#include "gameplay/Fish/EFishState.h"
#include "gameplay/Fish/FishExhaustedAction.h"
#include "gameplay/Fish/FishLineBrokenAction.h"
#include "gameplay/Fish/FishMoveAction.h"
#include "gameplay/Fishing/FishingController.h"
#include "ui/Reward/IRewardFishPopup.h"

namespace {

// The catch popup, then the catch's rewards. It works on copies: the fish may be gone by the time the
// popup has opened. A popup that cannot open is logged and the rewards are given all the same, so that a
// missing popup never costs the player the fish.
engine::Task<> OpenPopupAndReward(IPopupSerive* popupSerive, IDataUser* dataUser, IDataGame* dataGame,
                                  DataFishConfig fish) {
    try {
        if (!popupSerive) throw std::runtime_error("no popup service is registered");
        engine::Task<engine::Ref<UiCanvas>> show = popupSerive->ShowAsync<UiCanvas>(TypePopup::PopupGetFish);
        engine::Ref<UiCanvas> popup = co_await show;
        // An empty popup fails this cast just as one of another kind does, so both end in the
        // warning and the rewards still follow.
        if (auto* reward = dynamic_cast<IRewardFishPopup*>(popup.Get()))
            reward->GetReward(fish.idFish);
        else
            engine::Log::Warning("FishBase: the catch popup cannot show fish " + std::to_string(fish.idFish));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FishBase: the catch popup did not open: ") + e.what());
    }
    // Outside the try block, so a failed popup cannot skip it. The two services are tested
    // separately: with one missing, the other still gets its part.
    if (dataUser) dataUser->AddXp(fish.xpEarn, false);
    if (dataGame) {
        dataGame->AddCaughtFish(fish.idFish, fish.typeFish, fish.pounds, fish.UnitPrice, 1);
        dataGame->AddTotalFishBite();
    }
    if (!dataUser || !dataGame)
        engine::Log::Error("FishBase: the catch of fish " + std::to_string(fish.idFish) +
                           " misses a data service; part of its reward is lost");
}

}  // namespace

void FishBase::Initialize(FishingController* controller, const DataFishConfig& dataFishConfig, float minRope,
                          float maxRope, engine::Vector3 posRootWater, engine::Vector3 posHeadRod,
                          float playerBaseForce, TypeDirectionMap typeDirectionMap) {
    fishingController = controller;
    data = dataFishConfig;

    engine::Transform* self = GetTransform();
    self->SetPosition(posRootWater);
    // Set afresh from the record before the mirroring below, so a second Initialize does not flip
    // an already flipped scale.
    self->SetLocalScale({data.indexSize, data.indexSize, data.indexSize});

    // Clears the speed and any skill pull left from an earlier fight. The object itself stays in
    // place, because the actions hold its address.
    ctx = FishContext{};
    ctx.data = data;
    ctx.minRope = minRope;
    ctx.maxRope = maxRope;
    ctx.ropeLength = minRope;
    ctx.hp = data.maxHp;
    ctx.playerBaseForce = playerBaseForce;
    ctx.visual = self;
    ctx.isPulling = false;
    ctx.posRootWater = posRootWater;
    ctx.posHeadRod = posHeadRod;
    ctx.typeDirectionMap = typeDirectionMap;

    if (engine::SpriteRenderer* icon = iconRenderer.Get()) {
        if (data.Icon.empty())
            engine::Log::Warning("FishBase: fish " + std::to_string(data.idFish) + " has no icon");
        else
            icon->sprite = engine::Sprites::Get(data.Icon);
    }

    // The picture faces left, so with the water on the left it is flipped to turn the mouth
    // towards the rod. An indexSize of 1.5 gives the scale (-1.5, 1.5, 1.5), and the child head
    // point changes sides with it.
    engine::Vector3 scale = self->LocalScale();
    if (typeDirectionMap == TypeDirectionMap::LeftWater) scale.x = -scale.x;
    self->SetLocalScale(scale);

    // Has to run while the Refs still name the old panels. After the two assignments below, the
    // old listeners could no longer be found for removal, and binding the same panels again would
    // double them.
    UnbindViews();
    uiFishVeiw = controller ? controller->uiFishVeiw.Get() : nullptr;
    uiDamageVeiw = controller ? controller->uiDamageVeiw.Get() : nullptr;
    if (UiFishVeiw* panel = uiFishVeiw.Get()) {
        panel->Init(data);
        panel->Show(true);
    } else {
        engine::Log::Warning("FishBase: no fish panel to show fish " + std::to_string(data.idFish));
    }
    if (UiDamageVeiw* numbers = uiDamageVeiw.Get()) {
        numbers->InitDamagePool();
        numbers->InitCriticalDamagePool();
    }
    BindViews();

    // Comes after the context is filled, since the Move action reads the rope, the positions and
    // the transform from it.
    BuildFSM();

    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!popupSerive) popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    if (!dataUser) dataUser = ServiceLocator::TryGet<IDataUser>();
}

// Exhausted and LineBroken get no transitions of their own, so whichever event reaches Move first
// settles the fight. Called from Initialize and not from a constructor, so an override of HasSkill
// or of this method takes effect.
void FishBase::BuildFSM() {
    using Common::FSM::FSMState;
    fsm = std::make_unique<Common::FSM::FSM>("FishFSM");
    FSMState* move = fsm->AddState(static_cast<int>(EFishState::Move));
    FSMState* exhausted = fsm->AddState(static_cast<int>(EFishState::Exhausted));
    FSMState* lineBroken = fsm->AddState(static_cast<int>(EFishState::LineBroken));
    move->AddAction(std::make_shared<FishMoveAction>(move, this, &ctx, HasSkill()));
    exhausted->AddAction(std::make_shared<FishExhaustedAction>(exhausted, this, &ctx));
    lineBroken->AddAction(std::make_shared<FishLineBrokenAction>(lineBroken, this, &ctx));
    move->AddTransition(static_cast<int>(EFishEvent::HpZero), exhausted);
    move->AddTransition(static_cast<int>(EFishEvent::RopeOver), lineBroken);
    fsm->Start(static_cast<int>(EFishState::Move));
}

void FishBase::Update() {
    // There is no machine until Initialize has run.
    if (fsm) fsm->Update();
}

void FishBase::StopFishing() {
    HideFishVeiw();
    engine::Destroy(GetGameObject());
}

// With 20 health left, a hit of 20 leaves exactly 0 and the fish fights on; the next hit of 20
// gives -20, which is raised to 0 and sends HpZero. Both events go out after the clamp, so the
// panel is not handed a negative health, while the floating number still shows the full damage.
void FishBase::Damage(int damage, TypeDamage typeDamage) {
    ctx.hp = ctx.hp - damage;
    if (ctx.hp < 0) {
        ctx.hp = 0;
        if (fsm) fsm->SendEvent(static_cast<int>(EFishEvent::HpZero));
    }
    const engine::Transform* head = posHeadFish.Get();
    const engine::Vector3 at = head ? head->Position() : GetTransform()->Position();
    takeDamaged.Invoke(static_cast<float>(damage), typeDamage, {at.x, at.y});
    changeHealth.Invoke(ctx.hp, data.maxHp);
}

void FishBase::AddForceSkill(int force) {
    ctx.forceSkill = static_cast<float>(force);
    ctx.isSkillForcing = true;
}

void FishBase::SubForceSkill(int /*force*/) {
    ctx.forceSkill = 0;
    // The Move action adds the skill force only while this flag is set.
    ctx.isSkillForcing = false;
}

void FishBase::OnGetFish() {
    engine::Log::Info("FishBase: fish " + std::to_string(data.idFish) + " caught");
    HideFishVeiw();
    engine::Transform* self = GetTransform();
    FishingController* controller = fishingController.Get();
    engine::Transform* landing = controller ? controller->GetPosGetFishDone() : nullptr;
    // The landing point comes from the character by way of the controller; if either is gone, the
    // fish jumps on the spot.
    engine::Vector3 target = landing ? landing->Position() : self->Position();
    if (!landing)
        engine::Log::Warning("FishBase: no landing point for the caught fish; it lands where it is");
    // Spreads caught fish out so that they do not pile up on one point: a landing point at y 2
    // gives a target between -1 and 5.
    target.y += engine::Random::Global().Range(-LAND_SPREAD_Y, LAND_SPREAD_Y);
    // Both tweens target the fish's transform and die with it.
    engine::Tweens::Jump(self, target, JUMP_POWER, 1, JUMP_TIME).OnComplete([this] {
        ShowPopupFishCaught();
    });
    // Three full turns in 0.7 s, finished before the one-second jump lands.
    engine::Tweens::RotateZ(self, SPIN_DEGREES, SPIN_TIME).SetEase(engine::Ease::OutQuad);
    // Reported while the fish is still in the air, so the controller has left the fight before the
    // popup and the rewards arrive.
    if (controller) controller->OnGetFish.Invoke(this);
    if (engine::ParticleSystem* effect = particleSystemEffect.Get())
        effect->GetGameObject()->SetActive(false);
    if (dataGame) dataGame->AddFishOnGround(this);
}

void FishBase::ShowPopupFishCaught() {
    // Passes the record by value and the services as plain pointers, so the running task needs
    // nothing from this fish.
    engine::Forget(OpenPopupAndReward(popupSerive, dataUser, dataGame, data));
}

void FishBase::OnLineBreak() {
    // Reported before the destruction, so that the controller drops its reference to the fish
    // first.
    if (FishingController* controller = fishingController.Get()) controller->OnGetBreakLine.Invoke();
    HideFishVeiw();
    engine::Destroy(GetGameObject());
}

void FishBase::OnDestroyAfterFullOnGround() {
    engine::Destroy(GetGameObject());
}

engine::Task<> FishBase::WaitDestroy() {
    // Started as a routine of this fish, so that it ends with the fish.
    co_await engine::Delay(WAIT_DESTROY_TIME);
    engine::Destroy(GetGameObject());
}

void FishBase::OnDestroy() {
    UnbindViews();
    // Runs for each destroyed fish that has the service, including one that escaped and was not
    // put on the ground.
    if (dataGame) dataGame->RemoveFishOnGround(this);
}

void FishBase::HideFishVeiw() {
    if (UiFishVeiw* panel = uiFishVeiw.Get()) panel->Show(false);
}

void FishBase::BindViews() {
    if (UiDamageVeiw* numbers = uiDamageVeiw.Get())
        takeDamaged.AddListener(TakeDamaged::Listener::Bind(numbers, &UiDamageVeiw::OnTakeDamage));
    if (UiFishVeiw* panel = uiFishVeiw.Get())
        changeHealth.AddListener(ChangeHealth::Listener::Bind(panel, &UiFishVeiw::OnChangeHealth));
}

// Builds the same pairs of object and method as BindViews; the two have to change together, or a
// listener would stay behind.
void FishBase::UnbindViews() {
    if (UiDamageVeiw* numbers = uiDamageVeiw.Get())
        takeDamaged.RemoveListener(TakeDamaged::Listener::Bind(numbers, &UiDamageVeiw::OnTakeDamage));
    if (UiFishVeiw* panel = uiFishVeiw.Get())
        changeHealth.RemoveListener(ChangeHealth::Listener::Bind(panel, &UiFishVeiw::OnChangeHealth));
}
