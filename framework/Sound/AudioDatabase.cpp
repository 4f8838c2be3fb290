/*
 * Reads the audio asset into two lists and answers look-ups from a hash table made from them on
 * first use. A wrong shape stops the whole read with an exception, while an unknown key name costs
 * only its own entry.
 */
#include "framework/Sound/AudioDatabase.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

std::optional<std::string> AudioDatabase::TryGet(AudioKey key) {
    // The optional tells "not built yet" from "built but empty", so a database without usable
    // entries is scanned once, not at every call.
    if (!lookup) {
        lookup.emplace();
        for (const auto* list : {&music, &sfx}) {
            for (const std::optional<AudioEntry>& entry : *list) {
                if (!entry || entry->key == AudioKey::None || entry->clip.empty()) continue;
                // try_emplace leaves an existing key alone: a key listed in both lists keeps its
                // clip from music.
                lookup->try_emplace(entry->key, entry->clip);
            }
        }
    }
    auto found = lookup->find(key);
    if (found == lookup->end()) return std::nullopt;
    return found->second;
}

namespace {
std::vector<std::optional<AudioEntry>> ReadList(const nlohmann::json& json, const char* name) {
    std::vector<std::optional<AudioEntry>> list;
    auto it = json.find(name);
    // An absent list counts as empty, but one that is present and null is not an array and throws.
    if (it == json.end()) return list;
    if (!it->is_array()) throw std::runtime_error(std::string("'") + name + "' is not a list");
    for (const nlohmann::json& item : *it) {
        if (item.is_null()) {
            list.emplace_back();
            continue;
        }
        if (!item.is_object())
            throw std::runtime_error(std::string("an entry of '") + name + "' is not an object");
        const std::string keyName = item.value("key", "");
        const std::optional<AudioKey> key = ParseAudioKey(keyName);
        if (!key) {
            engine::Log::Warning("[AudioDatabase] Unknown audio key '" + keyName + "'; entry skipped");
            continue;
        }
        list.push_back(AudioEntry{*key, item.value("clip", "")});
    }
    return list;
}
}  // namespace

void FromJson(const nlohmann::json& json, AudioDatabase& database) {
    if (!json.is_object()) throw std::runtime_error("the audio database is not an object");
    database.music = ReadList(json, "music");
    database.sfx = ReadList(json, "sfx");
}
