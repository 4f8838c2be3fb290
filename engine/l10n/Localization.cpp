/*
 * Holds the merged terms table, the current language and the change listeners in one State that
 * the static methods share. Data enters through LoadDirectory and LoadFile, which both end in
 * LoadJson, where a table is checked, its columns are matched to known languages and its texts are
 * merged. Reads go through Lookup, which applies the fallback, and ApplyParameters then fills in
 * named values. Loads and language changes update the State first and call the listeners last, so
 * a listener that asks for a translation gets the new one.
 */
#include "engine/l10n/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/l10n/ListenerList.h"

namespace engine {

namespace {
// A language's index is its place in `languages`, and the same index selects its code and its text
// in each term. The three must therefore grow together, which AddLanguage sees to.
struct State {
    std::vector<std::string> languages;
    std::vector<std::string> codes;                                      // one per language, may be empty
    std::map<std::string, std::vector<std::string>, std::less<>> terms;  // one text per language
    std::string current;                                                 // empty until the first load
    ListenerList<> listeners;
};

// Built on first use, so it does not depend on the order in which static objects of other source
// files are initialised.
State& S() {
    static State state;
    return state;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The casts matter because tolower is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

int IndexOf(std::string_view language) {
    const auto& languages = S().languages;
    auto it = std::find(languages.begin(), languages.end(), language);
    return it == languages.end() ? -1 : static_cast<int>(it - languages.begin());
}

int CurrentIndex() {
    return IndexOf(S().current);
}

// Adds the language when new; returns its index.
int AddLanguage(const std::string& language) {
    State& s = S();
    int index = IndexOf(language);
    if (index >= 0) return index;
    s.languages.push_back(language);
    s.codes.emplace_back();
    // Existing terms get an empty text for the new language. Lookup indexes texts without a bounds
    // check and relies on this.
    for (auto& [term, texts] : s.terms) texts.resize(s.languages.size());
    return static_cast<int>(s.languages.size()) - 1;
}

// The current text, else the fallback's; null when the term is unknown or has no text.
const std::string* Lookup(std::string_view term) {
    State& s = S();
    auto it = s.terms.find(term);
    if (it == s.terms.end()) return nullptr;
    const auto& texts = it->second;
    const int current = CurrentIndex();
    if (current >= 0 && !texts[current].empty()) return &texts[current];
    if (!texts.empty() && !texts[0].empty()) return &texts[0];
    return nullptr;
}

// The index must be valid; callers reject -1 first.
void ChangeLanguage(int index) {
    State& s = S();
    if (s.languages[index] == s.current) return;
    s.current = s.languages[index];
    s.listeners.Invoke();
}
}  // namespace

bool Localization::LoadJson(const nlohmann::json& table, std::string_view origin) {
    const std::string from(origin);
    auto fail = [&](const std::string& reason) {
        Log::Error("[Localization] Malformed terms in " + from + ": " + reason);
        return false;
    };
    // The checks on the table's overall shape all run before the State is touched, so a refused
    // table leaves languages and terms as they were.
    if (!table.is_object()) return fail("not an object");
    auto languagesIt = table.find("languages");
    if (languagesIt == table.end() || !languagesIt->is_array() || languagesIt->empty())
        return fail("\"languages\" must be a non-empty array of names");
    for (const auto& language : *languagesIt)
        if (!language.is_string() || language.get_ref<const std::string&>().empty())
            return fail("\"languages\" must be a non-empty array of names");
    auto codesIt = table.find("codes");
    if (codesIt != table.end() &&
        (!codesIt->is_array() || codesIt->size() != languagesIt->size() ||
         !std::all_of(codesIt->begin(), codesIt->end(), [](const auto& c) { return c.is_string(); })))
        return fail("\"codes\" must list one code per language");
    auto termsIt = table.find("terms");
    if (termsIt == table.end() || !termsIt->is_object()) return fail("\"terms\" must be an object");

    State& s = S();
    // Column of this file -> language index of the merged table.
    std::vector<int> columns;
    // With English and Vietnamese already known, a file listing Vietnamese and French gives
    // columns {1, 2}. French is appended, and index 0 is left alone.
    for (size_t i = 0; i < languagesIt->size(); ++i) {
        const int index = AddLanguage((*languagesIt)[i].get<std::string>());
        columns.push_back(index);
        // The first non-empty code for a language stays; later files cannot replace it.
        if (codesIt != table.end() && s.codes[index].empty())
            s.codes[index] = (*codesIt)[i].get<std::string>();
    }
    for (const auto& [term, texts] : termsIt->items()) {
        // A short list is accepted, but a longer one has no column for its extra texts.
        const bool valid =
            texts.is_array() && texts.size() <= columns.size() &&
            std::all_of(texts.begin(), texts.end(), [](const auto& t) { return t.is_string(); });
        if (!valid) {
            Log::Error("[Localization] Term '" + term + "' in " + from +
                       " must be an array of at most one text per language; skipped");
            continue;
        }
        auto& merged = s.terms[term];
        merged.resize(s.languages.size());
        // Only the listed columns are written, so a short list keeps earlier texts for the rest.
        // An empty string that is listed does replace the earlier text.
        for (size_t i = 0; i < texts.size(); ++i) merged[columns[i]] = texts[i].get<std::string>();
    }
    // Later loads keep the language already chosen. The front() fallback exists because the checks
    // above demand at least one language.
    if (s.current.empty()) {
        const std::string system = SystemLanguage();
        s.current = HasLanguage(system) ? system : s.languages.front();
    }
    // Runs once per loaded table, so LoadDirectory notifies after each file that loads and not
    // once at the end.
    s.listeners.Invoke();
    return true;
}

bool Localization::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[Localization] Missing terms file: " + path.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json table;
    try {
        table = nlohmann::json::parse(text.str());
    } catch (const std::exception& e) {
        Log::Error("[Localization] Malformed JSON in " + path.string() + ": " + e.what());
        return false;
    }
    return LoadJson(table, path.string());
}

int Localization::LoadDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // An unreadable folder is reported through `error` and gives an end iterator, so the loop body
    // does not run. Subfolders are not entered, and the extension must be lower case.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) {
        Log::Error("[Localization] Cannot read terms folder " + folder.string() + ": " + error.message());
        return 0;
    }
    // Directory order is unspecified. Sorting fixes the merge order, which decides both the
    // fallback language and which file's text wins.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    // A file that fails is left out of the count and does not stop the ones after it.
    for (const auto& file : files) loaded += LoadFile(file) ? 1 : 0;
    return loaded;
}

// This also empties the current language, so the next load picks one afresh.
void Localization::Reset() {
    S() = State();
}

// The reference points into the shared State, so its contents change with later loads and with
// Reset.
const std::vector<std::string>& Localization::Languages() {
    return S().languages;
}

bool Localization::HasLanguage(std::string_view language) {
    return IndexOf(language) >= 0;
}

bool Localization::HasTerm(std::string_view term) {
    return S().terms.find(term) != S().terms.end();
}

size_t Localization::TermCount() {
    return S().terms.size();
}

const std::string& Localization::CurrentLanguage() {
    return S().current;
}

// Empty both before the first load and when the current language has no code.
std::string Localization::CurrentLanguageCode() {
    const int index = CurrentIndex();
    return index >= 0 ? S().codes[index] : std::string();
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    const int index = IndexOf(language);
    if (index < 0) {
        Log::Warning("[Localization] Unknown language '" + std::string(language) + "'; ignored");
        return false;
    }
    ChangeLanguage(index);
    return true;
}

bool Localization::SetCurrentLanguageCode(std::string_view code) {
    const auto& codes = S().codes;
    // Languages without a code are passed over, so an empty request matches nothing. When two
    // languages share a code, the first one wins.
    auto find = [&](std::string_view wanted) {
        for (size_t i = 0; i < codes.size(); ++i)
            if (!codes[i].empty() && EqualsIgnoreCase(codes[i], wanted)) return static_cast<int>(i);
        return -1;
    };
    int index = find(code);
    if (index < 0) {
        // "vi_VN" with no exact match is cut at 2 and tried again as "vi". The reverse does not
        // hold: a request for "vi" does not find a language whose code is "vi-VN".
        const size_t cut = code.find_first_of("-_");
        if (cut != std::string_view::npos) index = find(code.substr(0, cut));
    }
    if (index < 0) {
        Log::Warning("[Localization] Unknown language code '" + std::string(code) + "'; ignored");
        return false;
    }
    ChangeLanguage(index);
    return true;
}

std::string Localization::GetTranslation(std::string_view term) {
    const std::string* text = Lookup(term);
    return text ? *text : std::string(term);
}

bool Localization::TryGetTranslation(std::string_view term, std::string& out) {
    const std::string* text = Lookup(term);
    if (!text) return false;
    out = *text;
    return true;
}

std::string Localization::Translate(std::string_view term, const Parameters& parameters) {
    return ApplyParameters(GetTranslation(term), parameters);
}

// With A = "x", "Hi {[A]} {[B]}" first finds open = 3 and close = 6, writes "Hi x" and moves to 8.
// B has no value, so " {[" is copied and the search goes on from 11. No further opening is found,
// and the final append adds "B]}", giving "Hi x {[B]}".
std::string Localization::ApplyParameters(std::string_view text, const Parameters& parameters) {
    if (parameters.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find("{[", pos);
        if (open == std::string_view::npos) break;
        const size_t close = text.find("]}", open + 2);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 2, close - open - 2);
        // When a name occurs twice in the parameters, the first pair is used.
        auto it = std::find_if(parameters.begin(), parameters.end(),
                               [&](const auto& p) { return p.first == name; });
        if (it == parameters.end()) {
            // Keep "{[" and look again from just after it: the name may hold the start of a real one.
            out.append(text.substr(pos, open + 2 - pos));
            pos = open + 2;
            continue;
        }
        out.append(text.substr(pos, open - pos));
        out.append(it->second);
        pos = close + 2;
    }
    out.append(text.substr(pos));
    return out;
}

// Ids start at 1, so a caller may keep 0 to mean "not subscribed", as Localize does. An empty
// listener makes Add throw std::invalid_argument.
int Localization::AddLanguageChangedListener(Action listener) {
    return S().listeners.Add(std::move(listener));
}

void Localization::RemoveLanguageChangedListener(int id) {
    S().listeners.Remove(id);
}

// Takes out one equal listener per call, so one added twice needs two calls.
void Localization::RemoveLanguageChangedListener(const Action& listener) {
    S().listeners.Remove(listener);
}

size_t Localization::LanguageChangedListenerCount() {
    return S().listeners.Count();
}

std::string Localization::SystemLanguage() {
    return SystemLanguage([](const char* name) -> const char* { return std::getenv(name); });
}

std::string Localization::SystemLanguage(const EnvironmentLookup& getenv) {
    // The first variable that is set and not empty decides alone: LANGUAGE "en" gives English even
    // when LANG is "vi_VN".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv ? getenv(name) : nullptr;
        if (!value || !*value) continue;
        std::string_view first(value);
        while (first.starts_with(':')) first.remove_prefix(1);
        // For "::vi_VN:en" the leading colons are already gone, and this keeps "vi_VN". A value
        // made only of colons ends up empty and gives English.
        first = first.substr(0, first.find(':'));
        const bool vietnamese = first.size() >= 2 &&
                                std::tolower(static_cast<unsigned char>(first[0])) == 'v' &&
                                std::tolower(static_cast<unsigned char>(first[1])) == 'i';
        return vietnamese ? "Vietnamese" : "English";
    }
    return "English";
}

}  // namespace engine
