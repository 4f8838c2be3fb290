/*
 * Builds a repeatable one-rod, one-map fishing scene and turns what happens in it into a list of
 * strings a test can compare. The constructor clears the process-wide registries, points them at
 * members of the fixture, fills in the content and then creates the scene objects, the controller
 * being initialised last. A test casts, steps frames until the bite and reads the journal, which
 * the fakes and the event listeners all append to. The registries and the bus hold pointers to
 * fixture members, so teardown destroys the world first and then empties them.
 */
#pragma once
// Shared by the fish and fishing-controller tests: the real game-state and player-profile services on a
// memory store, stand-ins for the content services, the popup, sound, vibration and pacing services, a
// character and a HUD that record what the controller asks of them, the fight HUD made from its
// templates, and a fishing controller wired to all of them, on a plain headless world or a drawing one. Every
// call lands in one journal, in order.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/FishingRod/DataRodConfig.h"
#include "data/Services/DataGame.h"
#include "data/Services/DataUser.h"
#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataMap.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/store/MemoryStore.h"
#include "engine/task/Awaitables.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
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
#include "gameplay/Fishing/FishingController.h"
#include "monetisation/Pacing/IMonetService.h"
#include "support/FakeDataMap.h"
#include "support/FakePopups.h"
#include "support/FakeSound.h"
#include "support/WorldFixture.h"
#include "ui/Reward/IRewardFishPopup.h"

namespace fishing_test {

// A power of two, so the step is exact in a float and sums of steps do not drift: 64 steps are
// exactly 1 s.
inline constexpr float kDt = 1.0f / 64.0f;
// The key the fixture registers the fish template under; a record built with another key needs its
// own registration before it is loaded.
inline constexpr const char* kFishRef = "Fish/Test";
using Journal = std::vector<std::string>;

// Price and experience follow from the id, so a test can tell fish apart by their rewards: id 7
// gives UnitPrice 17 and xpEarn 12.
inline DataFishConfig Fish(int id, TypeFish tier, double maxHp, float pounds, bool mutant = false,
                           const char* templateFish = kFishRef) {
    DataFishConfig fish;
    fish.idFish = id;
    fish.typeFish = tier;
    fish.fishName = "Fish" + std::to_string(id);
    fish.maxHp = maxHp;
    fish.pounds = pounds;
    fish.UnitPrice = 10 + id;
    fish.xpEarn = 5 + id;
    fish.Icon = "Icons/Fish/Goby";
    fish.indexSize = 0.5f;
    fish.TemplateFish = templateFish;
    fish.isMutant = mutant;
    return fish;
}

// Serves records from two plain lists that a test may rewrite. The pointers it hands out point
// into those vectors, so replacing or growing a list while the controller still holds a record
// leaves that pointer dangling.
class FakeFish : public IDataFish {
public:
    engine::Task<bool> LoadDatabaseIfNeeded() override { co_return true; }
    // Searches the tiers first and byIdOnly second, so with a duplicated id the tier's record
    // wins. An unknown id gives null.
    const DataFishConfig* GetFishConfig(int idFish) override {
        for (auto& [tier, list] : tiers)
            for (const DataFishConfig& fish : list)
                if (fish.idFish == idFish) return &fish;
        for (const DataFishConfig& fish : byIdOnly)
            if (fish.idFish == idFish) return &fish;
        return nullptr;
    }
    // Uses the first entry for the tier and ignores byIdOnly. A tier listed with no fish gives an
    // empty list, while a tier that is not listed throws.
    std::vector<const DataFishConfig*> GetFishConfigList(TypeFish typeFish) override {
        for (auto& [tier, list] : tiers) {
            if (tier != typeFish) continue;
            std::vector<const DataFishConfig*> records;
            for (const DataFishConfig& fish : list) records.push_back(&fish);
            return records;
        }
        throw std::out_of_range("no list for this tier");
    }
    // Ends in one of three ways: an unknown id gives an operation that has already failed,
    // holdLoads gives one that stays pending, and otherwise the record's template is instantiated.
    engine::AsyncOperation<engine::Ref<engine::GameObject>> LoadFish(int idFish) override {
        // Counted before the lookup, so failed requests are included here but not in loadedIds.
        ++loads;
        const DataFishConfig* record = GetFishConfig(idFish);
        if (!record) {
            auto failed = engine::AsyncOperation<engine::Ref<engine::GameObject>>::Start("fish");
            failed.Fail("no such fish");
            return failed;
        }
        loadedIds.push_back(idFish);
        if (holdLoads) {
            // The caller receives a copy of the stored operation, and ReleaseLoad later completes
            // the stored one.
            held.push_back({idFish, engine::AsyncOperation<engine::Ref<engine::GameObject>>::Start("fish")});
            return held.back().second;
        }
        return engine::Templates::InstantiateAsync(record->TemplateFish);
    }
    // Completes the index-th held load with a new fish object, which it returns.
    engine::GameObject* ReleaseLoad(size_t index) {
        // Entries stay in held after release, so the index is the order of the held requests and
        // does not shift. An index past the end throws.
        auto& [idFish, load] = held.at(index);
        engine::GameObject* object =
            engine::Templates::Find(GetFishConfig(idFish)->TemplateFish)->Instantiate();
        load.Succeed(engine::Ref<engine::GameObject>(object));
        return object;
    }
    // Counts the tiers only: the fixture's content gives 5 + 2 + 1 = 8, leaving out the mutant
    // with id 9.
    int GetCountFish() override {
        int count = 0;
        for (auto& [tier, list] : tiers) count += static_cast<int>(list.size());
        return count;
    }

    std::vector<std::pair<TypeFish, std::vector<DataFishConfig>>> tiers;
    // Found by id only, in no tier's list: the mutant that map 0's second mission giver asks for.
    std::vector<DataFishConfig> byIdOnly{Fish(9, TypeFish::Ten, 100, 2.5f, true)};
    int loads = 0;
    std::vector<int> loadedIds;  // the fish asked for, in order
    bool holdLoads = false;      // loads wait for ReleaseLoad
    std::vector<std::pair<int, engine::AsyncOperation<engine::Ref<engine::GameObject>>>> held;
};

// One unlocked character at level 1 with no config, traction or rewards, so it adds nothing to a
// fight except the critical chance a test sets.
class FakeCharacters : public IDataCharacter {
public:
    engine::Task<bool> LoadDatabaseIfNeeded() override { co_return true; }
    const DataCharacterConfig* GetCharacterConfig(int) override { return nullptr; }
    int GetCurrentLevel(int) override { return 1; }
    void UpgradeCurrentLevel(int) override {}
    void SetCurrentLevel(int, int) override {}
    int GetCurrentTraction(int) override { return 0; }
    bool IsMaxLevel(int) override { return false; }
    int64_t GetCoinUpgrade(int) override { return 0; }
    bool GetHasUnlock(int) override { return true; }
    void SetHasUnlock(int) override {}
    int GetTotalChar() override { return 1; }
    int64_t GetMaxReward(int) override { return 0; }
    int64_t GetCurrentReward(int) override { return 0; }
    void AddReward(int, int) override {}
    // Remembers the id it was asked about, so a test can check which character the chance was
    // looked up for.
    float GetCurrentCriticalChanceCharDMG(int idCharacter) override {
        askedCritOf = idCharacter;
        return critPercent;
    }
    std::vector<const DataSkillCharacterConfig*> GetDataSkillCharacterConfigs(int) override { return {}; }
    const DataSkillCharacterConfig* GetDataSkillCharacterConfig(int, int) override { return nullptr; }

    float critPercent = 0;
    // -1 means the chance has not been asked for yet.
    int askedCritOf = -1;
};

// The catch popup: fills itself for a fish.
class FakeRewardPopup : public UiCanvas, public IRewardFishPopup {
public:
    void GetReward(int IdFish) override {
        // The journal is attached after the component is created, so the popup has to work without
        // one.
        if (journal) journal->push_back("GetReward " + std::to_string(IdFish));
    }
    Journal* journal = nullptr;
};

// Counts short vibrations and drops the rest. They stay out of the journal, so they do not show up
// in comparisons of its order.
class RecordingVibrate : public IVibrateService {
public:
    bool IsEnabled() const override { return true; }
    void SetEnabled(bool) override {}
    void VibrateShort() override { ++shorts; }
    void VibrateLong() override {}
    void VibratePattern(const std::vector<int64_t>&, int) override {}
    void Cancel() override {}
    int shorts = 0;
};

// Refuses both kinds of interstitial check and journals only the two calls that report how an
// attempt ended.
class RecordingMonet : public IMonetService {
public:
    explicit RecordingMonet(Journal& journal) : journal_(journal) {}
    void StartService() override {}
    void OnShowReward() override {}
    void OnShowInter(TypeAdsInter) override {}
    bool CheckCanShowInterTrigger() override { return false; }
    bool CheckCanShowInterAuto() override { return false; }
    void AddBreakLineCatchFish() override { journal_.push_back("AddBreakLineCatchFish"); }
    void CatchFishDone() override { journal_.push_back("CatchFishDone"); }
    int GetNumberCatchFishDone() override { return 0; }

private:
    Journal& journal_;
};

// The character as the controller sees it. Like the real one, a line break invokes the controller's stop
// delegate in the middle of its own steps.
class TestCharacter : public engine::Component, public ICharacterFishing {
public:
    // Clearing hasRod makes the character report no rod while the rod's values stay in place.
    const DataRodConfig* GetDataRodConfig() override { return hasRod ? &rod : nullptr; }
    const DataCharacterConfig* GetDataCharacterConfig() override { return nullptr; }
    int GetTotalForce() override { return totalForce; }
    // Unlike the popup, this uses the journal without a null check, so the journal must be set
    // before the controller can reach the character.
    void SetFishBite(IFishInteract* fish) override {
        journal->push_back("SetFishBite " + std::to_string(fish->GetDataFishConfig().idFish));
    }
    void GetBreakLine() override {
        // Logged before the stop delegate runs, so whatever the stop causes appears after this
        // entry.
        journal->push_back("GetBreakLine");
        // Without a live controller the break is only logged.
        if (FishingController* c = controller.Get()) c->OnFishStop.Invoke();
    }
    void GetFish(IFishInteract* fish) override {
        journal->push_back("GetFish " + std::to_string(fish->GetDataFishConfig().idFish));
    }
    engine::Transform* GetPosGetFishDone() override { return landing.Get(); }

    DataRodConfig rod;
    bool hasRod = true;
    int totalForce = 100;
    engine::Ref<engine::Transform> landing;
    engine::Ref<FishingController> controller;
    Journal* journal = nullptr;
};

// The HUD's fishing button as far as the controller reads it.
class TestHud : public engine::Component {
public:
    // Bound to the controller as a delegate, so a change to the flag is seen the next time the
    // controller asks.
    bool GetIsHolding() const { return holding; }
    bool holding = false;
};

// The base supplies the world and the frame stepping. Its members depend on the template
// parameter, which is why they are reached through this->.
template <typename Base>
class FishingFixtureOn : public Base {
protected:
    // The three fakes keep a reference to the journal, which is declared before them and so
    // already exists here.
    FishingFixtureOn() : popups(journal), sound(journal), monet(journal) {
        // The registries are process-wide, so leftovers from an earlier test go first. Anything
        // registered above these clears would be lost.
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::Templates::Clear();
        // The data services are already constructed at this point, so the store is current only
        // for what they do from here on.
        engine::KeyValueStore::SetCurrent(&store);
        engine::WallClock::SetCurrent(&clock);
        // Registered under the interface type, since that is what lookups use. The locator gets
        // the address of a member, which the fixture goes on owning.
        ServiceLocator::Register<IDataGame>(&dataGame);
        ServiceLocator::Register<IDataUser>(&dataUser);
        ServiceLocator::Register<IDataFish>(&fish);
        ServiceLocator::Register<IDataCharacter>(&characters);
        ServiceLocator::Register<IDataMap>(&maps);
        // The catch popup opens one frame after the request.
        popups.makePopup = [this] {
            // Each request creates its own popup object, and its journal is set before the popup
            // is handed over.
            auto* popup = engine::GameObject::Create("RewardUi")->AddComponent<FakeRewardPopup>();
            popup->journal = &journal;
            return popup;
        };
        ServiceLocator::Register<IPopupSerive>(&popups);
        ServiceLocator::Register<ISoundService>(&sound);
        ServiceLocator::Register<IVibrateService>(&vibrate);
        ServiceLocator::Register<IMonetService>(&monet);
        // Has to follow the clear of the templates and come before the first load.
        engine::Templates::Register(kFishRef, FishBase::CreateTemplate());
        // Has to follow the clear of the bus, which would drop these listeners.
        ListenToFightEvents();

        DataMapConfig map;
        map.mapId = 0;
        // Agrees with the positions below: the water is at x = 2, right of the rod tip at x = 0,
        // and the landing spot is at x = -3 on the other side.
        map.directionMap = TypeDirectionMap::RightWater;
        maps.maps = {map};
        maps.allUnlocked = true;
        // Ids 0 to 7 are unique across the tiers, and 9 is taken by the mutant, so a lookup by id
        // has one answer. The weights within the first tier are deliberately not in id order.
        fish.tiers = {{TypeFish::Ten,
                       {Fish(0, TypeFish::Ten, 30, 1.2f), Fish(1, TypeFish::Ten, 40, 1.8f),
                        Fish(2, TypeFish::Ten, 50, 0.9f), Fish(3, TypeFish::Ten, 60, 0.6f),
                        Fish(4, TypeFish::Ten, 70, 0.4f)}},
                      {TypeFish::OneHundred,
                       {Fish(5, TypeFish::OneHundred, 80, 20), Fish(6, TypeFish::OneHundred, 90, 30)}},
                      {TypeFish::OneThousand, {Fish(7, TypeFish::OneThousand, 500, 400)}}};

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        // Set back along z from the plane z = 0, where the rod tip, the water and the landing spot
        // lie.
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>();
        engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("HudCanvas");
        fishVeiw = UiFishVeiw::CreateTemplate()->Instantiate<UiFishVeiw>(canvas->GetTransform());
        damageVeiw = UiDamageVeiw::CreateTemplate()->Instantiate<UiDamageVeiw>(canvas->GetTransform());
        // Hidden up front, so a test that finds it shown knows the fight did it.
        fishVeiw->Show(false);

        hud = engine::GameObject::Create("GameplayManager")->AddComponent<TestHud>();
        controller = engine::GameObject::Create("FishingController")->AddComponent<FishingController>();
        controller->uiFishVeiw = fishVeiw;
        controller->uiDamageVeiw = damageVeiw;
        controller->fishingButtonHold = engine::Delegate<bool()>::Bind(hud, &TestHud::GetIsHolding);

        character = engine::GameObject::Create("Character")->AddComponent<TestCharacter>();
        character->journal = &journal;
        // Closes the loop: the controller is given the character at the cast, and the character
        // needs the controller to pass a line break back.
        character->controller = controller;
        character->rod.rodId = 0;
        character->rod.SecondsDamage = 25;
        character->rod.FishingLineLength = 8;
        engine::GameObject* landing = engine::GameObject::Create("GetFishDonePos");
        landing->GetTransform()->SetPosition({-3, 1, 0});
        character->landing = landing->GetTransform();
        tip = engine::GameObject::Create("PosHeadRod")->GetTransform();
        tip->SetPosition({0, 2, 0});
        water = engine::GameObject::Create("FishingWaterPos")->GetTransform();
        // The tip at (0, 2) and the water at (2, -1) are sqrt(4 + 9), about 3.6 units, apart.
        water->SetPosition({2, -1, 0});

        // Comes after the views, the hold delegate and the services are in place, so the
        // controller can use them from its first step.
        controller->Initialize();
        this->StepFrames(1, kDt);  // Start
    }
    ~FishingFixtureOn() override {
        // The world goes first, so components being destroyed can still reach the services, the
        // bus and the templates. From here on the raw scene pointers below dangle.
        this->world_.reset();
        EventBus::ClearAll();
        engine::Templates::Clear();
        ServiceLocator::ClearAll();
        // The store and the clock are members about to be destroyed, so the globals must stop
        // pointing at them.
        engine::WallClock::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    void ListenToFightEvents() {
        // The listeners capture the journal's address, which stays valid until the destructor
        // clears the bus.
        Journal* j = &journal;
        EventBus::AddListener<GameEvent::OnFishBiteHook>(
            [j](const GameEvent::OnFishBiteHook&) { j->push_back("OnFishBiteHook"); });
        EventBus::AddListener<GameEvent::OnCatchedFish>(
            [j](const GameEvent::OnCatchedFish&) { j->push_back("OnCatchedFish"); });
        EventBus::AddListener<GameEvent::OnMutantFishBite>([j](const GameEvent::OnMutantFishBite& e) {
            // The flag is part of the entry, so a mutant's bite and its end are separate strings
            // to search for.
            j->push_back(std::string("OnMutantFishBite ") + (e.Bited ? "true" : "false"));
        });
        EventBus::AddListener<GameEvent::OnBrokeRope>(
            [j](const GameEvent::OnBrokeRope&) { j->push_back("OnBrokeRope"); });
    }

    // The cast; the catchability simulation is let finish on its worker and lands on the next frame.
    void Cast() {
        controller->StartFishing(character, water, tip);
        // Without this wait, the frame on which the result arrives would depend on thread timing
        // and the journal could differ between runs.
        this->world().Tasks().WaitForWorkers();
        this->StepFrames(1, kDt);
    }
    // Steps until the fish has been created and has bitten (at most 8 s).
    FishBase* StepUntilBite() {
        // 8 * 64 = 512 steps of 1/64 s. Running out is not reported as a failure; the loop just
        // ends. Nothing in it releases a held load, so with holdLoads set, use Cast and
        // ReleaseLoad instead.
        for (int i = 0; i < 8 * 64 && !controller->loadFishDone; ++i) this->StepFrames(1, kDt);
        // Null when the controller has no fish or one of another type, so check the result before
        // using it.
        return dynamic_cast<FishBase*>(controller->GetFishInteract());
    }
    FishBase* CastAndBite() {
        Cast();
        return StepUntilBite();
    }
    // Matches whole entries, arguments included: "GetFish 3" is found, "GetFish" alone is not.
    bool Logged(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }
    // The journal entries from `first` on.
    Journal From(const std::string& first) const {
        // Starts at the first occurrence and includes it. An entry that was not logged gives an
        // empty journal, not an error.
        auto it = std::find(journal.begin(), journal.end(), first);
        return Journal(it, journal.end());
    }

    // Declared ahead of the fakes that refer to it, so it is built before them and destroyed after
    // them. Keep it first.
    Journal journal;
    engine::MemoryStore store;
    engine::ManualWallClock clock;
    DataGame dataGame;
    DataUser dataUser;
    FakeFish fish;
    FakeCharacters characters;
    testing_support::FakeDataMap maps;
    testing_support::FakePopups popups;
    testing_support::FakeSound sound;
    RecordingVibrate vibrate;
    RecordingMonet monet;

    // These point at objects owned by the world and are not to be deleted here. They are null
    // until the constructor has built the scene.
    UiFishVeiw* fishVeiw = nullptr;
    UiDamageVeiw* damageVeiw = nullptr;
    TestHud* hud = nullptr;
    FishingController* controller = nullptr;
    TestCharacter* character = nullptr;
    engine::Transform* tip = nullptr;
    engine::Transform* water = nullptr;
};

using FishingFixture = FishingFixtureOn<testing_support::WorldFixture>;

}  // namespace fishing_test
