#pragma once
// The data asset that says which clip each AudioKey plays, as two lists (music, then effects). Its JSON:
//   { "music": [ { "key": "Bgm_Lobby", "clip": "Assets/Audio/Bgm_Lobby" }, ... ], "sfx": [ ... ] }
// A null entry is kept as missing; an entry whose key names no AudioKey is skipped with a warning.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/Sound/AudioEntry.h"

class AudioDatabase {
public:
    static constexpr const char* kAddress = "Assets/Data/AudioDatabase.asset";

    std::vector<std::optional<AudioEntry>> music;
    std::vector<std::optional<AudioEntry>> sfx;

    // The clip address of `key`. The table is built at the first call, from `music` then `sfx` in list
    // order; the first entry of a key wins, and missing entries, None and entries without a clip are
    // left out. Later edits of the lists are not seen.
    std::optional<std::string> TryGet(AudioKey key);

private:
    std::optional<std::unordered_map<AudioKey, std::string>> lookup;
};

// Asset hook; throws on a malformed asset.
void FromJson(const nlohmann::json& json, AudioDatabase& database);
