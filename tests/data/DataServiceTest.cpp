#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "DataTestSupport.h"
#include "data/Services/DataService.h"

namespace {

enum class Colour : int { Red = 0, Green = 1 };

class DataServiceTest : public data_test::DataFixture {
protected:
    DataService service;
};

TEST_F(DataServiceTest, AbsentKeysGiveTheCallersDefault) {
    EXPECT_EQ(service.LoadDataInt("n", 7), 7);
    EXPECT_EQ(service.LoadDataString("s", "x"), "x");
    EXPECT_EQ(service.LoadDataLong("l", -5), -5);
    EXPECT_EQ(service.LoadDataLong("l", std::numeric_limits<int64_t>::min()),
              std::numeric_limits<int64_t>::min());
    EXPECT_EQ(service.LoadDataEnum("e", Colour::Green), Colour::Green);
    EXPECT_FALSE(service.ContainsKey("l"));
    // Reading never writes.
    EXPECT_EQ(store.Size(), 0u);
}

TEST_F(DataServiceTest, ValuesRoundTripInTheirStoredForms) {
    service.SaveDataLong("l", 9'000'000'000'000'000'000LL);
    EXPECT_EQ(store.GetString("l"), "9000000000000000000");
    EXPECT_EQ(service.LoadDataLong("l", 0), 9'000'000'000'000'000'000LL);
    service.SaveDataEnum("e", Colour::Green);
    EXPECT_EQ(store.GetInt("e"), 1);
    // Any stored integer converts, also one that names no member.
    store.SetInt("e", 3);
    EXPECT_EQ(static_cast<int>(service.LoadDataEnum("e", Colour::Red)), 3);
    EXPECT_EQ(store.FlushCount(), 0);
}

TEST_F(DataServiceTest, UnreadableLongIsLoggedOnceAndGivesTheDefault) {
    const char* bad[] = {"12abc", "", " ", "1.5", "99999999999999999999", "+-3", "0x10"};
    for (const char* text : bad) {
        store.SetString("l", text);
        EXPECT_EQ(service.LoadDataLong("l", 42), 42) << '"' << text << '"';
    }
    store.SetString("l", "12abc");
    service.LoadDataLong("l", 42);
    EXPECT_EQ(log().Count("\"12abc\""), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Unreadable value under \"l\""));

    const std::pair<const char*, int64_t> good[] = {
        {" 17 ", 17}, {"+8", 8}, {"-9223372036854775808", INT64_MIN}};
    for (const auto& [text, value] : good) {
        store.SetString("l", text);
        EXPECT_EQ(service.LoadDataLong("l", 0), value) << text;
    }
}

TEST_F(DataServiceTest, OverwritingAnUnreadableLongKeepsABackup) {
    store.SetString("KEY_COIN", "12,500");
    service.SaveDataLong("KEY_COIN", 3);
    EXPECT_EQ(store.GetString("KEY_COIN"), "3");
    EXPECT_EQ(store.GetString("KEY_COIN_BACKUP"), "12,500");
    // A second, different unreadable text gets its own backup; the same text is not copied twice.
    store.SetString("KEY_COIN", "oops");
    service.SaveDataLong("KEY_COIN", 4);
    store.SetString("KEY_COIN", "oops");
    service.SaveDataLong("KEY_COIN", 5);
    EXPECT_EQ(store.GetString("KEY_COIN_BACKUP_2"), "oops");
    EXPECT_FALSE(store.HasKey("KEY_COIN_BACKUP_3"));
    // Readable values are simply replaced.
    service.SaveDataLong("KEY_COIN", 6);
    EXPECT_EQ(store.Size(), 3u);
}

TEST(DataServiceWithoutStoreTest, MissingStoreIsAStartUpError) {
    engine::KeyValueStore::SetCurrent(nullptr);
    DataService service;
    EXPECT_THROW(service.LoadDataInt("n", 0), std::logic_error);
}

}  // namespace
