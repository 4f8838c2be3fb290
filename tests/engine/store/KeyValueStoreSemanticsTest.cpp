// The preferences semantics, one table run against every store.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace engine::storetest {
namespace {

// A factory gives the typed suite a name and a way to make its store; this one needs no directory.
struct MemoryFactory {
    static constexpr const char* kName = "Memory";
    static std::unique_ptr<KeyValueStore> Make(const TempDir&) { return std::make_unique<MemoryStore>(); }
};

struct SqliteFactory {
    static constexpr const char* kName = "Sqlite";
    // The database lives in the fixture's temporary directory, so each test starts with a new
    // file.
    static std::unique_ptr<KeyValueStore> Make(const TempDir& dir) {
        return SqliteStore::Open(dir.File("prefs.db"));
    }
};

// Runs every TYPED_TEST below once per factory, each time with a new store in a new directory. The
// log is captured for the whole test, so a store that gives the right values but complains on the
// way still fails.
template <typename Factory>
class KeyValueStoreSemantics : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = Factory::Make(dir_);
        // A fatal failure here makes the framework skip the test body, so Store() never
        // dereferences a null pointer.
        ASSERT_NE(store_, nullptr);
    }
    void TearDown() override {
        // The store is closed before the log is counted, so messages written while closing are
        // caught too.
        store_.reset();
        EXPECT_EQ(log_.Count(LogLevel::Error), 0) << "the store logged an error";
        EXPECT_EQ(log_.Count(LogLevel::Warning), 0) << "the store logged a warning";
    }

    KeyValueStore& Store() { return *store_; }

    TempDir dir_;
    ScopedCapture log_;
    // Declared last and so destroyed first: the store never outlives the directory that holds its
    // file or the log capture.
    std::unique_ptr<KeyValueStore> store_;
};

// Makes the test names end in Memory or Sqlite in place of a bare index.
struct FactoryNames {
    template <typename T>
    static std::string GetName(int) {
        return T::kName;
    }
};

using Factories = ::testing::Types<MemoryFactory, SqliteFactory>;
TYPED_TEST_SUITE(KeyValueStoreSemantics, Factories, FactoryNames);

TYPED_TEST(KeyValueStoreSemantics, MissingKeyGivesTheDefault) {
    // The fixture is a template base class here, so its members are found only through this->.
    KeyValueStore& s = this->Store();
    EXPECT_FALSE(s.HasKey("missing"));
    // Without a default argument, a missing key reads as zero or an empty text.
    EXPECT_EQ(s.GetInt("missing"), 0);
    EXPECT_EQ(s.GetInt("missing", 7), 7);
    EXPECT_EQ(s.GetFloat("missing"), 0.0f);
    EXPECT_EQ(s.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("missing"), "");
    EXPECT_EQ(s.GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(s.HasKey("missing")) << "a get must not create the key";
}

TYPED_TEST(KeyValueStoreSemantics, SetThenGetEachType) {
    KeyValueStore& s = this->Store();
    s.SetInt("coins", 1250);
    s.SetFloat("volume", 0.75f);
    s.SetString("name", "Angler");
    EXPECT_TRUE(s.HasKey("coins"));
    EXPECT_TRUE(s.HasKey("volume"));
    EXPECT_TRUE(s.HasKey("name"));
    EXPECT_EQ(s.GetInt("coins", -1), 1250);
    EXPECT_EQ(s.GetFloat("volume", -1.0f), 0.75f);
    EXPECT_EQ(s.GetString("name", "?"), "Angler");
}

TYPED_TEST(KeyValueStoreSemantics, IntRange) {
    KeyValueStore& s = this->Store();
    // Besides the limits, -(1 << 24) - 1 is -16777217, which a float cannot hold: a store that
    // passed ints through a float would give back -16777216.
    const std::vector<int32_t> values = {0,
                                         1,
                                         -1,
                                         std::numeric_limits<int32_t>::max(),
                                         std::numeric_limits<int32_t>::min(),
                                         1 << 24,
                                         -(1 << 24) - 1};
    for (size_t i = 0; i < values.size(); ++i) s.SetInt("i" + std::to_string(i), values[i]);
    // Read back only after all are written, so a set that disturbed another key shows up.
    for (size_t i = 0; i < values.size(); ++i) EXPECT_TRUE(Holds(s, "i" + std::to_string(i), values[i]));
}

TYPED_TEST(KeyValueStoreSemantics, TypeMismatchGivesTheDefault) {
    KeyValueStore& s = this->Store();
    s.SetInt("int", 5);
    s.SetFloat("float", 3.0f);  // integral, still a float
    s.SetString("text", "42");  // numeric text, still a text
    // The defaults differ from what a conversion would give, 1.5 against 5.0 here, so a silent
    // conversion cannot pass.
    EXPECT_EQ(s.GetFloat("int", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("int", "d"), "d");
    EXPECT_EQ(s.GetInt("float", -9), -9);
    EXPECT_EQ(s.GetString("float", "d"), "d");
    EXPECT_EQ(s.GetInt("text", -9), -9);
    EXPECT_EQ(s.GetFloat("text", 1.5f), 1.5f);
    EXPECT_TRUE(s.HasKey("int"));
    EXPECT_TRUE(s.HasKey("float"));
    EXPECT_TRUE(s.HasKey("text"));
    // Reading with the wrong type must leave the value and its type as they were.
    EXPECT_TRUE(Holds(s, "int", 5));
    EXPECT_TRUE(Holds(s, "float", 3.0f));
    EXPECT_TRUE(Holds(s, "text", std::string("42")));
}

TYPED_TEST(KeyValueStoreSemantics, OverwriteSameType) {
    KeyValueStore& s = this->Store();
    s.SetInt("level", 1);
    s.SetInt("level", 2);
    s.SetFloat("speed", 1.0f);
    s.SetFloat("speed", 2.5f);
    s.SetString("skin", "red");
    s.SetString("skin", "blue");
    EXPECT_TRUE(Holds(s, "level", 2));
    EXPECT_TRUE(Holds(s, "speed", 2.5f));
    EXPECT_TRUE(Holds(s, "skin", std::string("blue")));
}

TYPED_TEST(KeyValueStoreSemantics, OverwriteChangesTheType) {
    KeyValueStore& s = this->Store();
    s.SetInt("slot", 10);
    s.SetString("slot", "ten");
    // A key holds one value of one type: once the text is set, the int 10 is gone and its getter
    // falls back to the default.
    EXPECT_EQ(s.GetInt("slot", -1), -1);
    EXPECT_TRUE(Holds(s, "slot", std::string("ten")));
    s.SetFloat("slot", 10.0f);
    EXPECT_EQ(s.GetString("slot", "none"), "none");
    EXPECT_TRUE(Holds(s, "slot", 10.0f));
    s.SetInt("slot", 11);
    EXPECT_EQ(s.GetFloat("slot", -1.0f), -1.0f);
    EXPECT_TRUE(Holds(s, "slot", 11));
}

TYPED_TEST(KeyValueStoreSemantics, DeleteKeyRemovesOnlyThatKey) {
    KeyValueStore& s = this->Store();
    s.SetInt("a", 1);
    s.SetFloat("b", 2.0f);
    s.SetString("c", "3");
    s.DeleteKey("b");
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetFloat("b", -1.0f), -1.0f);
    EXPECT_TRUE(Holds(s, "a", 1));
    EXPECT_TRUE(Holds(s, "c", std::string("3")));
    // Deleting an absent key does nothing and must not log either, since TearDown counts warnings
    // and errors.
    s.DeleteKey("b");      // already gone
    s.DeleteKey("never");  // never there
    EXPECT_TRUE(s.HasKey("a"));
    // A deleted key can be used again, even with another type than it had.
    s.SetString("b", "back");
    EXPECT_TRUE(Holds(s, "b", std::string("back")));
}

TYPED_TEST(KeyValueStoreSemantics, CopyKeyCopiesTheValueWithItsType) {
    KeyValueStore& s = this->Store();
    s.SetInt("i", -7);
    s.SetFloat("f", 0.1f);
    s.SetString("t", "text");
    s.SetString("taken", "old");
    EXPECT_TRUE(s.CopyKey("i", "i2"));
    EXPECT_TRUE(s.CopyKey("f", "f2"));
    // The target already holds a text here, while i2 and f2 are new keys.
    EXPECT_TRUE(s.CopyKey("t", "taken"));
    EXPECT_TRUE(Holds(s, "i2", -7));
    EXPECT_TRUE(Holds(s, "f2", 0.1f));
    EXPECT_TRUE(Holds(s, "taken", std::string("text"))) << "the copy replaces what the key held";
    EXPECT_TRUE(Holds(s, "i", -7)) << "the source stays";
    // A failed copy returns false and must not create the target key.
    EXPECT_FALSE(s.CopyKey("missing", "m2"));
    EXPECT_FALSE(s.HasKey("m2"));
    s.SetInt("i", 8);
    EXPECT_TRUE(Holds(s, "i2", -7)) << "a copy, not an alias";
}

TYPED_TEST(KeyValueStoreSemantics, DeleteAllClearsEverything) {
    KeyValueStore& s = this->Store();
    for (int i = 0; i < 20; ++i) s.SetInt("k" + std::to_string(i), i);
    s.SetString("t", "x");
    s.DeleteAll();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(s.HasKey("k" + std::to_string(i)));
    EXPECT_FALSE(s.HasKey("t"));
    s.DeleteAll();  // on an empty store
    // Setting one key again after the wipe must not bring its old neighbours back, which k4
    // checks.
    s.SetInt("k3", 33);
    EXPECT_TRUE(Holds(s, "k3", 33));
    EXPECT_FALSE(s.HasKey("k4"));
}

TYPED_TEST(KeyValueStoreSemantics, KeysAreExactBytes) {
    KeyValueStore& s = this->Store();
    // Case and a trailing space tell keys apart, and the empty string is a key like any other.
    s.SetInt("Coins", 1);
    s.SetInt("coins", 2);
    s.SetInt("coins ", 3);
    s.SetInt("", 4);
    EXPECT_TRUE(Holds(s, "Coins", 1));
    EXPECT_TRUE(Holds(s, "coins", 2));
    EXPECT_TRUE(Holds(s, "coins ", 3));
    EXPECT_TRUE(Holds(s, "", 4));
    EXPECT_FALSE(s.HasKey("COINS"));
}

TYPED_TEST(KeyValueStoreSemantics, StringsWithQuotesAndUnicode) {
    KeyValueStore& s = this->Store();
    // Each value must come back byte for byte. The texts hold quotes, SQL and placeholder marks
    // that would do harm if pasted into a statement, and combining marks that must not be
    // normalised. The nul case passes its length, 6 + 1 + 5 = 12, because building from a plain
    // literal would stop at the zero byte and keep just "before".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"quote", "it's \"quoted\""},
        {"injection", "'); DROP TABLE kv; --"},
        {"vietnamese", "C\xC3\xA1 v\xC3\xA0ng \xE2\x80\x94 ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t"},
        {"combining", "a\xCC\x81 e\xCC\x82\xCC\x81"},
        {"emoji", "\xF0\x9F\x90\x9F\xF0\x9F\x8E\xA3"},
        {"newlines", "line1\nline2\r\n\ttab"},
        {"nul", std::string("before\0after", 12)},
        {"empty", ""},
        {"percent", "%s %d {0} ?1 :name"},
        {"long", std::string(100000, 'x') + "end"},
        {"ke'y \"with\" \xE2\x9C\x93", "value for an odd key"},
    };
    // All are written before any is read, so the odd keys must also stay apart from one another.
    for (const auto& [key, value] : cases) s.SetString(key, value);
    for (const auto& [key, value] : cases) EXPECT_TRUE(Holds(s, key, value));
    EXPECT_EQ(s.GetString("empty", "default"), "") << "an empty text is a value, not a missing key";
}

TYPED_TEST(KeyValueStoreSemantics, FloatRoundTripIsExact) {
    KeyValueStore& s = this->Store();
    // The values sit where a detour through text or rounding would show. The float just above 1 is
    // about 1.00000012, so a store that kept six digits would return 1. The smallest denormal, the
    // infinities and NaN must survive as well.
    const std::vector<float> values = {0.1f,
                                       -0.0f,
                                       0.0f,
                                       1.0f / 3.0f,
                                       3.14159274f,
                                       16777216.0f,
                                       std::nextafter(1.0f, 2.0f),
                                       std::numeric_limits<float>::denorm_min(),
                                       FLT_MIN,
                                       FLT_MAX,
                                       -FLT_MAX,
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    for (size_t i = 0; i < values.size(); ++i) s.SetFloat("f" + std::to_string(i), values[i]);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_TRUE(Holds(s, "f" + std::to_string(i), values[i]));
    // f1 holds -0.0f, which compares equal to 0.0f, so the sign has to be checked on its own. The
    // default is positive, so a missing key fails too.
    EXPECT_TRUE(std::signbit(s.GetFloat("f1", 1.0f)));
}

TYPED_TEST(KeyValueStoreSemantics, SaveKeepsEverything) {
    KeyValueStore& s = this->Store();
    // Saving with nothing to write, or twice in a row, must be harmless, and sets after a save
    // must still work.
    s.Save();  // nothing written yet
    s.SetInt("a", 1);
    s.SetString("b", "two");
    s.Save();
    s.Save();
    EXPECT_TRUE(Holds(s, "a", 1));
    EXPECT_TRUE(Holds(s, "b", std::string("two")));
    s.SetFloat("c", 3.5f);
    EXPECT_TRUE(Holds(s, "c", 3.5f));
}

TEST(MemoryStore, CountsSaves) {
    MemoryStore store;
    EXPECT_EQ(store.FlushCount(), 0);
    store.SetInt("a", 1);
    // A set alone does not count as a flush; each Save() does, even the second one with nothing
    // new to write.
    EXPECT_EQ(store.FlushCount(), 0);
    store.Save();
    store.Save();
    EXPECT_EQ(store.FlushCount(), 2);
    EXPECT_EQ(store.Size(), 1u);
}

TEST(KeyValueStoreCurrent, SetAndClear) {
    // The current store is shared by the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    KeyValueStore* previous = KeyValueStore::Current();
    {
        MemoryStore a, b;
        KeyValueStore::SetCurrent(&a);
        EXPECT_EQ(KeyValueStore::Current(), &a);
        KeyValueStore::Current()->SetInt("x", 1);
        // Reading from a directly shows that Current() hands out the store itself.
        EXPECT_EQ(a.GetInt("x"), 1);
        KeyValueStore::SetCurrent(&b);
        EXPECT_EQ(KeyValueStore::Current(), &b);
        // Null is allowed and means no store is current.
        KeyValueStore::SetCurrent(nullptr);
        EXPECT_EQ(KeyValueStore::Current(), nullptr);
    }
    KeyValueStore::SetCurrent(previous);
}

TEST(KeyValueStoreCurrent, AStoreThatDiesWhileCurrentClearsIt) {
    KeyValueStore* previous = KeyValueStore::Current();
    // Lives outside the inner blocks, so it is still alive when it is made current and compared
    // below.
    MemoryStore survivor;
    {
        MemoryStore doomed;
        // Left current on purpose: the end of the block destroys it, and Current() must then be
        // null and not a dangling pointer.
        KeyValueStore::SetCurrent(&doomed);
    }
    EXPECT_EQ(KeyValueStore::Current(), nullptr);
    KeyValueStore::SetCurrent(&survivor);
    {
        MemoryStore other;  // not current: its death changes nothing
    }
    EXPECT_EQ(KeyValueStore::Current(), &survivor);
    // Put back before survivor is destroyed at the end of the test, so its death does not clear
    // the restored store.
    KeyValueStore::SetCurrent(previous);
}

}  // namespace
}  // namespace engine::storetest
