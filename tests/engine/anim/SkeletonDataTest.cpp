/*
 * Checks how a skeleton description turns into SkeletonData. One test reads values back from the
 * well-formed test skeleton; the other sends broken JSON through the asset loader and expects null
 * and a logged reason. The broken cases share one address in a temporary folder, so each rewrites
 * the file behind it and empties the cache before loading.
 */
#include "engine/anim/SkeletonData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimTestSupport.h"
#include "engine/assets/Assets.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace engine::animtest {
namespace {

class SkeletonDataTest : public testing_support::WorldFixture {
protected:
    // The body runs before the members are destroyed, so the loader lets go of the temporary
    // folder while it still exists.
    ~SkeletonDataTest() override { Assets::Reset(); }
    testing_support::TempDir content;
};

TEST_F(SkeletonDataTest, ReadsBonesSlotsSkinsEventsMixesAndDurations) {
    auto data = TestSkeleton();
    EXPECT_EQ(data->name, "test");
    ASSERT_EQ(data->bones.size(), 3u);
    // Parents are indexes into `bones`, and a parent must have a lower index than its child.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_EQ(data->slots[1].attachment, "fist");
    EXPECT_NE(data->FindSkin("blue"), nullptr);
    EXPECT_EQ(data->FindSkin("green"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("wave")->duration, 1);
    EXPECT_FLOAT_EQ(data->FindAnimation("blink")->duration, 0.4f);
    EXPECT_FLOAT_EQ(data->FindAnimation("still")->duration, 0);
    EXPECT_TRUE(data->FindAnimation("hop")->HasEvent("land"));
    EXPECT_FLOAT_EQ(data->MixDuration("wave", "hop"), 0.5f);
    // A mix is set for one direction only; a pair without an entry gets 0, an immediate switch.
    EXPECT_FLOAT_EQ(data->MixDuration("hop", "wave"), 0);
}

// A broken description never loads: the error names the address and what is wrong, and the caller gets
// nothing to crash on.
TEST_F(SkeletonDataTest, ABrokenDescriptionIsLoggedWithItsReason) {
    struct Case {
        const char* name;
        const char* json;
        const char* reason;
    };
    // Each `reason` is a fragment of the expected message, matched as a substring. In the first
    // case "b" does exist, but after its child, so the complaint is about order and not about a
    // missing bone.
    const Case cases[] = {
        {"a parent after its child",
         R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "root"}]})",
         "its parent must come before it"},
        {"no bones", R"({"bones": []})", "at least one bone"},
        {"a slot on no bone", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "x"}]})",
         "slot 's': no such bone"},
        {"an undeclared event",
         R"({"bones": [{"name": "root"}], "animations": {"a": {"events": [{"time": 0, "name": "boom"}]}}})",
         "event 'boom' is not declared"},
        {"keys out of order",
         R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [
            {"time": 0.5, "value": 1}, {"time": 0.2, "value": 2}]}}}}})",
         "keys are not in time order"},
        {"an unknown curve",
         R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [
            {"time": 0, "value": 1, "curve": "bouncy"}]}}}}})",
         "unknown curve 'bouncy'"},
        {"a timeline of a missing bone",
         R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"leg": {"rotate": []}}}}})",
         "bone 'leg': no such bone"},
        {"a skin of a missing slot", R"({"bones": [{"name": "root"}], "skins": {"s": {"nope": {}}}})",
         "skin 's': no slot 'nope'"},
        {"not an object", R"([1, 2])", "not an object"},
    };
    content.Write("addresses.json", R"({"Skel": "skel.json"})");
    Assets::SetContentRoot(content.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh log, an earlier case's error naming 'Skel' could satisfy the checks
        // below.
        log().Clear();
        // The address is the same for every case, so the loader must forget it before it will read
        // the rewritten file.
        Assets::ReleaseAll();
        content.Write("skel.json", c.json);
        EXPECT_EQ(Assets::LoadAssetNow<SkeletonData>("Skel"), nullptr);
        EXPECT_TRUE(log().Contains(LogLevel::Error, "'Skel'"));
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.reason)) << c.reason;
    }
}

}  // namespace
}  // namespace engine::animtest
