/*
 * Fills the character list from JSON and answers lookups by id. FromJson replaces the list through
 * readers nested like the data, from character to skill to effect, each handing down a label that
 * says where in the content it is. Lookups use _cache, an index from id to a pointer into
 * characters, built by Init or by the first GetById. Since the index points into the list, Init
 * belongs after the list has been filled.
 */
#include "data/Character/CharacterDatabase.h"

#include <nlohmann/json.hpp>

#include "data/Common/ContentJson.h"

// Drops any earlier index and builds the new one at once, so later GetById calls only read it.
void CharacterDatabase::Init() {
    _cache.reset();
    BuildIndex();
}

// Const because GetById, itself const, builds the index on demand; only _cache is written.
void CharacterDatabase::BuildIndex() const {
    _cache.emplace();
    // try_emplace leaves an existing entry alone, so when two records share an id the earlier one
    // is found, while the later stays in characters unindexed.
    for (const DataCharacterConfig& record : characters) _cache->try_emplace(record.characterId, &record);
}

// Returns null for an unknown id. The record still belongs to characters, so the pointer holds
// only until that list is changed.
const DataCharacterConfig* CharacterDatabase::GetById(int id) const {
    // Tests whether an index exists, not whether it has entries: an empty list is indexed once and
    // not again on each call.
    if (!_cache) BuildIndex();
    auto it = _cache->find(id);
    return it == _cache->end() ? nullptr : it->second;
}

namespace {

// Duration and amount fall back to zero; type and value are read without a fallback.
DataEffectSkillCharacter ReadEffect(const nlohmann::json& json, const std::string& where) {
    ContentJson::Object(json, where);
    DataEffectSkillCharacter effect;
    effect.typeEffect = ContentJson::Enum<TypeEffectSkillCharacter>(json, "typeEffect", where);
    effect.valueEffect = ContentJson::Float(json, "valueEffect", where);
    effect.durationEffect = ContentJson::Float(json, "durationEffect", where, 0.0f);
    effect.amountEffect = ContentJson::Int(json, "amountEffect", where, 0);
    return effect;
}

// The label starts with the zero-based position, because the id isn't known yet, and switches to
// the id once that is read. An effect may thus be labelled "character 12 skill 3 effect #0".
DataSkillCharacterConfig ReadSkill(const nlohmann::json& json, const std::string& owner, size_t index) {
    std::string where = owner + " skill #" + std::to_string(index);
    ContentJson::Object(json, where);
    DataSkillCharacterConfig skill;
    skill.skillId = ContentJson::Int(json, "skillId", where);
    where = owner + " skill " + std::to_string(skill.skillId);
    const nlohmann::json& effects = ContentJson::Array(json, "dataEffectSkillCharacters", where, true);
    for (size_t i = 0; i < effects.size(); ++i)
        skill.dataEffectSkillCharacters.push_back(
            ReadEffect(effects[i], where + " effect #" + std::to_string(i)));
    skill.skillName = ContentJson::String(json, "skillName", where, "");
    skill.description = ContentJson::String(json, "description", where, "");
    skill.cooldownSkill = ContentJson::Float(json, "cooldownSkill", where);
    skill.StaminaCost = ContentJson::Int(json, "StaminaCost", where);
    skill.LevelUnlock = ContentJson::Int(json, "LevelUnlock", where);
    skill.icon = ContentJson::String(json, "icon", where, "");
    skill.typeAnimationSkill = ContentJson::Enum<TypeAnimationSkill>(json, "typeAnimationSkill", where);
    skill.animationNameOnce = ContentJson::String(json, "animationNameOnce", where, "");
    skill.animationNameStart = ContentJson::String(json, "animationNameStart", where, "");
    skill.animationNameLoop = ContentJson::String(json, "animationNameLoop", where, "");
    skill.animationNameEnd = ContentJson::String(json, "animationNameEnd", where, "");
    skill.timeSkill = ContentJson::Float(json, "timeSkill", where);
    return skill;
}

DataCharacterConfig ReadCharacter(const nlohmann::json& json, size_t index) {
    std::string where = "character #" + std::to_string(index);
    ContentJson::Object(json, where);
    DataCharacterConfig character;
    // Read first so that the labels of all later fields and skills can carry the id instead of the
    // position.
    character.characterId = ContentJson::Int(json, "characterId", where);
    where = "character " + std::to_string(character.characterId);
    character.charName = ContentJson::String(json, "charName", where);
    character.Description = ContentJson::String(json, "Description", where, "");
    character.tractionBase = ContentJson::Int(json, "tractionBase", where);
    character.goldBaseUpgrades = ContentJson::Long(json, "goldBaseUpgrades", where);
    character.CritPercentMax = ContentJson::Float(json, "CritPercentMax", where);
    character.Icon = ContentJson::String(json, "Icon", where, "");
    character.DataObtains = ContentJson::Obtains(json, where);
    const nlohmann::json& skills = ContentJson::Array(json, "dataSkillCharacterConfigs", where, true);
    for (size_t i = 0; i < skills.size(); ++i)
        character.dataSkillCharacterConfigs.push_back(ReadSkill(skills[i], where, i));
    return character;
}

}  // namespace

void FromJson(const nlohmann::json& json, CharacterDatabase& database) {
    ContentJson::Object(json, "CharacterDatabase");
    const nlohmann::json& list = ContentJson::Array(json, "characters", "CharacterDatabase");
    // Loading replaces the list instead of adding to it. This destroys the old records, so
    // pointers obtained from earlier lookups end here.
    database.characters.clear();
    // Sized up front so that the records aren't moved as the list grows.
    database.characters.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) database.characters.push_back(ReadCharacter(list[i], i));
}
