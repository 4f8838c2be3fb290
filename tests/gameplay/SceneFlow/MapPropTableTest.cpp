/*
 * Checks how the prop table is read from JSON and how it reaches the look of a map. The first test
 * goes through MapLook::For with the shipped content, the second feeds FromJson a text full of
 * faults, and the third points the asset system at a small temporary content root. Together they
 * fix the rule that a fault costs only the smallest unit it sits in: a prop, a map's entry, or the
 * props of a look whose ground and bank tiles stay. Each loss must be logged with its place and
 * reason.
 */
#include "gameplay/SceneFlow/MapPropTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "gameplay/SceneFlow/MapLook.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

class MapPropTableTest : public testing_support::WorldFixture {
protected:
    // The content root is global state. Resetting it here covers a test that ends early, before
    // its own reset, so later tests do not read from a removed directory.
    ~MapPropTableTest() override { engine::Assets::Reset(); }

    // Sprites are passed without their folder, so "reeds" stands for "world/maps/reeds". Numbers
    // are compared exactly, which holds as long as the table's values are stored without further
    // arithmetic.
    static void ExpectProp(const MapProp& prop, const std::string& sprite, float x, float y, float scale,
                           int order, bool flip) {
        EXPECT_EQ(prop.sprite, "world/maps/" + sprite);
        EXPECT_EQ(prop.position.x, x);
        EXPECT_EQ(prop.position.y, y);
        EXPECT_EQ(prop.scale, scale);
        EXPECT_EQ(prop.order, order);
        EXPECT_EQ(prop.flip, flip);
    }
};

TEST_F(MapPropTableTest, TheShippedTableGivesEachMapItsProps) {
    struct Row {
        size_t index;
        const char* sprite;
        float x, y, scale;
        // The file names a layer and the prop carries a number: in the parsing test below, onWater
        // becomes -25, standing -16 and onPier -8.
        int order;
        bool flip;
    };
    struct Case {
        int mapId;
        const char* key;
        // The full number of props, so the last row's index is one less: 34 props for the pond and
        // a last index of 33. A prop added at the end of a map changes both.
        size_t count;
        std::vector<Row> rows;  // the first, a mirrored one and the last
    };
    const std::vector<Case> cases = {
        {0,
         "pond",
         34,
         {{0, "lily_pad", 2.2f, 4.4f, 1.2f, -25, false},
          {2, "lily_pad", 4.8f, 6.4f, 1.4f, -25, true},
          {33, "bush_flowers", -11.0f, 5.0f, 1.0f, -16, false}}},
        {1,
         "river",
         20,
         {{0, "water_hyacinth", 2.8f, 5.0f, 1.4f, -25, false},
          {8, "palm_tree", 11.6f, -4.6f, 1.4f, -16, true},
          {19, "bush_green", -8.0f, 9.6f, 1.0f, -16, false}}},
        {2,
         "bay",
         14,
         {{0, "karst_tall", 7.6f, 4.4f, 1.0f, -16, false},
          {3, "karst_wide", 9.0f, -9.6f, 0.9f, -16, true},
          {13, "bush_green", -2.0f, -8.2f, 1.0f, -16, false}}},
        {3,
         "reef",
         21,
         {{0, "coral_pink", 2.4f, 3.8f, 1.2f, -27, false},
          {4, "coral_fan", 6.6f, -5.8f, 1.2f, -27, true},
          {12, "starfish", -7.6f, -6.0f, 1.1f, -18, false},
          {20, "palm_tree", -8.0f, -10.4f, 1.3f, -16, true}}},
        {4,
         "ocean",
         22,
         {{0, "wave_crest", 3.0f, 5.0f, 1.3f, -25, false},
          {13, "seagull", 8.0f, 9.4f, 0.9f, -16, true},
          {21, "rock_grey", -12.0f, -9.0f, 1.2f, -16, false}}},
        {5,
         "trench",
         17,
         {{0, "jellyfish", 4.0f, 5.0f, 1.2f, -25, false},
          {7, "lantern_post", 0.4f, 0.8f, 1.0f, -8, false},
          {14, "rock_dark", 0.7f, -5.0f, 1.1f, -16, true},
          {16, "glow_crystals", -0.9f, 7.2f, 0.9f, -16, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const MapLook look = MapLook::For(c.mapId);
        EXPECT_EQ(look.key, c.key);
        // Has to be an ASSERT: the rows below index into the props, and a shorter list would be
        // read out of bounds.
        ASSERT_EQ(look.props.size(), c.count);
        for (const Row& row : c.rows) {
            SCOPED_TRACE(row.index);
            ExpectProp(look.props[row.index], row.sprite, row.x, row.y, row.scale, row.order, row.flip);
        }
    }
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, ""));
}

TEST_F(MapPropTableTest, ABrokenRowOrEntryIsLoggedAndSkippedAndTheRestIsKept) {
    // Each faulty row or entry has a single fault, so every expected message can be traced to one
    // cause. Good ones stand before and after them: props 0 and 8 of the pond, and the trench as
    // the last entry, show that reading goes on after a fault.
    const nlohmann::json file = nlohmann::json::parse(R"({"maps": [
        {"key": "pond", "props": [
            {"sprite": "reeds", "x": 1, "y": 2, "scale": 1.5, "layer": "standing", "flip": true},
            {"x": 1, "y": 2, "scale": 1, "layer": "standing"},
            {"sprite": "", "x": 1, "y": 2, "scale": 1, "layer": "standing"},
            {"sprite": "reeds", "x": "far", "y": 2, "scale": 1, "layer": "standing"},
            {"sprite": "reeds", "x": 1, "y": 2, "layer": "standing"},
            {"sprite": "reeds", "x": 1, "y": 2, "scale": 1, "layer": "sky"},
            {"sprite": "reeds", "x": 1, "y": 2, "scale": 1, "layer": "onPier", "flip": "yes"},
            7,
            {"sprite": "lily_pad", "x": -3, "y": 0.5, "scale": 2, "layer": "onWater"}
        ]},
        {"props": []},
        {"key": "bay", "props": 3},
        {"key": "pond", "props": []},
        "reef",
        {"key": "trench", "props": [{"sprite": "buoy", "x": 0, "y": 0, "scale": 1, "layer": "onPier"}]}
    ]})");
    MapPropTable table;
    FromJson(file, table);

    ASSERT_EQ(table.props.count("pond"), 1u);
    const std::vector<MapProp>& pond = table.props.at("pond");
    // Nine rows less seven faulty ones. It also shows that the second, empty pond entry does not
    // replace the first.
    ASSERT_EQ(pond.size(), 2u);
    ExpectProp(pond[0], "reeds", 1, 2, 1.5f, -16, true);
    // This row has no "flip" field and comes out unmirrored: the field is optional, but a value of
    // the wrong type, as in prop 6, rejects the row.
    ExpectProp(pond[1], "lily_pad", -3, 0.5f, 2, -25, false);
    ASSERT_EQ(table.props.count("trench"), 1u);
    ASSERT_EQ(table.props.at("trench").size(), 1u);
    ExpectProp(table.props.at("trench")[0], "buoy", 0, 0, 1, -8, false);
    // A skipped entry leaves no key behind, which keeps "no props known" distinct from a map
    // listed with an empty array.
    EXPECT_EQ(table.props.count("bay"), 0u);

    for (const char* reason :
         {"prop 1: missing field 'sprite'", "prop 2: field 'sprite' is empty", "prop 3: field 'x'",
          "prop 4: missing field 'scale'", "prop 5: unknown layer 'sky'", "prop 6: field 'flip'",
          "prop 7: expected an object"}) {
        SCOPED_TRACE(reason);
        // The number in a message is the zero-based position in the file, faulty rows included,
        // and not the position among the props that were kept.
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, std::string("map 'pond' ") + reason));
    }
    // Exactly one message per skipped row, props 1 to 7, so a row is not reported twice.
    EXPECT_EQ(log().Count("; the prop is skipped"), 7);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "map props #1: missing field 'key'"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "map props #2: field 'props' must be an array"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "map props #3: map 'pond' is listed twice"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "map props #4: expected an object"));
    EXPECT_EQ(log().Count("; the entry is skipped"), 4);
}

// A content root that holds only the prop table, as `text`: the looks need nothing else.
class PropContent {
public:
    explicit PropContent(const std::string& text) {
        // addresses.json maps the table's address to a file name. Both files are written before
        // the content root is switched to the directory.
        temp.Write("addresses.json", nlohmann::json{{MapPropTable::kAddress, "props.json"}}.dump());
        temp.Write("props.json", text);
        engine::Assets::SetContentRoot(temp.Path());
    }

private:
    // Owned here because the content root points into it: a PropContent has to stay alive for as
    // long as looks are read.
    testing_support::TempDir temp;
};

TEST_F(MapPropTableTest, ABrokenOrIncompleteFileLeavesMapsBareWithTheRestOfTheirLook) {
    struct Case {
        const char* text;
        const char* logged;
        engine::LogLevel level;
    };
    const std::vector<Case> cases = {
        {"{ not json", "is built without props", engine::LogLevel::Error},
        {R"({"props": []})", "missing field 'maps'", engine::LogLevel::Error},
        {R"({"maps": [{"key": "pond", "props": []}]})", "no props for map 'river'",
         engine::LogLevel::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log().Clear();
        PropContent content(c.text);
        // Map 1 is the river, chosen because the third file lists only the pond.
        const MapLook river = MapLook::For(1);
        EXPECT_TRUE(river.props.empty());
        EXPECT_EQ(river.key, "river");
        EXPECT_EQ(river.groundTile, "world/maps/river_ground");
        EXPECT_EQ(river.farBankTile, "world/maps/river_far_bank");
        EXPECT_TRUE(log().Contains(c.level, c.logged));
        // Runs while `content` still exists, so the asset system lets go of the directory before
        // it is removed, and the next case reads its own file.
        engine::Assets::Reset();
    }
}

}  // namespace
