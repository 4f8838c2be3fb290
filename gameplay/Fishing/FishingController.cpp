/*
 * Runs a fishing attempt from the cast to the catch, the broken line or the stop. StartFishing
 * stores the scene references and raises OnFishStart, which resets the attempt and starts a
 * background check of which fish the character can land. Update waits out the bite delay, starts
 * the FishBite routine, and once a fish is loaded deals damage in ticks while the button is held.
 * The fish reports its end through OnGetFish or OnGetBreakLine, whose handlers change stateFishing
 * and thereby stop the ticks. Two routines run across frames, so both compare fishingAttempt after
 * waiting, to drop results that belong to an earlier cast.
 */
#include "gameplay/Fishing/FishingController.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "data/Fish/FishCatchSimulation.h"
#include "data/FishingRod/DataRodConfig.h"
#include "data/Map/DataMapConfig.h"
#include "data/Services/DataGame.h"
#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "data/Services/IDataUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/task/TaskCanceled.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Vibrate/IVibrateService.h"
#include "gameplay/Character/ICharacterFishing.h"
#include "gameplay/FightHud/UiDamageVeiw.h"
#include "gameplay/FightHud/UiFishVeiw.h"
#include "gameplay/Fish/FishBase.h"
#include "gameplay/Fish/IFishInteract.h"
#include "gameplay/Fishing/INpcMissionFish.h"
#include "monetisation/Pacing/IMonetService.h"

namespace {

// A float converted toward zero, held within the int range.
int TruncToInt(float value) {
    // NaN is the one value that differs from itself; it has no integer form, so it becomes 0.
    if (!(value == value)) return 0;
    // The largest float below 2^31. Converting a float outside the int range is undefined in C++,
    // so both ends are caught before the cast.
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int TimesDamage(int factor, int damage) {
    // Widened before the multiplication, which could overflow in int: 3 times 1,000,000,000 is
    // held at 2,147,483,647 and does not wrap round to a negative hit.
    const int64_t product = static_cast<int64_t>(factor) * damage;
    return static_cast<int>(
        std::clamp<int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// ---- Set-up ----

void FishingController::Initialize() {
    // Guards the bindings only; the services below are looked up again on each call.
    if (initialized_) {
        engine::Log::Warning("FishingController: initialised again; the handlers stay bound once");
    } else {
        OnFishStart.AddListener(
            FishingStartDelegate::Listener::Bind(this, &FishingController::OnFishStartHandle));
        OnFishStop.AddListener(
            FishingStopDelegate::Listener::Bind(this, &FishingController::OnFishStopHandle));
        OnGetFish.AddListener(GetFishDelegate::Listener::Bind(this, &FishingController::OnGetFishHandle));
        OnFishBite.AddListener(FishBiteDelegate::Listener::Bind(this, &FishingController::OnFishBiteHandle));
        OnGetBreakLine.AddListener(
            FishBreakLineDelegate::Listener::Bind(this, &FishingController::GetBreakLine));
        initialized_ = true;
    }
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataMap = ServiceLocator::TryGet<IDataMap>();
    dataFish = ServiceLocator::TryGet<IDataFish>();
    dataUser = ServiceLocator::TryGet<IDataUser>();
    dataCharacter = ServiceLocator::TryGet<IDataCharacter>();
    if (!dataGame || !dataFish)
        engine::Log::Error("FishingController: the game-state or fish service is missing");
}

void FishingController::Start() {
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    soundService = ServiceLocator::TryGet<ISoundService>();
    vibrateService = ServiceLocator::TryGet<IVibrateService>();
}

void FishingController::OnDestroy() {
    // Without Initialize there is nothing bound. The removals mirror the bindings there one for
    // one, so a handler added in one place belongs in the other too.
    if (!initialized_) return;
    OnFishStart.RemoveListener(
        FishingStartDelegate::Listener::Bind(this, &FishingController::OnFishStartHandle));
    OnFishStop.RemoveListener(
        FishingStopDelegate::Listener::Bind(this, &FishingController::OnFishStopHandle));
    OnGetFish.RemoveListener(GetFishDelegate::Listener::Bind(this, &FishingController::OnGetFishHandle));
    OnFishBite.RemoveListener(FishBiteDelegate::Listener::Bind(this, &FishingController::OnFishBiteHandle));
    OnGetBreakLine.RemoveListener(
        FishBreakLineDelegate::Listener::Bind(this, &FishingController::GetBreakLine));
    initialized_ = false;
}

// ---- Operations ----

void FishingController::StartFishing(ICharacterFishing* _characterFishing, engine::Transform* _posRootWater,
                                     engine::Transform* _posHeadRod) {
    // The character is kept as a Ref to its component and cast back to the interface at each use.
    // One that is not a component leaves the Ref empty: the attempt still starts, but FishBite
    // ends for want of a rod.
    auto* character = dynamic_cast<engine::Component*>(_characterFishing);
    if (_characterFishing && !character)
        engine::Log::Error("FishingController: the fishing character is not a scene component");
    characterFishing = character;
    posRootWater = _posRootWater;
    posHeadRod = _posHeadRod;
    // Last, because the handler starts the catchability run, which reads the character stored
    // above.
    OnFishStart.Invoke();
}

void FishingController::DamageSkill(int damage, TypeDamage typeDamage) {
    // Like the other operations on the fish, this does nothing while no fish is hooked.
    if (IFishInteract* fish = GetFishInteract()) fish->Damage(damage, typeDamage);
}

void FishingController::AddForce(int force) {
    if (IFishInteract* fish = GetFishInteract()) fish->AddForceSkill(force);
}

void FishingController::SubForce(int force) {
    if (IFishInteract* fish = GetFishInteract()) fish->SubForceSkill(force);
}

engine::Transform* FishingController::GetPosHeadFish() const {
    IFishInteract* fish = GetFishInteract();
    return fish ? fish->GetPosHeadFish() : nullptr;
}

engine::Transform* FishingController::GetPosGetFishDone() const {
    ICharacterFishing* character = GetCharacterFishing();
    return character ? character->GetPosGetFishDone() : nullptr;
}

UiFishVeiw* FishingController::GetUiFishVeiw() const {
    return uiFishVeiw.Get();
}

UiDamageVeiw* FishingController::GetUiDamageVeiw() const {
    return uiDamageVeiw.Get();
}

void FishingController::TestCriticalText() {
    if (IFishInteract* fish = GetFishInteract()) fish->Damage(TEST_CRITICAL_DAMAGE, TypeDamage::Critical);
}

ICharacterFishing* FishingController::GetCharacterFishing() const {
    return dynamic_cast<ICharacterFishing*>(characterFishing.Get());
}

IFishInteract* FishingController::GetFishInteract() const {
    return dynamic_cast<IFishInteract*>(fishInteract.Get());
}

// ---- The attempt ----

void FishingController::OnFishStartHandle() {
    // Gives the cast its own number before GetListFishCanGet starts a routine that remembers it.
    ++fishingAttempt;
    loadFishDone = false;
    timeToFishBiteHandle = 0;
    timeToFishBite = engine::Random::Global().Range(MIN_TIME_TO_FISH_BITE, MAX_TIME_TO_FISH_BITE);
    stateFishing = StateFishing::Wait;
    // The previous fight's period: the first tick of the coming fight falls on its first held frame.
    countTimeToDamageSecond = timeToDamageSecond;
    fishInteract = nullptr;
    GetListFishCanGet();
}

// Does work in two states: Wait counts up to the bite, and FishBite with a loaded fish deals
// ticks. In other states, and while the fish is still loading, it returns early.
void FishingController::Update() {
    const float dt = engine::Time::DeltaTime();
    if (stateFishing == StateFishing::Wait) {
        if (timeToFishBite > timeToFishBiteHandle) {
            timeToFishBiteHandle += dt;
            return;
        }
        // Changed before the routine starts, so the next frame does not start a second bite;
        // FishBite also expects this state when its load is done.
        stateFishing = StateFishing::FishBite;
        engine::StartRoutine(this, [this] { return RunFishBite(); });
        return;
    }
    if (stateFishing != StateFishing::FishBite || !loadFishDone) return;
    IFishInteract* fish = GetFishInteract();
    if (!fish) return;
    if (!IsHolding()) {
        fish->SetPulling(false);  // the tick counter keeps its value
        return;
    }
    fish->SetPulling(true);
    // The counter restarts from 0 and the tick's own frame adds nothing, so ticks lie at least a
    // period apart. With a period of 0.1 s and frames of 0.04 s it runs 0, 0.04, 0.08, 0.12, and
    // the next tick falls on the fourth frame.
    if (countTimeToDamageSecond >= timeToDamageSecond) {
        countTimeToDamageSecond = 0;
        // Kept as the last use of the fish in this frame, since the hit may end the fight.
        DealTick(*fish);
    } else {
        countTimeToDamageSecond += dt;
    }
}

bool FishingController::IsHolding() const {
    return fishingButtonHold();
}

// Deals one hit, critical or plain, both as multiples of damageEach. The chances of character and
// rod are percentages that are added and then capped: 20 and 15 give 0.35, unless CRITICAL_CAP is
// lower. A missing service or rod adds 0.
void FishingController::DealTick(IFishInteract& fish) {
    ICharacterFishing* character = GetCharacterFishing();
    const DataRodConfig* rod = character ? character->GetDataRodConfig() : nullptr;
    const float characterChance =
        dataCharacter && dataGame
            ? dataCharacter->GetCurrentCriticalChanceCharDMG(dataGame->LoadCurrentCharacter())
            : 0.0f;
    const float rodChance = rod ? rod->CritPercentBase : 0.0f;
    const float chance = std::min((characterChance + rodChance) / 100.0f, CRITICAL_CAP);
    if (engine::Random::Global().Value() < chance) {
        fish.Damage(TimesDamage(CRITICAL_HIT, damageEach), TypeDamage::Critical);
        if (vibrateService) vibrateService->VibrateShort();
    } else {
        fish.Damage(TimesDamage(ROD_HIT, damageEach), TypeDamage::Rod);
    }
}

void FishingController::OnFishBiteHandle(IFishInteract* fish) {
    stateFishing = StateFishing::FishBite;
    // The fish has been through Initialize by now, so the character may use it at once.
    if (ICharacterFishing* character = GetCharacterFishing()) character->SetFishBite(fish);
    EventBus::Raise(GameEvent::OnFishBiteHook{});
}

void FishingController::OnFishStopHandle() {
    // Read before the state is reset, as it decides the fate of the fish below.
    const bool caught = stateFishing == StateFishing::GetFish;
    // Also calls off a bite that is still loading: FishBite finds the state changed and destroys
    // the object it made.
    stateFishing = StateFishing::None;
    StopReelSound();
    if (IFishInteract* fish = GetFishInteract()) {
        // A caught fish is no longer fighting: it stays on the ground and its rewards still come.
        if (!caught) fish->StopFishing();
        fishInteract = nullptr;
    }
}

// Called by the fish as its jump begins. The new state ends the ticks, but fishInteract stays set
// until the stop or the next cast.
void FishingController::OnGetFishHandle(IFishInteract* fish) {
    if (dataGame) {
        if (dataGame->IsTryUseRod()) dataGame->CancelTryUseRod();
        if (dataGame->GetIsFirstTimeGotFish()) dataGame->MarkFirstTimeGetFish();
    }
    StopReelSound();
    stateFishing = StateFishing::GetFish;
    if (ICharacterFishing* character = GetCharacterFishing()) character->GetFish(fish);
    EventBus::Raise(GameEvent::OnCatchedFish{});
    // Withdraws the notice that FishBite raises for a mission's mutant. It is sent on each catch,
    // whatever the fish.
    EventBus::Raise(GameEvent::OnMutantFishBite(false));
    // A catch ends the run of line breaks that ChooseBiteFish counts towards its pity fish.
    if (dataGame) dataGame->ResetNumberBigFish();
    // Looked up at first need and then kept; GetBreakLine does the same.
    if (!monetService) monetService = ServiceLocator::TryGet<IMonetService>();
    // Tied to this controller as its target, because the callback uses the bare this pointer.
    engine::Tweens::DelayedCall(HARD_FIX_DELAY, [this] { HardFix(); }).SetTarget(this);
}

void FishingController::HardFix() {
    if (monetService) monetService->CatchFishDone();
}

// Called by the fish just before it destroys itself, so the reference is only dropped here and
// StopFishing is not called.
void FishingController::GetBreakLine() {
    if (!monetService) monetService = ServiceLocator::TryGet<IMonetService>();
    if (monetService) monetService->AddBreakLineCatchFish();
    StopReelSound();
    stateFishing = StateFishing::None;
    if (ICharacterFishing* character = GetCharacterFishing()) character->GetBreakLine();
    fishInteract = nullptr;
    EventBus::Raise(GameEvent::OnBrokeRope{});
    // Read back as lineBreaks at the next bite, where enough of them bring a fish the character
    // can land.
    if (dataGame) dataGame->AddNumberBigFish();
}

void FishingController::StopReelSound() {
    if (soundService) soundService->StopSFX(AudioKey::Sfx_DayCau);
}

// ---- Fish selection ----

TypeFish FishingController::RollFishType(int mapId, int totalCaught) {
    return RollFishType(mapId, totalCaught, engine::Random::Global().Value());
}

TypeFish FishingController::RollFishType(int mapId, int totalCaught, float v) {
    auto progress = [totalCaught](float scale) {
        // The clamp keeps the bands at their final widths once the catches pass the scale.
        return std::clamp(static_cast<float>(totalCaught) / scale, 0.0f, 1.0f);
    };
    if (mapId == 0) {
        const float t = progress(100);
        return v < 0.75f - 0.4f * t ? TypeFish::Ten : TypeFish::OneHundred;
    }
    if (mapId == 1) {
        const float t = progress(200);
        const float a = 0.1f - 0.08f * t;
        if (v < a) return TypeFish::OneHundred;
        if (v < a + 0.75f - 0.3f * t) return TypeFish::OneThousand;
        return TypeFish::TenThousand;
    }
    const float t = progress(300);
    const float a = 0.15f - 0.1f * t;
    if (v < a) return TypeFish::OneThousand;
    if (v < a + 0.75f - 0.3f * t) return TypeFish::TenThousand;
    return TypeFish::OneHundredThousand;
}

// Turns a missing service or an unknown tier into an empty list, so callers can loop over the
// result without a test.
std::vector<const DataFishConfig*> FishingController::RecordsOfTier(TypeFish typeFish) {
    if (!dataFish) return {};
    try {
        return dataFish->GetFishConfigList(typeFish);
    } catch (const std::out_of_range&) {
        engine::Log::Warning("FishingController: no fish list for tier " +
                             std::to_string(static_cast<int>(typeFish)));
        return {};
    }
}

// Finds records for the bite even when the map's water holds no fish of the rolled tier. Without a
// map record the water filter is off.
std::vector<const DataFishConfig*> FishingController::BiteRecords(IDataFish& dataFish,
                                                                  const DataMapConfig* map,
                                                                  TypeFish typeFish) {
    auto held = [&dataFish, map](int tier) {
        std::vector<const DataFishConfig*> records;
        try {
            for (const DataFishConfig* record : dataFish.GetFishConfigList(static_cast<TypeFish>(tier)))
                if (record && (!map || map->HoldsFish(record->idFish))) records.push_back(record);
        } catch (const std::out_of_range&) {
        }
        return records;
    };
    constexpr int kLowest = static_cast<int>(TypeFish::Ten);
    constexpr int kHighest = static_cast<int>(TypeFish::OneHundredThousand);
    const int rolled = static_cast<int>(typeFish);
    std::vector<const DataFishConfig*> records = held(rolled);
    // Lower tiers are tried before higher ones, nearest first, and the first that yields a fish
    // ends the search. If the bounds were 0 and 4, a roll of 2 would try 2, 1, 0, 3, 4. This
    // relies on the numeric order of TypeFish.
    for (int tier = rolled - 1; records.empty() && tier >= kLowest; --tier) records = held(tier);
    for (int tier = rolled + 1; records.empty() && tier <= kHighest; ++tier) records = held(tier);
    return records;
}

std::vector<DataFishConfig> FishingController::RecordsOfMap(int mapId) {
    const DataMapConfig* map = dataMap ? dataMap->GetMapConfig(mapId) : nullptr;
    std::vector<DataFishConfig> records;
    for (TypeFish tier : FishCatchSimulation::TiersOfMap(mapId))
        for (const DataFishConfig* record : RecordsOfTier(tier))
            if (record && (!map || map->HoldsFish(record->idFish))) records.push_back(*record);
    return records;
}

engine::Task<> FishingController::RunFishBite() {
    try {
        engine::Task<> bite = FishBite();
        co_await bite;
    } catch (const engine::TaskCanceled&) {
        // Passed on before the general handler can see it, so that a cancelled routine is not
        // logged as a failed bite.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FishingController: the bite failed: ") + e.what());
    }
}

// Chooses the fish from its arguments alone and returns side effects as flags for FishBite to
// carry out, so it can run with fixed draws and no services. The steps are ordered, and a later
// one overrides an earlier: the rolled tier, the pity fish, the new player's fish, then the swap
// of a mutant.
FishingController::BiteChoice FishingController::ChooseBiteFish(const BiteInput& input,
                                                                const BiteDraws& draws) {
    auto pick = [&draws](const auto& list) {
        // The upper bound is exclusive, as the size is passed as the limit, and the list must not
        // be empty.
        return list[static_cast<size_t>(draws.range(0, static_cast<int>(list.size())))];
    };
    BiteChoice choice;
    choice.tier = RollFishType(input.mapId, input.totalCaught, draws.value());
    const std::vector<const DataFishConfig*> tierRecords = input.tierRecords(choice.tier);
    choice.tierEmpty = tierRecords.empty();
    // Stays -1 when the tier gives nothing; the steps below may still name a fish.
    int idFish = -1;
    if (!tierRecords.empty()) idFish = pick(tierRecords)->idFish;

    // Pity after repeated line breaks: a fish the character can land.
    if (input.lineBreaks >= DataGame::MaxNumberBigFish && !input.catchable.empty()) {
        // The catchable list stays empty until this cast's simulation has finished. The tier's
        // fish then stands and the count of line breaks is kept for a later bite.
        idFish = pick(input.catchable);
        choice.resetLineBreaks = true;
    }

    // A new player's first bites: fish 0, then one of 0-2 twice, then one of 0-4, each of those the map's
    // water holds; a water that holds none of them keeps the fish above.
    const int caught = input.totalCaught;
    // Candidates are the ids below this number: 1 before the first catch, 3 after one or two, 5
    // after three, and 0 from the fourth on, which switches the step off.
    const int easyFish = caught == 0 ? 1 : caught <= 2 ? 3 : caught == 3 ? 5 : 0;
    std::vector<int> easy;
    for (int id = 0; id < easyFish; ++id)
        if (input.waterFishIds.empty() ||
            std::find(input.waterFishIds.begin(), input.waterFishIds.end(), id) != input.waterFishIds.end())
            easy.push_back(id);
    // A single candidate uses no draw. After two catches, a water holding fish 2 and 7 leaves only
    // fish 2 from the range 0 to 2, and it bites for certain.
    if (easy.size() == 1)
        idFish = easy.front();
    else if (!easy.empty())
        idFish = pick(easy);

    choice.record = input.record(idFish);
    if (!choice.record) return choice;

    // A mutant mostly gives way to an ordinary fish the character can land.
    if (choice.record->isMutant) {
        const float v = draws.value();
        // A mutant that passes this draw stays, and is flagged only if a mission asks for it. One
        // that fails is swapped for an ordinary catchable fish; if there is none, it stays without
        // the flag.
        if (static_cast<double>(v) < MUTANT_KEEP_CHANCE) {
            choice.missionMutant = std::find(input.missionFishIds.begin(), input.missionFishIds.end(),
                                             idFish) != input.missionFishIds.end();
        } else if (!input.catchable.empty()) {
            std::vector<int> ordinary;
            for (int id : input.catchable) {
                const DataFishConfig* candidate = input.record(id);
                if (candidate && !candidate->isMutant) ordinary.push_back(id);
            }
            if (!ordinary.empty()) {
                choice.record = input.record(pick(ordinary));
                choice.resetLineBreaks = true;
            }
        }
    }
    return choice;
}

// Chooses the fish, reads the rod's figures, loads the fish's object and starts the fight. Each
// early exit leaves loadFishDone false, so Update deals no damage.
engine::Task<> FishingController::FishBite() {
    if (!dataGame || !dataFish) {
        engine::Log::Error("FishingController: no bite without the game-state and fish services");
        co_return;
    }
    // Compared again after the load, because the state alone could read FishBite for a later cast
    // as well.
    const int attempt = fishingAttempt;
    // Gathered from the missions once and then kept; while the list is empty, each bite asks them
    // again.
    if (missionFishIDs.empty()) {
        for (const engine::Ref<engine::Component>& mission : npcMissions)
            if (auto* wanted = dynamic_cast<INpcMissionFish*>(mission.Get()))
                missionFishIDs.push_back(wanted->GetFishID());
    }
    const int mapId = dataGame->GetCurrentMap();
    const DataMapConfig* mapRecord = dataMap ? dataMap->GetMapConfig(mapId) : nullptr;
    IDataFish& fishData = *dataFish;
    BiteInput input;
    input.mapId = mapId;
    input.totalCaught = dataGame->GetTotalFishBite();
    input.lineBreaks = dataGame->GetNumberBigFish();
    input.catchable = idFishCanFishing;
    input.missionFishIds = missionFishIDs;
    // Left empty without a map record, which ChooseBiteFish takes as no limit on the new player's
    // fish.
    if (mapRecord) input.waterFishIds = mapRecord->fishIds;
    // The callbacks refer to local variables, which is sound because ChooseBiteFish uses them
    // before the first suspension.
    input.tierRecords = [&fishData, mapRecord](TypeFish tier) {
        return BiteRecords(fishData, mapRecord, tier);
    };
    input.record = [&fishData](int id) { return fishData.GetFishConfig(id); };
    engine::Random& random = engine::Random::Global();
    const BiteDraws draws{[&random] { return random.Value(); },
                          [&random](int from, int below) { return random.Range(from, below); }};
    const BiteChoice choice = ChooseBiteFish(input, draws);
    if (choice.tierEmpty)
        engine::Log::Warning("FishingController: no fish list for tier " +
                             std::to_string(static_cast<int>(choice.tier)));
    if (choice.resetLineBreaks) dataGame->ResetNumberBigFish();
    if (!choice.record) {
        engine::Log::Warning("No fish found for type");
        co_return;
    }
    if (choice.missionMutant) EventBus::Raise(GameEvent::OnMutantFishBite(true));
    const DataFishConfig* record = choice.record;
    // Copied: the fish keeps its own record across the load.
    const DataFishConfig chosen = *record;

    ICharacterFishing* character = GetCharacterFishing();
    const DataRodConfig* rod = character ? character->GetDataRodConfig() : nullptr;
    if (!rod) {
        engine::Log::Error("FishingController: the character has no rod record; no fish bites");
        co_return;
    }
    // Written as a negation so that NaN is turned away along with 0 and negative lengths; the
    // divisions below need a positive length.
    if (!(rod->FishingLineLength > 0)) {
        engine::Log::Error("FishingController: rod " + std::to_string(rod->rodId) +
                           " has no line length; no fish bites");
        co_return;
    }
    // Taken out of the rod record before the load, after which the record is not read again.
    const float maxRope = rod->FishingLineLength;
    // A longer line means more frequent, smaller ticks. A length of 20 with SecondsDamage 510
    // gives a tick every 0.05 s and 25.5 damage, cut to 25, before the hit factor in DealTick.
    timeToDamageSecond = 1.0f / rod->FishingLineLength;
    damageEach = TruncToInt(static_cast<float>(rod->SecondsDamage) / rod->FishingLineLength);

    engine::AsyncOperation<engine::Ref<engine::GameObject>> load = dataFish->LoadFish(chosen.idFish);
    const engine::Ref<engine::GameObject> created = co_await load;
    engine::GameObject* fishObject = created.Get();
    if (!fishObject) {
        engine::Log::Error("FishingController: fish " + std::to_string(chosen.idFish) +
                           " could not be created (" + load.Error() + ")");
        co_return;
    }
    // Stopped while the fish loaded, or a later cast is waiting for a fish of its own.
    if (stateFishing != StateFishing::FishBite || attempt != fishingAttempt) {
        // No one else holds the new object yet, so each exit from here on has to destroy it.
        engine::Destroy(fishObject);
        co_return;
    }
    auto* fish = fishObject->GetComponent<FishBase>();
    // Looked up only now, since the scene may have changed while the fish loaded; the character is
    // fetched again below for the same reason.
    engine::Transform* water = posRootWater.Get();
    engine::Transform* tip = posHeadRod.Get();
    if (!fish || !water || !tip) {
        engine::Log::Error(fish ? "FishingController: the cast's water point or rod tip is gone"
                                : "FishingController: the template of fish " + std::to_string(chosen.idFish) +
                                      " has no FishBase");
        engine::Destroy(fishObject);
        co_return;
    }
    const DataMapConfig* map = dataMap ? dataMap->GetMapConfig(dataGame->GetCurrentMap()) : nullptr;
    if (!map)
        engine::Log::Warning("FishingController: no record of the current map; the water is on the left");
    const TypeDirectionMap direction = map ? map->directionMap : TypeDirectionMap::LeftWater;
    character = GetCharacterFishing();
    const float force = character ? static_cast<float>(character->GetTotalForce()) : 0.0f;

    // The order matters: the fish is complete before Update can reach it through fishInteract and
    // loadFishDone, and both are set before the listeners of OnFishBite run.
    fish->Initialize(this, chosen, DataGame::MIN_ROPE, maxRope, water->Position(), tip->Position(), force,
                     direction);
    fishInteract = fish;
    loadFishDone = true;
    OnFishBite.Invoke(fish);
    // Runs until StopReelSound, which the catch, the line break and the stop each call.
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_DayCau, true, 1);
}

// ---- Catchability ----

void FishingController::GetListFishCanGet() {
    // Cleared at once, so that a bite coming before the new result does not choose from the
    // previous cast's list.
    idFishCanFishing.clear();
    engine::StartRoutine(this, [this] { return RunCatchability(); });
}

engine::Task<> FishingController::RunCatchability() {
    ICharacterFishing* character = GetCharacterFishing();
    if (!character || !dataGame) co_return;
    const int attempt = fishingAttempt;
    const DataRodConfig* rod = character->GetDataRodConfig();
    if (!rod) {
        engine::Log::Error("FishingController: the character has no rod record; nothing is simulated");
        co_return;
    }
    std::vector<DataFishConfig> records = RecordsOfMap(dataGame->GetCurrentMap());
    const float tractionTotal = static_cast<float>(character->GetTotalForce());
    // The simulated fight starts at the shortest rope and uses the rod's own line length as its
    // limit, as the real one does.
    engine::Task<std::vector<int>> simulation = GetCatchableFishIds(
        tractionTotal, DataGame::MIN_ROPE, DataGame::MIN_ROPE, rod->FishingLineLength, std::move(records));
    std::vector<int> ids = co_await simulation;
    if (attempt != fishingAttempt) co_return;  // the list of an earlier cast's character and rod
    idFishCanFishing = std::move(ids);
}

engine::Task<std::vector<int>> FishingController::GetCatchableFishIds(float tractionTotal, float startRope,
                                                                      float minRope, float maxRope,
                                                                      std::vector<DataFishConfig> allFish) {
    // The job owns its copies; it touches nothing else.
    auto job = [tractionTotal, startRope, minRope, maxRope, fish = std::move(allFish)]() {
        std::vector<const DataFishConfig*> records;
        records.reserve(fish.size());
        // These pointers lead into the job's own vector, which outlives the simulation call below.
        for (const DataFishConfig& record : fish) records.push_back(&record);
        return FishCatchSimulation::GetCatchableFishIds(tractionTotal, startRope, minRope, maxRope, records);
    };
    auto work = engine::RunOnWorker(std::move(job));
    std::vector<int> ids = co_await work;
    co_return ids;
}

// Hands a single fish to the simulation class that also builds the catchable list, so the rules
// stay in one place.
bool FishingController::CanCatchFishBySim(float totalTraction, float startRope, float minRope, float maxRope,
                                          const DataFishConfig& fish, float simTime, float dt) {
    return FishCatchSimulation::CanCatchFishBySim(totalTraction, startRope, minRope, maxRope, fish, simTime,
                                                  dt);
}
