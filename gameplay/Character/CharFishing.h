#pragma once
// The fishing side of the character, all that the fishing controller sees of it: the cast of the line,
// the bite with its effects and the fight wobble, the pulling force, and the three ways out of a fight
// (catch, line break, cut line) plus the end of a wait. Every way out stops the skills' visuals first.
// The game-state is-fishing flag is set from the line's throw until the end of fishing, and for 3 s after
// a catch.
#include <vector>

#include "data/Character/DataEffectSkillCharacter.h"
#include "data/Map/TypeDirectionMap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Sound/AudioKey.h"
#include "gameplay/Character/ICharacterFishing.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

class CharBase;
class CharVeiw;
class FishingController;
class IDataCharacter;
class IDataGame;
class IDataMap;
class IDataRod;
class ISoundService;
class IVibrateService;
class Rope;
struct DataCharacterConfig;
struct DataRodConfig;

class CharFishing : public engine::Component, public ICharacterFishing {
public:
    static constexpr float kWobbleAngle = 7;
    static constexpr float kWobbleStep = 0.2f;
    static constexpr float kTiltAngle = 80;
    static constexpr float kTiltOut = 0.3f;
    static constexpr float kTiltPause = 0.15f;
    static constexpr float kTiltBack = 0.5f;
    static constexpr float kStraighten = 0.1f;
    static constexpr float kLandingHold = 3;  // the is-fishing flag stays this long after a catch
    static constexpr int kBigFishFrom = 6;    // fish ids from here on bite with effects

    // Design time.
    engine::Ref<CharVeiw> charVeiw;
    engine::Ref<FishingController> fishingController;
    engine::Ref<engine::Transform> charRotate;
    engine::Ref<engine::Transform> parentCar;
    engine::Ref<engine::GameObject> objCar;
    engine::Ref<engine::ParticleSystem> particleSystemExploCar;
    engine::Ref<engine::ParticleSystem> particleSystemChar_0_Skill_2;
    engine::Ref<engine::ParticleSystem> particleSystemChar_1_Skill_0;
    engine::Ref<engine::ParticleSystem> particleSystemChar_1_Skill_1;
    engine::Ref<engine::ParticleSystem> particleSystemChar_1_Skill_2;
    engine::Ref<engine::ParticleSystem> particleSystemChar_2_Skill_0;
    engine::Ref<engine::ParticleSystem> particleSystemChar_2_Skill_1;
    engine::Ref<engine::ParticleSystem> particleSystemChar_2_Skill_2_aura;
    engine::Ref<engine::ParticleSystem> particleSystemChar_2_Skill_2_explosition;
    engine::Ref<engine::ParticleSystem> particleSystemChar_2_Skill_2_effect;
    engine::Ref<engine::ParticleSystem> particleSystemChar_3_Skill_0;
    engine::Ref<engine::ParticleSystem> particleSystemChar_3_Skill_2_aura;
    engine::Ref<engine::ParticleSystem> particleSystemChar_3_Skill_2_effect;
    engine::Ref<engine::ParticleSystem> particleSystemChar_4_Skill_2;
    engine::Ref<engine::ParticleSystem> particleSystemChar_5_Skill_1_aura;
    engine::Ref<engine::ParticleSystem> particleSystemChar_5_Skill_1_effect;
    engine::Ref<engine::ParticleSystem> particleSystemChar_5_Skill_2_effect;
    engine::Ref<engine::ParticleSystem> particleSystemChar_5_Skill_2_explosion;
    engine::Ref<Rope> rope;
    engine::Ref<engine::Transform> posHeadRod;
    engine::Ref<engine::Transform> fishingWaterPos;
    engine::Ref<engine::Transform> getFishDonePos;
    engine::Ref<engine::GameObject> objEffect;
    engine::Ref<engine::ParticleSystem> particleSystemEffect;

    // Handed over by Initialize.
    const DataCharacterConfig* characterConfig = nullptr;
    const DataRodConfig* rodConfig = nullptr;
    IDataRod* dataRod = nullptr;
    IDataCharacter* dataCharacter = nullptr;
    engine::Ref<CharBase> Char;

    // Fetched when the component starts.
    IDataMap* dataMap = nullptr;
    IDataGame* dataGame = nullptr;
    ISoundService* soundService = nullptr;
    IVibrateService* vibrateService = nullptr;
    TypeDirectionMap typeDirectionMap = TypeDirectionMap::LeftWater;
    int indexDir = -1;  // +1 with the water on the right

    // State.
    bool isFishing = false;  // a fish is hooked
    engine::Sequence seq;    // the fight wobble; kept after it is killed
    // The 3 s wait after a catch that clears the is-fishing flag; a new cast cancels it.
    engine::CancelToken coroutineWaitGetFishDone = engine::CancelToken::None();
    bool isUseSkill = false;
    float timeCountSkillPerSecond = 0;
    float timeCountSkillOnce = 0;
    int damageSkillOnce = 0;
    int damageSkillPerSecond = 0;
    float timeCompareSkillOnce = 0;
    bool isDamageAfter = false;
    std::vector<DataEffectSkillCharacter> dataEffectSkillCharacter;
    static constexpr float timeCompareSkillPerSecond = 0.5f;

    void Initialize(const DataCharacterConfig* characterConfig, const DataRodConfig* rodConfig,
                    IDataRod* dataRod, IDataCharacter* dataCharacter, CharBase* owner);

    // The line's throw, at the cast animation's "attack" event.
    void OnStartFishing();
    // The player ended the wait for a bite.
    void OnStopFishing();
    // The player cut the line of a hooked fish.
    void OnStopFishingWhenFishBite();
    void OnBreakLine();
    void OnStopSkill();

    // Skills (bus handlers): only for this character while a fish is hooked; the stop also ends the
    // visuals when no fish is hooked any more.
    void OnStartUseSkill(const GameEvent::OnStartSkillUse& e);
    void OnEventUseSkill(const GameEvent::OnEventSkill& e);
    void OnStopUseSkill(const GameEvent::OnCompleteSkill& e);
    // Puts the thrown car's explosion back under the car's holder.
    void InvokeFxExploCar();
    void TestStartSkill(const GameEvent::OnStartSkillUse& e) { OnStartUseSkill(e); }
    void TestStopSkill(const GameEvent::OnCompleteSkill& e) { OnStopUseSkill(e); }

    // ICharacterFishing.
    const DataRodConfig* GetDataRodConfig() override { return rodConfig; }
    const DataCharacterConfig* GetDataCharacterConfig() override { return characterConfig; }
    int GetTotalForce() override;
    void SetFishBite(IFishInteract* fishInteract) override;
    void GetBreakLine() override;
    void GetFish(IFishInteract* fishInteract) override;
    engine::Transform* GetPosGetFishDone() override { return getFishDonePos.Get(); }

    // Tc × 0.75 × (Tr / 1000 + 1) in float, truncated toward zero.
    static int TotalForce(int tractionCharacter, int tractionRod);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    IDataGame* Game();
    ISoundService* Sound();
    void SetIsFishingFlag(bool value);
    void HideEffect();
    // The steps every way out of a wait or a fight shares, up to ending the line.
    void StopAndEndLine();
    void StartWobble();
    // Kills a running wobble and turns charRotate back to 0.
    void Straighten();
    // Kills a running wobble and tilts charRotate away from the water and back.
    void Tilt();
    bool HasWobble() const;
    std::vector<engine::ParticleSystem*> SkillEffects() const;
    engine::Task<> WaitGetFishDone();
    void PlayMainAfter(AudioKey key);
    // The table of visuals per (character, skill), at the start and at the end of a skill.
    void StartSkillVisuals(int idCharacter, int idSkill);
    void StopSkillVisuals(int idCharacter, int idSkill);
    void ThrowCar();
    void OnCarArrived(engine::Ref<engine::Transform> head);

    bool wobbleStarted_ = false;  // seq was made once
    bool listening_ = false;      // the skill handlers are on the bus
    engine::TweenHandle carTween_;
};
