/*
 * Pins how DataService stores typed values in a key-value store and reads them back. Longs are
 * kept as decimal text and enums as integers, and an exact number found in another slot is still
 * accepted. A value that cannot be read gives the caller's default and one logged error, and a
 * setter copies it to a backup key before overwriting it. The service works on the process's
 * current store, so the tests plant and inspect raw values through the fixture's store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "DataTestSupport.h"
#include "data/Services/DataService.h"

namespace {

// Only 0 and 1 have names. The fixed underlying type keeps a cast from another stored integer,
// such as 3, well defined.
enum class Colour : int { Red = 0, Green = 1 };

class DataServiceTest : public data_test::DataFixture {
protected:
    DataService service;
};

TEST_F(DataServiceTest, AbsentKeysGiveTheCallersDefault) {
    EXPECT_EQ(service.LoadDataInt("n", 7), 7);
    EXPECT_EQ(service.LoadDataString("s", "x"), "x");
    EXPECT_EQ(service.LoadDataLong("l", -5), -5);
    // Even the lowest int64 comes back as given, so no value is reserved to mean an absent key.
    EXPECT_EQ(service.LoadDataLong("l", std::numeric_limits<int64_t>::min()),
              std::numeric_limits<int64_t>::min());
    EXPECT_EQ(service.LoadDataEnum("e", Colour::Green), Colour::Green);
    EXPECT_FALSE(service.ContainsKey("l"));
    // Reading never writes.
    EXPECT_EQ(store.Size(), 0u);
}

TEST_F(DataServiceTest, ValuesRoundTripInTheirStoredForms) {
    // Close to the int64 limit of about 9.22e18 and far beyond what an int slot holds or a float
    // keeps exactly; text preserves every digit.
    service.SaveDataLong("l", 9'000'000'000'000'000'000LL);
    EXPECT_EQ(store.GetString("l"), "9000000000000000000");
    EXPECT_EQ(service.LoadDataLong("l", 0), 9'000'000'000'000'000'000LL);
    service.SaveDataEnum("e", Colour::Green);
    EXPECT_EQ(store.GetInt("e"), 1);
    // Any stored integer converts, also one that names no member.
    store.SetInt("e", 3);
    EXPECT_EQ(static_cast<int>(service.LoadDataEnum("e", Colour::Red)), 3);
    // Saving does not flush the store; that remains a separate step.
    EXPECT_EQ(store.FlushCount(), 0);
}

TEST_F(DataServiceTest, UnreadableLongIsLoggedOnceAndGivesTheDefault) {
    // Each text breaks a different rule: trailing letters, nothing at all, only a space, a
    // fraction, a number above the int64 range, two signs, a hexadecimal prefix.
    const char* bad[] = {"12abc", "", " ", "1.5", "99999999999999999999", "+-3", "0x10"};
    for (const char* text : bad) {
        store.SetString("l", text);
        EXPECT_EQ(service.LoadDataLong("l", 42), 42) << '"' << text << '"';
    }
    // The loop already read this text once, with other bad texts after it, so the count of 1 shows
    // that the repeat stayed silent.
    store.SetString("l", "12abc");
    service.LoadDataLong("l", 42);
    EXPECT_EQ(log().Count("\"12abc\""), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Unreadable value under \"l\""));

    // Surrounding spaces and a leading plus are accepted. The lowest int64 has no positive
    // counterpart, so a parser that read the digits first and negated them afterwards would
    // overflow.
    const std::pair<const char*, int64_t> good[] = {
        {" 17 ", 17}, {"+8", 8}, {"-9223372036854775808", INT64_MIN}};
    for (const auto& [text, value] : good) {
        store.SetString("l", text);
        EXPECT_EQ(service.LoadDataLong("l", 0), value) << text;
    }
}

TEST_F(DataServiceTest, OverwritingAnUnreadableLongKeepsABackup) {
    // The comma makes this unreadable as a long, so the save below has to copy it before writing
    // 3.
    store.SetString("KEY_COIN", "12,500");
    service.SaveDataLong("KEY_COIN", 3);
    EXPECT_EQ(store.GetString("KEY_COIN"), "3");
    EXPECT_EQ(store.GetString("KEY_COIN_BACKUP"), "12,500");
    // A second, different unreadable text gets its own backup; the same text is not copied twice.
    store.SetString("KEY_COIN", "oops");
    // "oops" differs from the "12,500" already kept, so it goes to the second backup key. When it
    // turns up again it matches that copy, and no third key is made.
    service.SaveDataLong("KEY_COIN", 4);
    store.SetString("KEY_COIN", "oops");
    service.SaveDataLong("KEY_COIN", 5);
    EXPECT_EQ(store.GetString("KEY_COIN_BACKUP_2"), "oops");
    EXPECT_FALSE(store.HasKey("KEY_COIN_BACKUP_3"));
    // Readable values are simply replaced.
    service.SaveDataLong("KEY_COIN", 6);
    // The key itself and its two backups.
    EXPECT_EQ(store.Size(), 3u);
}

// A number in another slot than its key's own reads as that number when it is exact.
TEST_F(DataServiceTest, NumbersInAnotherSlotReadAsTheNumberWhenExact) {
    store.SetInt("KEY_COIN", 500);
    EXPECT_EQ(service.LoadDataLong("KEY_COIN", 0), 500);
    // 1048576 is 2 to the power 20, which a float holds exactly.
    store.SetFloat("KEY_COIN", 1048576.0f);
    EXPECT_EQ(service.LoadDataLong("KEY_COIN", 0), 1048576);
    store.SetFloat("user_xp", 7.0f);
    EXPECT_EQ(service.LoadDataInt("user_xp", 0), 7);
    store.SetInt("LEADERBOARD_TOTAL_POUNDS", 12);
    EXPECT_EQ(service.LoadDataFloat("LEADERBOARD_TOTAL_POUNDS", 0.0f), 12.0f);
    store.SetString("LEADERBOARD_TOTAL_POUNDS", "2.5");
    EXPECT_EQ(service.LoadDataFloat("LEADERBOARD_TOTAL_POUNDS", 0.0f), 2.5f);
    EXPECT_EQ(log().Lines().size(), 0u);

    // Not exact, or not a number of that kind: the default, logged.
    const std::vector<std::pair<engine::StoreValue, const char*>> unreadableInts = {
        {engine::StoreValue(2.5f), "the real 2.5"},
        {engine::StoreValue(3e9f), "the real 3e+09"},
        {engine::StoreValue(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {engine::StoreValue(std::string("7")), "\"7\""},
        {engine::StoreValue(std::string("abc")), "\"abc\""},
    };
    // 3e9 is whole but above the int32 maximum of 2147483647. The text "7" is refused under an
    // int, although the text "2.5" was read under a float above.
    for (const auto& [value, described] : unreadableInts) {
        SCOPED_TRACE(described);
        // Without this, a message from an earlier round could satisfy the checks of the current
        // one.
        log().Clear();
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The lambda is compiled for each type the variant can hold, so the integer type
                // needs a branch that accepts it.
                if constexpr (std::is_same_v<T, int32_t>)
                    store.SetInt("user_level", v);
                else if constexpr (std::is_same_v<T, float>)
                    store.SetFloat("user_level", v);
                else
                    store.SetString("user_level", v);
            },
            value);
        EXPECT_EQ(service.LoadDataInt("user_level", 1), 1);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Unreadable value under \"user_level\""));
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, described));
    }
    // An integer is not turned into the text "4"; the default is given instead.
    store.SetInt("user_name", 4);
    EXPECT_EQ(service.LoadDataString("user_name", "Player"), "Player");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "\"user_name\" (not a text): the integer 4"));
}

// Every setter keeps an unreadable value under a backup key before it writes, whatever slot the value
// is in; a readable one is simply replaced. The value is logged once however often it is read.
TEST_F(DataServiceTest, EverySetterKeepsAnUnreadableValueBeforeItWrites) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One row of the table: plant an old value, overwrite it through the service, then look at the
    // backup in the slot the old value came from.
    struct Case {
        const char* name;
        std::function<void()> store;      // puts the old value under "k"
        std::function<void()> overwrite;  // a setter of the service
        std::function<bool()> backedUp;   // what "k_BACKUP" holds afterwards; false when absent
    };
    auto& s = store;
    // NaN and infinity are checked with isnan and isinf, as NaN never equals itself. Infinity sits
    // in the float's own slot and is still unreadable, because it is not finite.
    const std::vector<Case> cases = {
        {"text under an int", [&] { s.SetString("k", "abc"); }, [&] { service.SaveDataInt("k", 1); },
         [&] { return s.GetString("k_BACKUP", "") == "abc"; }},
        {"fraction under an int", [&] { s.SetFloat("k", 2.5f); }, [&] { service.SaveDataInt("k", 1); },
         [&] { return s.GetFloat("k_BACKUP", 0.0f) == 2.5f; }},
        {"NaN under a long", [&] { s.SetFloat("k", nan); }, [&] { service.SaveDataLong("k", 1); },
         [&] { return std::isnan(s.GetFloat("k_BACKUP", 0.0f)); }},
        {"int under a text", [&] { s.SetInt("k", 5); }, [&] { service.SaveDataString("k", "x"); },
         [&] { return s.GetInt("k_BACKUP", 0) == 5; }},
        {"infinity under a float", [&] { s.SetFloat("k", INFINITY); }, [&] { service.SaveDataFloat("k", 1); },
         [&] { return std::isinf(s.GetFloat("k_BACKUP", 0.0f)); }},
        {"text under a float", [&] { s.SetString("k", "heavy"); }, [&] { service.SaveDataFloat("k", 1); },
         [&] { return s.GetString("k_BACKUP", "") == "heavy"; }},
        {"enum as text", [&] { s.SetString("k", "Green"); }, [&] { service.SaveDataEnum("k", Colour::Red); },
         [&] { return s.GetString("k_BACKUP", "") == "Green"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the key "k", so a backup left by one row would push the next row's copy
        // to "k_BACKUP_2".
        store.DeleteAll();
        log().Clear();
        c.store();
        c.overwrite();
        EXPECT_TRUE(c.backedUp());
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "kept under \"k_BACKUP\""));
        // The first overwrite left a readable value, so the second has nothing to keep.
        c.overwrite();
        EXPECT_FALSE(store.HasKey("k_BACKUP_2")) << "kept once";
    }
    // Readable values in another slot are the number they hold: nothing to keep.
    store.DeleteAll();
    // 3.0 is whole and fits an int, and 9 fits a long, so both are replaced without a copy and one
    // key remains.
    store.SetFloat("k", 3.0f);
    service.SaveDataInt("k", 4);
    store.SetInt("k", 9);
    service.SaveDataLong("k", 10);
    EXPECT_EQ(store.Size(), 1u);

    // A NaN read many times is logged once.
    log().Clear();
    // Telling repeats apart by comparing floats would log all three reads, since NaN differs from
    // itself.
    store.SetFloat("k", nan);
    for (int i = 0; i < 3; ++i) service.LoadDataInt("k", 0);
    EXPECT_EQ(log().Lines().size(), 1u);
}

TEST_F(DataServiceTest, AHugeUnreadableValueIsLoggedAsAShortPrefixAndItsLength) {
    // The shift gives 1048576 characters, the byte count the log line must state while staying
    // under 256 characters itself.
    store.SetString("user_level", std::string(1 << 20, 'z'));
    EXPECT_EQ(service.LoadDataInt("user_level", 1), 1);
    // Stops the test on an empty log, where front() would be undefined.
    ASSERT_EQ(log().Lines().size(), 1u);
    const std::string line = log().Lines().front().text;
    EXPECT_LT(line.size(), 256u);
    EXPECT_NE(line.find("(1048576 bytes)"), std::string::npos) << line;
}

// A plain TEST without the fixture, so the null store set here is the one the service meets.
// Construction lies outside the expectation and must succeed; the first read is what throws.
TEST(DataServiceWithoutStoreTest, MissingStoreIsAStartUpError) {
    engine::KeyValueStore::SetCurrent(nullptr);
    DataService service;
    EXPECT_THROW(service.LoadDataInt("n", 0), std::logic_error);
}

}  // namespace
