#pragma once
// The root of every fish object: the fight on the fish's side. A small machine runs the rope model while
// the fish fights (Move), and ends in one of two ways: the catch (Exhausted), when a hit takes the health
// strictly below zero, or the line break (LineBroken), when the rope grows past the rod's line length.
// A caught fish jumps onto the ground beside the character, where it stays until the game-state service
// clears it, and opens the catch popup; a fish that broke the line is destroyed at once.
#include <memory>
#include <string>
#include <vector>

#include "data/Fish/DataFishConfig.h"
#include "data/Map/TypeDirectionMap.h"
#include "data/Services/IFishOnGround.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/UiEvent.h"
#include "framework/FSM/FSM.h"
#include "gameplay/Fish/FishContext.h"
#include "gameplay/Fish/IFishInteract.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

class FishingController;
class IDataFish;
class IDataGame;
class IDataUser;
class IPopupSerive;
class UiDamageVeiw;
class UiFishVeiw;

class FishBase : public engine::Component, public IFishInteract, public IFishOnGround {
public:
    using TakeDamaged = engine::UiEvent<float, TypeDamage, engine::Vector2>;  // damage, kind, head (x, y)
    using ChangeHealth = engine::UiEvent<double, double>;                     // health, maxHealth

    static constexpr float JUMP_POWER = 15;
    static constexpr float JUMP_TIME = 1;
    static constexpr float LAND_SPREAD_Y = 3;  // up to this far above or below the landing point
    static constexpr float SPIN_DEGREES = 1080;
    static constexpr float SPIN_TIME = 0.7f;
    static constexpr float WAIT_DESTROY_TIME = 10;

    // Design time (set on the template).
    engine::Ref<engine::Transform> posHeadFish;
    engine::Ref<engine::SpriteRenderer> iconRenderer;  // may be empty
    engine::Ref<engine::ParticleSystem> particleSystemEffect;

    ChangeHealth changeHealth;
    TakeDamaged takeDamaged;

    // State.
    DataFishConfig data;
    std::unique_ptr<Common::FSM::FSM> fsm;
    FishContext ctx;
    engine::Ref<FishingController> fishingController;
    engine::Ref<UiFishVeiw> uiFishVeiw;
    engine::Ref<UiDamageVeiw> uiDamageVeiw;
    IDataGame* dataGame = nullptr;
    IPopupSerive* popupSerive = nullptr;
    IDataUser* dataUser = nullptr;

    virtual bool HasSkill() const { return false; }
    int FishID() const override { return data.idFish; }

    // Spawn, right after the fish's object was made: places and mirrors the fish, binds the fish panel
    // and the damage numbers, and starts the fight.
    virtual void Initialize(FishingController* controller, const DataFishConfig& dataFishConfig,
                            float minRope, float maxRope, engine::Vector3 posRootWater,
                            engine::Vector3 posHeadRod, float playerBaseForce,
                            TypeDirectionMap typeDirectionMap);
    virtual void BuildFSM();

    // IFishInteract.
    void SetPulling(bool pulling) override { ctx.isPulling = pulling; }
    void StopFishing() override;
    void Damage(int damage, TypeDamage typeDamage) override;
    void AddForceSkill(int force) override;
    void SubForceSkill(int force) override;
    const DataFishConfig& GetDataFishConfig() const override { return data; }
    engine::Transform* GetPosHeadFish() const override { return posHeadFish.Get(); }

    // The catch: the jump to the ground, the controller's report and the fish on the ground.
    void OnGetFish();
    // The catch popup and the catch's rewards, once the jump has landed.
    void ShowPopupFishCaught();
    void OnLineBreak();
    void OnDestroyAfterFullOnGround() override;
    // Destroys the fish 10 s later; nothing starts it.
    engine::Task<> WaitDestroy();

    // The fish object: the icon sprite, the head point at the sprite's mouth and a trail of bubbles
    // (FishBaseTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();
    // Registers CreateTemplate under each record's TemplateFish that has no template yet; returns how many.
    static int RegisterTemplates(const std::vector<const DataFishConfig*>& fish);
    // The same over every record of the fish service.
    static int RegisterTemplates(IDataFish& dataFish);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void HideFishVeiw();
    void BindViews();
    void UnbindViews();
};
