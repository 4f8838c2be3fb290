/*
 * Exercises the Localization term table from several sides: loading from JSON text, files and
 * folders, choosing a language, looking terms up, filling in parameters and telling listeners
 * about changes. The table, the current language and the listeners are static state shared by the
 * whole process, so the fixture resets them before and after a test, and also puts back the log
 * sinks and locale variables it touched. A typical test loads the two-language table from
 * LoadStandard, acts on it and compares the returned text, while refused input is checked through
 * the captured log. Cases of one shape sit in a local array and run in a loop, with a trace naming
 * the row that failed.
 */
#include "engine/l10n/Localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

using engine::Localization;
using engine::LogLevel;
using nlohmann::json;

// Saves the locale variables and clears them, so the first load's choice does not depend on the machine.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied into a string before unsetenv, because the pointer from getenv
            // may not survive a change to the environment. An absent variable is kept as nullopt,
            // which differs from one set to an empty string, so the destructor can restore either
            // state.
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    // Overwrites any present value. Only names listed in kNames are restored by the destructor;
    // another name would leak into later tests of the same process.
    void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    // These are the variables the language choice is tested against. If SystemLanguage comes to
    // depend on another one, it belongs here too, or results will vary by machine.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::optional<std::string>> saved_;
};

class LocalizationTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the locale variables are already cleared when
    // the table is reset.
    LocalizationTest() {
        Localization::Reset();
        log_ = std::make_shared<engine::CaptureSink>();
        engine::Log::AddSink(log_);
    }
    // The sink is taken out so that later tests do not log into this capture. The members go after
    // this body, so the locale variables return only once the table has been reset.
    ~LocalizationTest() override {
        engine::Log::RemoveSink(log_);
        Localization::Reset();
    }

    // Cells belong to languages by position. Besides plain rows, the table holds an empty second
    // cell, a row shorter than the language list, a row with no text in either language and one
    // with a placeholder. A failed ASSERT here returns only from this helper, so the calling test
    // would carry on without its table.
    void LoadStandard() {
        ASSERT_TRUE(Localization::LoadJson(json::parse(R"({
            "languages": ["English", "Vietnamese"],
            "codes": ["en", "vi"],
            "terms": {
                "Toast/NotEnoughCoin": ["Not enough coins", "Không đủ xu"],
                "UI/EmptyVietnamese": ["Only English", ""],
                "UI/ShortRow": ["Short row"],
                "UI/NoText": ["", ""],
                "UI/Level": ["Level {[0]}", "Cấp {[0]}"]
            }
        })")));
    }

    LocaleEnvironment environment_;
    std::shared_ptr<engine::CaptureSink> log_;
};

TEST_F(LocalizationTest, LookupFallsBackToTheFirstLanguageAndThenToTheTerm) {
    LoadStandard();
    ASSERT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));
    struct Case {
        const char* term;
        const char* expected;
    };
    // With Vietnamese current, the rows go down the fallback chain: own text, empty cell, missing
    // cell, no text in either language, term not in the table. UI/ShortRow has one cell for two
    // languages and gives "Short row", just as an empty second cell would; the last two rows
    // return the term itself.
    const Case cases[] = {
        {"Toast/NotEnoughCoin", "Không đủ xu"}, {"UI/EmptyVietnamese", "Only English"},
        {"UI/ShortRow", "Short row"},           {"UI/NoText", "UI/NoText"},
        {"Unknown/Term", "Unknown/Term"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        EXPECT_EQ(Localization::GetTranslation(c.term), c.expected);
    }

    // TryGetTranslation reports failure where GetTranslation would echo the term, and the sentinel
    // proves that out is then left alone. UI/NoText fails although the table has it, while text
    // found through the first language counts as success.
    std::string out = "untouched";
    EXPECT_FALSE(Localization::TryGetTranslation("Unknown/Term", out));
    EXPECT_FALSE(Localization::TryGetTranslation("UI/NoText", out));
    EXPECT_EQ(out, "untouched");
    EXPECT_TRUE(Localization::TryGetTranslation("UI/ShortRow", out));
    EXPECT_EQ(out, "Short row");
}

TEST_F(LocalizationTest, SwitchesByNameOrCodeAndIgnoresUnknownLanguages) {
    LoadStandard();
    struct Case {
        bool byCode;
        const char* value;
        bool accepted;
        const char* language;  // current language afterwards
    };
    // Rows build on the state left by the row before, so their order matters: "en_US" leaves
    // English current, and the four refused rows after it must still find English. Names must
    // match exactly, so "vietnamese" is refused, while codes ignore case and region: "EN" finds en
    // and "vi-VN" finds vi.
    const Case cases[] = {
        {false, "Vietnamese", true, "Vietnamese"}, {false, "English", true, "English"},
        {true, "vi", true, "Vietnamese"},          {true, "EN", true, "English"},
        {true, "vi-VN", true, "Vietnamese"},       {true, "en_US", true, "English"},
        {false, "French", false, "English"},       {true, "fr", false, "English"},
        {false, "vietnamese", false, "English"},   {true, "", false, "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Without this, a warning from an earlier refused row would still be found below.
        log_->Clear();
        const bool accepted = c.byCode ? Localization::SetCurrentLanguageCode(c.value)
                                       : Localization::SetCurrentLanguage(c.value);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(Localization::CurrentLanguage(), c.language);
        // Checked in both directions: a refused value must warn and an accepted one must not.
        EXPECT_EQ(log_->Contains(LogLevel::Warning, "Unknown language"), !c.accepted);
    }
    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Localization::CurrentLanguageCode(), "vi");
    EXPECT_EQ(Localization::GetTranslation("Toast/NotEnoughCoin"), "Không đủ xu");
}

TEST_F(LocalizationTest, ListenersHearRealChangesOnlyUntilRemoved) {
    LoadStandard();
    // Fixes the starting language before any listener is registered, so this call cannot be
    // counted.
    Localization::SetCurrentLanguage("English");
    int byId = 0;
    int byDelegate = 0;
    // Listeners come in two forms, one removed by the returned id and one by passing the same
    // delegate again. Both are covered side by side.
    const int id = Localization::AddLanguageChangedListener([&] { ++byId; });
    engine::Action delegate([&] { ++byDelegate; });
    Localization::AddLanguageChangedListener(delegate);

    Localization::SetCurrentLanguage("Vietnamese");
    Localization::SetCurrentLanguage("Vietnamese");  // no change
    Localization::SetCurrentLanguage("Klingon");     // ignored
    Localization::SetCurrentLanguageCode("vi");      // no change
    // Of the four calls above, only the first moves the current language, so both counters stop at
    // 1.
    EXPECT_EQ(byId, 1);
    EXPECT_EQ(byDelegate, 1);

    Localization::RemoveLanguageChangedListener(id);
    Localization::RemoveLanguageChangedListener(delegate);
    // A count of zero proves that both kinds of removal found their entry; the switch after it
    // confirms that neither listener is called.
    EXPECT_EQ(Localization::LanguageChangedListenerCount(), 0u);
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(byId, 1);
    EXPECT_EQ(byDelegate, 1);
}

TEST_F(LocalizationTest, ListenersMayChangeTheListDuringANotification) {
    LoadStandard();
    std::vector<std::string> calls;
    // Both ids are declared ahead of the lambdas and captured by reference, because a listener's
    // id is known only after AddLanguageChangedListener has returned.
    int second = 0;
    int first = 0;
    first = Localization::AddLanguageChangedListener([&] {
        calls.push_back("first");
        Localization::RemoveLanguageChangedListener(first);
        Localization::RemoveLanguageChangedListener(second);
        Localization::AddLanguageChangedListener([&] { calls.push_back("added"); });
    });
    second = Localization::AddLanguageChangedListener([&] { calls.push_back("second"); });
    Localization::AddLanguageChangedListener([&] { calls.push_back("third"); });

    Localization::SetCurrentLanguage("Vietnamese");
    // In the first round "first" removes itself and "second", which has not had its turn and must
    // be skipped. The listener added meanwhile waits for the next change, and "third" still runs
    // although the list changed under the loop.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    Localization::SetCurrentLanguage("English");
    // The second round has only the survivors, in the order they were registered. Comparing whole
    // vectors checks that order as well as the calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));
}

TEST_F(LocalizationTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    LoadStandard();
    int after = 0;
    // The throwing listener is registered first, so the counter below rises only if the
    // notification goes on past the exception. Its message must reach the log, and nothing may
    // escape from SetCurrentLanguage.
    Localization::AddLanguageChangedListener([] { throw std::runtime_error("boom"); });
    Localization::AddLanguageChangedListener([&] { ++after; });
    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "boom"));
}

TEST_F(LocalizationTest, ParametersAreReplacedByNameInOnePass) {
    // INJECT has a value that is itself a placeholder, to show whether inserted text is scanned
    // again.
    const Localization::Parameters params = {
        {"VALUE", "12"}, {"NAME", "Ann"}, {"0", "5"}, {"INJECT", "{[NAME]}"}};
    struct Case {
        const char* text;
        const char* expected;
    };
    // One pass means "value {[INJECT]}" ends as "value {[NAME]}" and not as "value Ann". Unknown
    // names and an opener without its "]}" stay in the text as written. In "{[{[VALUE]}" the outer
    // opener is kept as plain text and the inner placeholder is still found, giving "{[12".
    const Case cases[] = {
        {"{[VALUE]} coins", "12 coins"},
        {"{[NAME]} has {[VALUE]} coins, {[NAME]}!", "Ann has 12 coins, Ann!"},
        {"Level {[0]}", "Level 5"},
        {"{[VALUE]}{[0]}", "125"},
        {"{[MISSING]} stays", "{[MISSING]} stays"},
        {"value {[INJECT]}", "value {[NAME]}"},
        {"open {[VALUE", "open {[VALUE"},
        {"{[{[VALUE]}", "{[12"},
        {"no placeholders", "no placeholders"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Localization::ApplyParameters(c.text, params), c.expected);
    }
    EXPECT_EQ(Localization::ApplyParameters("{[VALUE]}", {}), "{[VALUE]}");
}

TEST_F(LocalizationTest, TranslateFillsTheCurrentLanguagesText) {
    LoadStandard();
    // The locale variables are cleared, so the first load settles on English. The term is looked
    // up first and the placeholder filled afterwards: "Level {[0]}" with 0 set to 7 becomes "Level
    // 7".
    EXPECT_EQ(Localization::Translate("UI/Level", {{"0", "7"}}), "Level 7");
    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Localization::Translate("UI/Level", {{"0", "7"}}), "Cấp 7");
}

TEST_F(LocalizationTest, TablesMergeByLanguageName) {
    LoadStandard();
    // Columns in the other order, a language of its own, one override and one new term.
    ASSERT_TRUE(Localization::LoadJson(json::parse(R"({
        "languages": ["Vietnamese", "Thai", "English"],
        "codes": ["vi", "th", "en"],
        "terms": {
            "Toast/NotEnoughCoin": ["Thiếu xu", "", "Too few coins"],
            "Toast/NoFishToSell": ["Không có cá để bán", "ไม่มีปลา"]
        }
    })")));
    // Languages already known keep their places and new ones go to the end. English therefore
    // stays the fallback language, although the second table lists Vietnamese first.
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Vietnamese", "Thai"}));
    // Cells are matched by language name: English is the third column of the second table, so its
    // override comes from there.
    EXPECT_EQ(Localization::GetTranslation("Toast/NotEnoughCoin"), "Too few coins");
    EXPECT_EQ(Localization::GetTranslation("Toast/NoFishToSell"), "Toast/NoFishToSell");  // no English text
    // A term absent from the later table keeps the text it had.
    EXPECT_EQ(Localization::GetTranslation("UI/Level"), "Level {[0]}");

    ASSERT_TRUE(Localization::SetCurrentLanguageCode("th"));
    // This row has two cells for three languages; the missing third one is English, which is why
    // the lookup above found no text while Thai does.
    EXPECT_EQ(Localization::GetTranslation("Toast/NoFishToSell"), "ไม่มีปลา");
    EXPECT_EQ(Localization::GetTranslation("UI/Level"), "Level {[0]}");  // Thai empty: English
    ASSERT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));
    EXPECT_EQ(Localization::GetTranslation("Toast/NotEnoughCoin"), "Thiếu xu");
    EXPECT_EQ(Localization::GetTranslation("UI/Level"), "Cấp {[0]}");
}

TEST_F(LocalizationTest, MalformedTablesAreRejectedWholeAndLogged) {
    LoadStandard();
    // A row breaks one rule of the outer shape: the root is an object, languages is a non-empty
    // list of non-empty strings, codes, when given, has one string per language, and terms is
    // present and an object. All rows are valid JSON, so json::parse succeeds and the refusal
    // comes from LoadJson.
    const char* cases[] = {
        R"([])",
        R"({"terms": {}})",
        R"({"languages": [], "terms": {}})",
        R"({"languages": ["English", 3], "terms": {}})",
        R"({"languages": ["English", ""], "terms": {}})",
        R"({"languages": ["English", "Thai"], "codes": ["en"], "terms": {}})",
        R"({"languages": ["English", "Thai"], "codes": ["en", 1], "terms": {}})",
        R"({"languages": ["Thai"], "terms": ["a"]})",
        R"({"languages": ["Thai"]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        log_->Clear();
        // The second argument names the source; it must turn up in the error so that a bad table
        // can be traced to its file.
        EXPECT_FALSE(Localization::LoadJson(json::parse(text), "bad.json"));
        EXPECT_TRUE(log_->Contains(LogLevel::Error, "bad.json"));
        // Several rows name Thai, so an unchanged list shows that a refused table is not applied
        // in part.
        EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Vietnamese"}));
    }
}

TEST_F(LocalizationTest, MalformedTermsAreSkippedAlone) {
    // Here the outer shape is valid and only single terms are wrong, so the load succeeds. Three
    // cells for two languages is an error, unlike a short row, and one number among the cells
    // drops the whole term.
    ASSERT_TRUE(Localization::LoadJson(json::parse(R"({
        "languages": ["English", "Vietnamese"],
        "terms": {
            "Good": ["Good", "Tốt"],
            "NotAnArray": "text",
            "TooMany": ["a", "b", "c"],
            "NotText": ["a", 2]
        }
    })"),
                                       "mixed.json"));
    EXPECT_TRUE(Localization::HasTerm("Good"));
    EXPECT_EQ(Localization::TermCount(), 1u);
    // The skipped terms must be named in the log, since the return value does not reveal them.
    for (const char* term : {"NotAnArray", "TooMany", "NotText"}) {
        SCOPED_TRACE(term);
        EXPECT_TRUE(log_->Contains(LogLevel::Error, term));
    }
}

TEST_F(LocalizationTest, LoadingNotifiesListenersAsTextsMayHaveChanged) {
    LoadStandard();
    int calls = 0;
    Localization::AddLanguageChangedListener([&] { ++calls; });
    // The same table is loaded again and the language stays as it was, yet listeners are told once
    // for the load, not once per term.
    LoadStandard();
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalizationTest, FirstLoadPicksTheSystemLanguageWhenTheTableHasIt) {
    struct Case {
        const char* lang;
        const char* languages;
        const char* expected;
    };
    // The system language wins wherever its column stands. If the table lacks it, the first
    // language is used: German finds no match in Vietnamese and Thai, so Vietnamese is chosen.
    const Case cases[] = {
        {"vi_VN.UTF-8", R"(["English", "Vietnamese"])", "Vietnamese"},
        {"en_US.UTF-8", R"(["Vietnamese", "English"])", "English"},
        {"vi_VN.UTF-8", R"(["English", "Thai"])", "English"},
        {"de_DE.UTF-8", R"(["Vietnamese", "Thai"])", "Vietnamese"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.languages);
        // Only the first load after a reset chooses a language, so each row has to start from an
        // empty table.
        Localization::Reset();
        environment_.Set("LANG", c.lang);
        ASSERT_TRUE(Localization::LoadJson(
            json::parse(std::string(R"({"languages": )") + c.languages + R"(, "terms": {}})")));
        EXPECT_EQ(Localization::CurrentLanguage(), c.expected);
    }
    // Later loads keep the language chosen.
    Localization::SetCurrentLanguage("Thai");
    // This table has no Thai column, and Thai still stays current because the languages of the
    // last row remain in the merged table.
    LoadStandard();
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
}

TEST_F(LocalizationTest, SystemLanguageReadsTheLocaleVariablesInOrder) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        const char* expected;
    };
    // Variables are consulted in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and an empty one
    // is passed over. LANGUAGE may hold a list split by colons: "vi:en" gives Vietnamese, and in
    // ":vi" the empty first entry is skipped. With nothing set, or with "C", the answer is
    // English.
    const Case cases[] = {
        {{}, "English"},
        {{{"LANG", "vi_VN.UTF-8"}}, "Vietnamese"},
        {{{"LANG", "en_US.UTF-8"}}, "English"},
        {{{"LANG", "C"}}, "English"},
        {{{"LANG", "VI_vn"}}, "Vietnamese"},
        {{{"LANGUAGE", "vi:en"}, {"LANG", "en_US.UTF-8"}}, "Vietnamese"},
        {{{"LANGUAGE", "en:vi"}, {"LANG", "vi_VN.UTF-8"}}, "English"},
        {{{"LANGUAGE", ":vi"}}, "Vietnamese"},
        {{{"LANGUAGE", ""}, {"LANG", "vi_VN"}}, "Vietnamese"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "vi_VN.UTF-8"}}, "English"},
        {{{"LC_ALL", "vi_VN.UTF-8"}, {"LC_MESSAGES", "en_US"}}, "Vietnamese"},
        {{{"LC_MESSAGES", "vi_VN"}, {"LANG", "en_US"}}, "Vietnamese"},
        {{{"LANGUAGE", "en_US"}, {"LC_ALL", "vi_VN"}}, "English"},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const auto& [k, v] : c.env) trace += k + "=" + v + " ";
        SCOPED_TRACE(trace);
        // Takes the place of getenv and keeps its contract: null for an absent variable, otherwise
        // a pointer that stays valid, here into the row's own map.
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(Localization::SystemLanguage(lookup), c.expected);
    }
}

TEST_F(LocalizationTest, SystemLanguageReadsTheProcessEnvironment) {
    environment_.Set("LANG", "vi_VN.UTF-8");
    EXPECT_EQ(Localization::SystemLanguage(), "Vietnamese");
    // LANG still asks for Vietnamese, so LC_ALL must outrank it. The changed answer also shows
    // that the environment is read again on each call.
    environment_.Set("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(Localization::SystemLanguage(), "English");
}

class LocalizationFilesTest : public LocalizationTest {
protected:
    testing_support::TempDir dir_;
};

TEST_F(LocalizationFilesTest, VietnameseTextRoundTripsAsUtf8) {
    // Raw UTF-8 in one file, JSON escapes in the other: both give the same bytes.
    dir_.Write("raw.json", R"({"languages": ["English", "Vietnamese"],
        "terms": {"Raw": ["Not enough coins", "Không đủ xu"]}})");
    dir_.Write("escaped.json", R"({"languages": ["English", "Vietnamese"],
        "terms": {"Escaped": ["Not enough coins", "Kh\u00f4ng \u0111\u1ee7 xu"]}})");
    ASSERT_TRUE(Localization::LoadFile(dir_.Path() / "raw.json"));
    ASSERT_TRUE(Localization::LoadFile(dir_.Path() / "escaped.json"));
    ASSERT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));

    // Spelled as bytes so that the check does not depend on how this source is encoded: U+00F4 is
    // c3 b4, U+0111 is c4 91 and U+1EE7 is e1 bb a7. A hex escape runs on through any hex digits,
    // so the character after one must not be such a digit.
    const std::string expected = "Kh\xc3\xb4ng \xc4\x91\xe1\xbb\xa7 xu";
    EXPECT_EQ(Localization::GetTranslation("Raw"), expected);
    EXPECT_EQ(Localization::GetTranslation("Escaped"), expected);
}

TEST_F(LocalizationFilesTest, BadFilesAreLoggedAndLoadNothing) {
    // The byte c3 opens a two-byte UTF-8 sequence, but 28 is "(" and cannot continue it. An
    // ordinary literal is needed, since a raw one would write the \x escapes out as text.
    dir_.Write("invalid-utf8.json", "{\"languages\": [\"English\"], \"terms\": {\"T\": [\"\xc3\x28\"]}}");
    dir_.Write("truncated.json", R"({"languages": ["English"], "terms": {)");
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"invalid-utf8.json", "Malformed JSON"},
        {"truncated.json", "Malformed JSON"},
        {"absent.json", "Missing terms file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        log_->Clear();
        EXPECT_FALSE(Localization::LoadFile(dir_.Path() / c.file));
        // The log has to give both the cause and the file name, so that one bad file among many
        // can be found.
        EXPECT_TRUE(log_->Contains(LogLevel::Error, c.reason));
        EXPECT_TRUE(log_->Contains(LogLevel::Error, c.file));
    }
    EXPECT_TRUE(Localization::Languages().empty());
}

TEST_F(LocalizationFilesTest, DirectoryLoadsJsonFilesInNameOrder) {
    // The override is written before the base, so loading in order of creation would end with
    // "from a" and fail the test.
    dir_.Write("b-override.json", R"({"languages": ["English"], "terms": {"T": ["from b"]}})");
    dir_.Write("a-base.json",
               R"({"languages": ["English", "Vietnamese"], "terms": {"T": ["from a", "từ a"]}})");
    dir_.Write("notes.txt", "not a table");
    dir_.Write("c-broken.json", "{");
    // The result counts the files that loaded: the two good tables. The text file is not taken for
    // a table, and the broken one is logged without stopping the rest.
    EXPECT_EQ(Localization::LoadDirectory(dir_.Path()), 2);
    EXPECT_EQ(Localization::GetTranslation("T"), "from b");
    Localization::SetCurrentLanguage("Vietnamese");
    // The override has only an English column, so the Vietnamese text from the base file survives.
    EXPECT_EQ(Localization::GetTranslation("T"), "từ a");
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "c-broken.json"));

    // A missing folder gives zero and an error in the log instead of an exception.
    EXPECT_EQ(Localization::LoadDirectory(dir_.Path() / "nowhere"), 0);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "nowhere"));
}

// The repository's terms, when there are any, must load whole.
TEST_F(LocalizationTest, RepositoryTermsLoadWithoutErrors) {
    const auto folder = std::filesystem::path(FISHING_SOURCE_DIR) / "content" / "l10n";
    size_t files = 0;
    // This iterator throws if the folder does not exist, so the folder must be there even when it
    // holds no JSON file.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().extension() == ".json";
    EXPECT_EQ(Localization::LoadDirectory(folder), static_cast<int>(files));
    // The count above catches files refused whole. A skipped term does not lower that count, so it
    // shows up only as an error in the log.
    EXPECT_FALSE(log_->Contains(LogLevel::Error, "[Localization]"));
}

}  // namespace
