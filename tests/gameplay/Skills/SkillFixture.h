#pragma once
// The fishing character of the character tests with the shipped character records (skills and all), a rod
// that deals 10 a second, and a journal of the hits the hooked fish takes.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EffectProbe.h"
#include "data/Character/CharacterDatabase.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "gameplay/Character/CharFishingFixture.h"
#include "gameplay/Rope/RopeVeiw.h"

namespace skills_test {

inline constexpr float kStep = character_test::kStep;

class ShippedCharacters : public character_test::CharacterRecords {
public:
    ShippedCharacters() {
        std::ifstream file(std::string(FISHING_SOURCE_DIR) + "/content/data/characters.json");
        FromJson(nlohmann::json::parse(file), database);
        database.Init();
    }
    const DataCharacterConfig* GetCharacterConfig(int idCharacter) override {
        return database.GetById(idCharacter);
    }
    const DataSkillCharacterConfig* GetDataSkillCharacterConfig(int idCharacter, int idSkill) override {
        const DataCharacterConfig* character = database.GetById(idCharacter);
        if (!character) return nullptr;
        for (const DataSkillCharacterConfig& skill : character->dataSkillCharacterConfigs)
            if (skill.skillId == idSkill) return &skill;
        return nullptr;
    }
    std::vector<const DataSkillCharacterConfig*> GetDataSkillCharacterConfigs(int idCharacter) override {
        std::vector<const DataSkillCharacterConfig*> unlocked;
        if (const DataCharacterConfig* character = database.GetById(idCharacter))
            for (const DataSkillCharacterConfig& skill : character->dataSkillCharacterConfigs)
                if (skill.LevelUnlock <= level) unlocked.push_back(&skill);
        return unlocked;
    }
    // The record the tests may change.
    DataSkillCharacterConfig& Skill(int idCharacter, int idSkill) {
        for (DataCharacterConfig& character : database.characters)
            if (character.characterId == idCharacter)
                for (DataSkillCharacterConfig& skill : character.dataSkillCharacterConfigs)
                    if (skill.skillId == idSkill) return skill;
        throw std::out_of_range("no such skill");
    }
    CharacterDatabase database;
    int level = 1;  // of every character
};

class DamageRods : public testing_support::FakeDataRod {
public:
    int GetCurrentDamage(int) override { return damage; }
    int damage = 10;
};

struct Hit {
    float damage;
    TypeDamage type;
    double at;  // scaled seconds
};

class SkillFixture : public character_test::CharFishingFixture {
protected:
    SkillFixture() {
        skillRods.rods = rods.rods;
        skillRods.traction = 500;
        shipped.traction = 100;  // total force 112
        ServiceLocator::Register<IDataRod>(&skillRods);
        ServiceLocator::Register<IDataCharacter>(&shipped);
        // A fish that outlasts every skill.
        fish.tiers[0].second[0] = fishing_test::Fish(0, TypeFish::Ten, 100000, 1.2f);
    }

    // Dresses the player as `idCharacter`, casts and waits for the bite; the hits land in `hits`.
    FishBase* HookAs(int idCharacter) {
        player->Initialize();  // takes the shipped records
        dataGame.SaveCurrentCharacter(idCharacter);
        FishBase* hooked = CastUntilBite();
        if (hooked)
            hooked->takeDamaged.AddListener([this](float damage, TypeDamage type, engine::Vector2) {
                hits.push_back({damage, type, engine::Time::Now()});
            });
        journal.clear();
        return hooked;
    }
    void Use(int idCharacter, int idSkill) {
        EventBus::Raise(GameEvent::OnStartSkillUse(idCharacter, idSkill));
    }
    // The line draws with a width above zero.
    bool LineShown() const { return fishing->rope->ropeVeiw->lineRenderer->startWidth > 0; }
    bool Shown(const engine::Ref<engine::ParticleSystem>& effect) const {
        return EffectActive(effect) && EffectPlaying(effect);
    }

    ShippedCharacters shipped;
    DamageRods skillRods;
    std::vector<Hit> hits;
};

}  // namespace skills_test
