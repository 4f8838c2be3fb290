/*
 * Runs one table of conditions against the remove-ads check of both the lobby and the main game,
 * so the two cannot drift apart unnoticed. Each test first starts its scene with no catches and
 * lets the check at the start pass without an offer. RunTable then sets the shared state for each
 * case, calls the given check directly and compares the popups shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SceneFlowFixture.h"
#include "gameplay/SceneFlow/LevelManager.h"
#include "gameplay/SceneFlow/LobbyManager.h"
#include "gameplay/SceneFlow/MapManager.h"

namespace sceneflow_test {
namespace {

using ::testing::ElementsAre;

// The defaults describe a situation in which the offer may open, so a refusing case changes just
// the one condition it is about. `opens` defaults to false, and a case that expects the popup has
// to say so.
struct OfferCase {
    const char* name;
    int catches = 2;
    bool shownToday = false;
    bool popupOpen = false;
    bool fishing = false;
    bool adsRemoved = false;
    bool uncovered = true;
    bool opens = false;
};

// Designated initialisers must follow the order in which the members are declared, so reordering
// OfferCase means reordering the rows.
const OfferCase kCases[] = {
    {.name = "every condition holds", .opens = true},
    {.name = "more than two catches", .catches = 5, .opens = true},
    {.name = "fewer than two catches", .catches = 1},
    {.name = "no catch", .catches = 0},
    {.name = "already shown today", .shownToday = true},
    {.name = "a popup is open", .popupOpen = true},
    {.name = "fishing is under way", .fishing = true},
    {.name = "the ads are removed", .adsRemoved = true},
    {.name = "the screen is still covered", .uncovered = false},
};

class RemoveAdsOfferTest : public SceneFlowFixture {
protected:
    // Runs every case through `check` after the scene has started (with no catches, so its own check
    // at start opened nothing).
    void RunTable(const std::function<void()>& check) {
        ASSERT_TRUE(popups.shown.empty());
        for (const OfferCase& c : kCases) {
            SCOPED_TRACE(c.name);
            // All conditions are written on each pass, including those at their default, because
            // the objects are shared and a value from the previous case would otherwise carry
            // over.
            monet.catches = c.catches;
            if (c.shownToday)
                dataGame.AddShowPopupRemoveAds();
            else
                dataGame.ResetCountShowPopupRemoveAds();
            popups.popupOpen = c.popupOpen;
            dataGame.SetIsFishing(c.fishing);
            // Static, so it outlives the fixture. The last row has adsRemoved false, which leaves
            // the flag cleared after the table.
            DataGame::IsRemoveAds = c.adsRemoved;
            // 0 is a moment already past, so the screen counts as uncovered; -1 marks it as still
            // covered.
            transition.uncoveredAt = c.uncovered ? 0 : -1;

            popups.shown.clear();
            check();
            if (c.opens)
                EXPECT_THAT(popups.shown, ElementsAre(TypePopup::PopupRemoveAd));
            else
                EXPECT_TRUE(popups.shown.empty());
        }
    }
};

TEST_F(RemoveAdsOfferTest, LobbyRule) {
    RegisterAll();
    auto* lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
    StepSeconds(0.5, kDt);
    // The check is called directly, without stepping frames, so a popup can only come from this
    // call.
    RunTable([lobby] { lobby->CheckShowPopupRemoveAds(); });
}

TEST_F(RemoveAdsOfferTest, MainGameRule) {
    RegisterAll();
    // No mapId is set here and no current map is chosen, so the test relies on the two defaults
    // matching. The assertion on the map manager below stops it if they do not.
    DataMapConfig record;
    record.TemplateMap = "Map/Plain";
    maps.maps.push_back(record);
    engine::Templates::Register(
        "Map/Plain", std::make_shared<engine::Template>(
                         "Map", [](engine::GameObject& root) { root.AddComponent<MapManager>(); }));
    auto* level = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    StepSeconds(1, kDt);
    ASSERT_NE(level->GetMapManager(), nullptr);
    RunTable([level] { level->CheckShowPopupRemoveAds(); });
}

}  // namespace
}  // namespace sceneflow_test
