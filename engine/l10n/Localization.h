#pragma once
// The terms table and the current language. Terms files are JSON:
//   { "languages": ["English", "Vietnamese"],
//     "codes":     ["en", "vi"],
//     "terms": { "Toast/NotEnoughCoin": ["Not enough coins", "Không đủ xu"], ... } }
// Each term holds one text per language of its file, in that file's order ("codes" is optional; a short
// list leaves the later languages empty). Several files merge: languages are matched by name, a language
// seen first in a later file is appended, and a later file's texts replace earlier ones for the languages
// it lists. The first language known is the fallback.
// Lookup: the current language's text, else the fallback's when that is empty, else the term itself.
// Texts carry named parameters written {[NAME]}. Main thread only.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Delegate.h"

namespace engine {

class Localization {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using EnvironmentLookup = std::function<const char*(const char*)>;

    // Merges a terms table; false (with a logged error naming `origin`) when it is not in the format
    // above. Entries of a wrong shape are logged and skipped. Loading notifies the language-changed
    // listeners, as the texts they show may have changed. The first load picks the current language:
    // the system language when the table has it, else the first language.
    static bool LoadJson(const nlohmann::json& table, std::string_view origin = "terms");
    static bool LoadFile(const std::filesystem::path& path);
    // Every *.json file of the folder, in name order. Returns how many loaded.
    static int LoadDirectory(const std::filesystem::path& folder);
    // No terms, no languages, no listeners.
    static void Reset();

    static const std::vector<std::string>& Languages();
    static bool HasLanguage(std::string_view language);
    static bool HasTerm(std::string_view term);
    static size_t TermCount();

    static const std::string& CurrentLanguage();
    static std::string CurrentLanguageCode();
    // An unknown language or code is logged and ignored (false). Setting the current one again does
    // nothing; a change notifies the listeners.
    static bool SetCurrentLanguage(std::string_view language);
    // Matches the code case-insensitively, then by its part before '-' or '_' ("vi-VN" -> "vi").
    static bool SetCurrentLanguageCode(std::string_view code);

    // The text of `term` in the current language, with the fallbacks above.
    static std::string GetTranslation(std::string_view term);
    // Same, but false and `out` untouched when the term is unknown or has no text at all.
    static bool TryGetTranslation(std::string_view term, std::string& out);
    static std::string Translate(std::string_view term, const Parameters& parameters);
    // Replaces each {[NAME]} that has a parameter, in one pass: values are not searched again, and
    // placeholders without a parameter stay as written.
    static std::string ApplyParameters(std::string_view text, const Parameters& parameters);

    // Called after the current language changes and after terms are loaded.
    static int AddLanguageChangedListener(Action listener);
    static void RemoveLanguageChangedListener(int id);
    static void RemoveLanguageChangedListener(const Action& listener);
    static size_t LanguageChangedListenerCount();

    // "Vietnamese" when the first set of LANGUAGE, LC_ALL, LC_MESSAGES, LANG starts with "vi", else
    // "English". LANGUAGE may list several, separated by ':'; the first counts.
    static std::string SystemLanguage();
    static std::string SystemLanguage(const EnvironmentLookup& getenv);
};

}  // namespace engine
