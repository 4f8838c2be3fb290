#pragma once
// One fishing attempt, from the line landing in the water to its end: the random wait for a bite, the
// choice and creation of the biting fish, the fight loop that deals rod damage at a fixed tick (with
// critical hits) while the player holds the fishing button (fishingButtonHold, given by the HUD when it
// binds the map), and the three endings: the catch, the line break and the stop. At every cast a worker
// thread simulates which fish of the map the character and rod can land; the bite uses that list for its pity
// and mutant rules. One controller per map.
#include <functional>
#include <optional>
#include <vector>

#include "data/Fish/DataFishConfig.h"
#include "data/Fish/TypeFish.h"
#include "data/Map/DataMapConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/UiEvent.h"
#include "framework/Services/IInitializable.h"
#include "gameplay/Fish/TypeDamage.h"
#include "gameplay/Fishing/StateFishing.h"

namespace engine {
class Transform;
}  // namespace engine

class ICharacterFishing;
class IDataCharacter;
class IDataFish;
class IDataGame;
class IDataMap;
class IDataRod;
class IDataUser;
class IFishInteract;
class IMonetService;
class IPopupSerive;
class ISoundService;
class IVibrateService;
class UiDamageVeiw;
class UiFishVeiw;

class FishingController : public engine::Component, public IInitializable {
public:
    using FishingStartDelegate = engine::UiEvent<>;
    using FishBiteDelegate = engine::UiEvent<IFishInteract*>;
    using FishingStopDelegate = engine::UiEvent<>;
    using GetFishDelegate = engine::UiEvent<IFishInteract*>;
    using FishBreakLineDelegate = engine::UiEvent<>;

    static constexpr float MIN_TIME_TO_FISH_BITE = 2.5f;
    static constexpr float MAX_TIME_TO_FISH_BITE = 4;
    static constexpr float CRITICAL_CAP = 0.12f;
    static constexpr int ROD_HIT = 2;       // times damageEach
    static constexpr int CRITICAL_HIT = 6;  // times damageEach
    static constexpr float HARD_FIX_DELAY = 3;
    static constexpr int TEST_CRITICAL_DAMAGE = 10000000;
    static constexpr float SIM_TIME = 20;
    static constexpr float SIM_DT = 0.02f;
    static constexpr double MUTANT_KEEP_CHANCE = 0.1;

    FishingStartDelegate OnFishStart;
    FishBiteDelegate OnFishBite;
    FishingStopDelegate OnFishStop;  // the character: the player ended the wait or cut the line
    GetFishDelegate OnGetFish;
    FishBreakLineDelegate OnGetBreakLine;

    StateFishing stateFishing = StateFishing::None;
    engine::Ref<engine::Component> characterFishing;  // an ICharacterFishing
    engine::Ref<engine::Component> fishInteract;  // an IFishInteract; kept after a catch until the next cast

    IDataGame* dataGame = nullptr;
    IDataUser* dataUser = nullptr;
    IDataMap* dataMap = nullptr;
    IDataFish* dataFish = nullptr;
    IDataRod* dataRod = nullptr;  // never fetched
    IDataCharacter* dataCharacter = nullptr;

    // Design time.
    engine::Delegate<bool()> fishingButtonHold;  // whether the fishing button is held; empty reads not held
    engine::Ref<UiFishVeiw> uiFishVeiw;
    engine::Ref<UiDamageVeiw> uiDamageVeiw;
    std::vector<engine::Ref<engine::Component>> npcMissions;  // each an INpcMissionFish
    std::vector<int> missionFishIDs;                          // collected once from npcMissions

    IPopupSerive* popupSerive = nullptr;
    ISoundService* soundService = nullptr;
    IVibrateService* vibrateService = nullptr;
    IMonetService* monetService = nullptr;

    // Handed over by the character at each cast.
    engine::Ref<engine::Transform> posRootWater;
    engine::Ref<engine::Transform> posHeadRod;

    std::vector<int> idFishCanFishing;  // catchable fish of the latest simulation; empty while one runs

    float timeToDamageSecond = 1;  // the tick period
    float countTimeToDamageSecond = 0;
    int damageEach = 0;  // base damage of a tick
    float timeToFishBite = 3;
    float timeToFishBiteHandle = 0;
    bool loadFishDone = false;
    int fishingAttempt = 0;  // counts the casts; a late bite or simulation of an earlier one is dropped

    void Initialize() override;

    // The character's cast has landed: the wait for a bite starts.
    void StartFishing(ICharacterFishing* _characterFishing, engine::Transform* _posRootWater,
                      engine::Transform* _posHeadRod);
    // The skills' damage and pull, passed on to the fish when there is one.
    void DamageSkill(int damage, TypeDamage typeDamage);
    void AddForce(int force);
    void SubForce(int force);
    engine::Transform* GetPosHeadFish() const;
    engine::Transform* GetPosGetFishDone() const;
    UiFishVeiw* GetUiFishVeiw() const;
    UiDamageVeiw* GetUiDamageVeiw() const;
    // A developer hook: one huge critical hit.
    void TestCriticalText();

    // The handlers the delegates are bound to.
    void OnFishStartHandle();
    void OnFishStopHandle();
    void OnGetFishHandle(IFishInteract* fish);
    void OnFishBiteHandle(IFishInteract* fish);
    void GetBreakLine();

    // Fish selection: the weight tier of a bite on a map.
    static TypeFish RollFishType(int mapId, int totalCaught);
    // The tier for the draw v in [0, 1).
    static TypeFish RollFishType(int mapId, int totalCaught, float v);

    // What the choice of a bite's fish reads.
    struct BiteInput {
        int mapId = 0;
        int totalCaught = 0;              // lifetime bites
        int lineBreaks = 0;               // big fish lost since the last pity fish
        std::vector<int> catchable;       // the latest simulation's catchable ids
        std::vector<int> missionFishIds;  // the fish the missions ask for
        std::vector<int> waterFishIds;    // the fish the map's water holds; empty holds every fish
        // The records a bite of a rolled tier picks from (BiteRecords).
        std::function<std::vector<const DataFishConfig*>(TypeFish)> tierRecords;
        std::function<const DataFishConfig*(int)> record;  // by id; null for none
    };
    // The random draws of the choice, in the order it takes them.
    struct BiteDraws {
        std::function<float()> value;        // in [0, 1)
        std::function<int(int, int)> range;  // from the first, below the second
    };
    struct BiteChoice {
        TypeFish tier = TypeFish::Ten;
        bool tierEmpty = false;                  // no records for the rolled tier nor any near it
        const DataFishConfig* record = nullptr;  // null: no fish bites
        bool resetLineBreaks = false;            // a pity or a stand-in for a mutant was given
        bool missionMutant = false;              // a mutant that a mission asks for was kept
    };
    // The fish of a bite: the tier roll's pick; after too many line breaks a catchable one; a new player's
    // first bites fixed among the easy fish the map's water holds; a mutant mostly replaced by an ordinary
    // catchable fish.
    static BiteChoice ChooseBiteFish(const BiteInput& input, const BiteDraws& draws);
    // The records a bite of the rolled tier picks from: the tier's fish that the map's water holds; for a
    // tier the map holds none of, those of the nearest tier below that it holds, else the nearest above.
    static std::vector<const DataFishConfig*> BiteRecords(IDataFish& dataFish, const DataMapConfig* map,
                                                          TypeFish typeFish);
    // The bite: chooses the fish (ChooseBiteFish), creates it and reports the bite.
    engine::Task<> FishBite();
    // Starts the catchability simulation for the current character, rod and map.
    void GetListFishCanGet();
    // The ids of the records that the simulation can land, worked out on a worker thread.
    static engine::Task<std::vector<int>> GetCatchableFishIds(float tractionTotal, float startRope,
                                                              float minRope, float maxRope,
                                                              std::vector<DataFishConfig> allFish);
    static bool CanCatchFishBySim(float totalTraction, float startRope, float minRope, float maxRope,
                                  const DataFishConfig& fish, float simTime, float dt);

    ICharacterFishing* GetCharacterFishing() const;
    IFishInteract* GetFishInteract() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DealTick(IFishInteract& fish);
    void HardFix();
    bool IsHolding() const;
    void StopReelSound();
    engine::Task<> RunFishBite();
    engine::Task<> RunCatchability();
    // The records of the map's simulated tiers that the map's water holds, in order.
    std::vector<DataFishConfig> RecordsOfMap(int mapId);
    // The tier's records sorted by price; empty (logged) for a tier without a list.
    std::vector<const DataFishConfig*> RecordsOfTier(TypeFish typeFish);

    bool initialized_ = false;
};
