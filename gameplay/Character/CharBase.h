#pragma once
// The root of a fishing character: it wires the view and the fishing side, dresses them in the selected
// character and rod (again at every change of either), and offers the entry points of the avatar, the
// main-game HUD and the map manager. Keys A and D cast and end fishing, for developers.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Services/IInitializable.h"
#include "gameplay/SceneFlow/IMapCharacter.h"

class CharFishing;
class CharVeiw;
class IDataCharacter;
class IDataGame;
class IDataRod;
class ISoundService;
class PlayerController;
struct DataCharacterConfig;
struct DataRodConfig;

class CharBase : public engine::Component, public IInitializable, public IMapCharacter {
public:
    // Design time.
    engine::Ref<CharVeiw> charVeiw;
    engine::Ref<CharFishing> charFishing;
    engine::Ref<PlayerController> playerController;  // the player's character only

    // State.
    const DataCharacterConfig* characterConfig = nullptr;
    const DataRodConfig* rodConfig = nullptr;
    IDataCharacter* dataCharacter = nullptr;
    IDataRod* dataRod = nullptr;
    IDataGame* dataGame = nullptr;
    int idChar = 0;
    int idRod = 0;
    ISoundService* soundService = nullptr;

    void Initialize() override;
    void Init();
    void InitDataMap(engine::Transform* posSqawn, engine::Joystick* joystick) override;

    // The cast: the avatar calls it at its fishing spot.
    void OnStartFishing();
    // The HUD: the fishing button pressed again while waiting.
    void OnEndFishing();
    // The HUD's cut-line button.
    void OnEndFishingWhenFishBite();
    void OnBreakLineFishing();
    // The end-fishing animation, `action` running when it completes.
    void OnGetFish(engine::Action action);
    void OnIdle();
    void OnMove();

    // The player's avatar: a PlayerChar on a 2D body with a PlayerController, its skeleton, line, rod tip,
    // water point, landing point and effects (CharBaseTemplate.cpp). The map wires the fishing controller.
    static engine::TemplatePtr CreatePlayerTemplate();
    // The companion: an NPCChar dressed the same way, on a 2D body with an NPCController.
    static engine::TemplatePtr CreateCompanionTemplate();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnChangeCharacter();
    void OnChangeRod();
    void OnStartUseSkill(const GameEvent::OnStartSkillUse&);
    void EndFishingView(engine::Action callBack);

    bool listening_ = false;
};
