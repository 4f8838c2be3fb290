#pragma once
// The fishing character as the map builds it (its template, with the shipped skeleton and the real line),
// wired to the real fishing controller of the fishing tests' fixture: content stand-ins with the records
// and tractions a test sets, and a sound service that journals effects and music and lets a test play a
// single track out. Shakes and the controller's stop land in the same journal.
#include <string>
#include <vector>

#include "data/Character/DataCharacterConfig.h"
#include "data/Services/IDataRod.h"
#include "engine/anim/SkeletonAnimation.h"
#include "gameplay/Character/CharBase.h"
#include "gameplay/Character/CharFishing.h"
#include "gameplay/Character/CharVeiw.h"
#include "gameplay/Fishing/FishingFixture.h"
#include "gameplay/Rope/Rope.h"
#include "support/FakeDataRod.h"

namespace character_test {

using fishing_test::Journal;
inline constexpr float kStep = 1.0f / 64.0f;

class CharacterRecords : public fishing_test::FakeCharacters {
public:
    const DataCharacterConfig* GetCharacterConfig(int idCharacter) override {
        for (const DataCharacterConfig& character : characters)
            if (character.characterId == idCharacter) return &character;
        return nullptr;
    }
    int GetCurrentTraction(int) override { return traction; }

    std::vector<DataCharacterConfig> characters;
    int traction = 0;
};

class CharFishingFixture : public fishing_test::FishingFixture {
protected:
    CharFishingFixture() : music(journal) {
        DataRodConfig rod;
        rod.rodId = 0;
        rod.SecondsDamage = 25;
        rod.FishingLineLength = 8;
        DataRodConfig second = rod;
        second.rodId = 1;
        rods.rods = {rod, second};
        DataCharacterConfig hero;
        hero.characterId = 0;
        DataCharacterConfig other;
        other.characterId = 2;
        characterRecords.characters = {hero, other};
        characterRecords.traction = 100;
        ServiceLocator::Register<IDataRod>(&rods);
        ServiceLocator::Register<IDataCharacter>(&characterRecords);
        ServiceLocator::Register<ISoundService>(&music);
        EventBus::AddListener<GameEvent::OnShakeScreenEvent>([this](const GameEvent::OnShakeScreenEvent& e) {
            journal.push_back("Shake " + std::to_string(static_cast<int>(e.TypeShakeScreen)));
        });
        controller->OnFishStop.AddListener([this] { journal.push_back("OnFishStop"); });

        player = CharBase::CreatePlayerTemplate()->Instantiate<CharBase>();
        fishing = player->charFishing.Get();
        view = player->charVeiw.Get();
        fishing->fishingController = controller;
        player->Initialize();
        StepFrames(1, kStep);  // Start
        journal.clear();
    }
    ~CharFishingFixture() override { world_.reset(); }  // before the services above go

    // The body animation playing on track 0.
    std::string Animation() {
        auto* skeleton = player->GetGameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
        auto entry = skeleton->GetAnimationState()->GetCurrent(0);
        return entry ? entry->Name() : "";
    }
    float Tilt() const { return fishing->charRotate->LocalEulerZ(); }
    // Casts and steps until the controller waits for a bite (the cast animation's event comes at 0.5 s,
    // the line lands 0.15 s later).
    void CastUntilWaiting() {
        player->OnStartFishing();
        for (int i = 0; i < 2 * 64 && controller->stateFishing != StateFishing::Wait; ++i)
            StepFrames(1, kStep);
        world().Tasks().WaitForWorkers();
    }
    FishBase* CastUntilBite() {
        CastUntilWaiting();
        return StepUntilBite();
    }
    // Holds the fishing button until the fight ends.
    void FightToTheEnd() {
        hud->holding = true;
        for (int i = 0; i < 20 * 64 && controller->stateFishing == StateFishing::FishBite; ++i)
            StepFrames(1, kStep);
        hud->holding = false;
    }

    testing_support::FakeDataRod rods;
    CharacterRecords characterRecords;
    testing_support::FakeSound music;
    CharBase* player = nullptr;
    CharFishing* fishing = nullptr;
    CharVeiw* view = nullptr;
};

}  // namespace character_test
