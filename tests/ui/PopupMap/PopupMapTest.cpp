/*
 * Opens the map popup over the game's map database and checks its cells, their locks, and what a
 * press on a card or on the back button sets off. The player's level goes in through the user
 * service; a chosen map comes out through the game service and the OnSelectedMap event. Music and
 * that event share one journal, so a single comparison covers both what happened and in which
 * order. Toasts, stored keys and interstitial requests are read separately, which lets a test show
 * that a press had no other effect. The last two tests replace or remove the map service before
 * the first opening.
 */
#include "ui/PopupMap/PopupMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Services/DataGame.h"
#include "data/Services/DataMap.h"
#include "data/Services/DataUser.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Toast/IToastService.h"
#include "monetisation/Ads/AdsManager.h"
#include "support/FakeDataMap.h"
#include "support/LookCamera.h"
#include "support/ScreenFixture.h"
#include "ui/PopupMap/ElementMap.h"

namespace {

// A power of two, so the step is exact in binary and frame times add up without rounding: half a
// second is exactly 32 frames.
constexpr float kDt = 1.0f / 64.0f;

// The screen fixture with the real map, user and game services and the game's own map database.
class PopupMapTest : public testing_support::ScreenFixture {
protected:
    PopupMapTest() {
        ServiceLocator::Register<IDataMap>(dataMap);
        ServiceLocator::Register<IDataUser>(dataUser);
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<IToastService>(toast);
        ServiceLocator::Register<ISoundService>(sound);
        // The database is loaded and awaited here, so a test can open the popup at once and find
        // the maps ready.
        engine::Task<bool> load = dataMap->LoadDatabaseIfNeeded();
        AwaitLoads({&load});

        // Notes the state at the moment the event is heard, not after the press has finished,
        // which is how a test can tell whether the map was stored and the popup hidden beforehand.
        // It reads `popup`, so the event may only be raised once Open() has run.
        EventBus::AddListener<GameEvent::OnSelectedMap>([this](const GameEvent::OnSelectedMap&) {
            journal.push_back("selected current=" + std::to_string(dataGame->GetCurrentMap()) +
                              " shown=" + (popup->isShow ? "1" : "0"));
        });
    }

    // Opens the popup as the popup service does, and lets the cells start.
    void Open(int level, engine::Transform* parent = nullptr) {
        // The level is set before the popup is shown, so that the opening itself decides the locks
        // from it.
        dataUser->SetCurrentLevel(level);
        // Only the first call creates the popup. Later calls show the same one again, and their
        // `parent` argument has no effect.
        if (!popup) {
            popup = PopupMap::CreateTemplate()->Instantiate<PopupMap>(parent);
            popup->Init(nullptr, nullptr);
        }
        popup->Show(true);
        StepFrames(1);
    }

    // The id must belong to a listed map. ASSERT_NE works only in functions returning void, so
    // EXPECT_NE is used to name a missing id.
    ElementMap& Cell(int mapId) {
        ElementMap* cell = popup->CellOf(mapId);
        EXPECT_NE(cell, nullptr) << "map " << mapId;
        return *cell;
    }
    std::vector<TypeAdsInter> InterRequests() { return AdsManager::Instance()->interRequests; }

    std::shared_ptr<DataMap> dataMap = std::make_shared<DataMap>();
    std::shared_ptr<DataUser> dataUser = std::make_shared<DataUser>();
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    // Must stay declared above `sound`, whose initializer takes it: members are constructed in the
    // order of declaration.
    std::vector<std::string> journal;
    // Journals the music with the bus's events; it stands in for the fixture's own.
    std::shared_ptr<testing_support::FakeSound> sound = std::make_shared<testing_support::FakeSound>(journal);
    // Null until the first Open(), which Cell() and the event listener rely on having run.
    PopupMap* popup = nullptr;
};

TEST_F(PopupMapTest, ListsEveryMapInDatabaseOrderWithItsTermsPictureAndLock) {
    Open(5);
    const std::vector<DataMapConfig>& maps = dataMap->GetTotalMap();
    // An assertion rather than an expectation, because the loop below indexes both lists with the
    // same `i`.
    ASSERT_EQ(popup->_map.size(), maps.size());
    ASSERT_EQ(maps.size(), 6u);
    engine::Transform* content = popup->parent.Get();
    for (size_t i = 0; i < maps.size(); ++i) {
        const int id = maps[i].mapId;
        ElementMap& cell = Cell(id);
        SCOPED_TRACE("map " + std::to_string(id));
        EXPECT_EQ(popup->_map[i].first, id);
        // The order on screen is the sibling order, so it is checked apart from the order of the
        // popup's own list.
        EXPECT_EQ(cell.GetTransform()->GetSiblingIndex(), static_cast<int>(i));
        EXPECT_EQ(cell.GetTransform()->GetParent(), content);
        EXPECT_EQ(cell.levelToUnlock, maps[i].LevelToUnlock);
        EXPECT_EQ(cell.textName->GetTerm(), "Map/Data/" + std::to_string(id) + "/Name");
        EXPECT_EQ(cell.IconMap->sprite, engine::Sprites::Get(maps[i].icon));
        EXPECT_FALSE(cell.IconMap->sprite->IsPlaceholder());
    }
    EXPECT_EQ(Shown(Cell(2).textName.Get()), "Ha Long Bay");
    EXPECT_EQ(Shown(Cell(2).textDescription.Get()), "Limestone islands and heavy sea fish.");
    EXPECT_EQ(Shown(Cell(2).textLevelToUnlock->GetComponent<engine::Localize>()), "Level 10");
    // The popup's own art, terms and icons are all there.
    for (const engine::LogLine& line : log().Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(PopupMapTest, LevelFiveUnlocksForGoodEveryMapUpToLevelFive) {
    Open(5);
    // Level 5 opens maps 0 and 1, while map 2 needs level 10. The lock object must always show the
    // opposite of the flag.
    for (const auto& [id, unlocked] : std::vector<std::pair<int, bool>>{
             {0, true}, {1, true}, {2, false}, {3, false}, {4, false}, {5, false}}) {
        SCOPED_TRACE("map " + std::to_string(id));
        EXPECT_EQ(Cell(id).hasUnlock, unlocked);
        EXPECT_EQ(Cell(id).objLockMap->ActiveSelf(), !unlocked);
    }
    // The unlock of map 1 is written to the store; map 2, still locked, must not leave a key at
    // all.
    EXPECT_EQ(store.GetInt("KEY_MAP1", 0), 1);
    EXPECT_FALSE(store.HasKey("KEY_MAP2"));

    // Stored for good: a later opening at a lower level keeps it, and reuses the same cells.
    std::vector<engine::Ref<ElementMap>> first;
    // Keeps references to the present cells, to compare their identity after the second opening.
    for (const auto& [id, cell] : popup->_map) first.push_back(cell);
    popup->Show(false);
    StepSeconds(0.5);
    // Level 1 alone would not open map 1, so the stored unlock is what keeps it open.
    Open(1);
    EXPECT_TRUE(Cell(1).hasUnlock);
    EXPECT_FALSE(Cell(1).objLockMap->ActiveSelf());
    EXPECT_FALSE(Cell(2).hasUnlock);
    ASSERT_EQ(popup->_map.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(popup->_map[i].second, first[i]);
    // Nothing is left over in the cache, and the child count shows that no second set of cells was
    // made.
    EXPECT_TRUE(popup->_cache.empty());
    EXPECT_EQ(popup->parent->ChildCount(), static_cast<int>(first.size()));
}

TEST_F(PopupMapTest, ChoosingAnUnlockedMapStoresItBeforeTheLobbyHearsAndStartsTheDriveOffMusic) {
    Open(5);
    Cell(1).btnMap->Press();
    // The second entry carries the order that matters: when the event is heard, the current map is
    // already 1 and the popup no longer counts as shown. The music request comes before it.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"PlayMusic Bgm_XeVutDi once", "selected current=1 shown=0"}));
    EXPECT_EQ(dataGame->GetCurrentMap(), 1);
    // Unlike the back button, choosing a map asks for no interstitial.
    EXPECT_TRUE(InterRequests().empty());
    EXPECT_TRUE(toast->shown.empty());
    // The popup stops counting as shown at once, but its object stays active for the closing
    // animation, so time has to pass before this check.
    StepSeconds(0.5);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
}

TEST_F(PopupMapTest, ALockedMapOnlyToastsTheLevelThatUnlocksIt) {
    Open(5);
    for (const auto& [id, level] : std::vector<std::pair<int, int>>{{2, 10}, {5, 40}}) {
        // Emptied for each card, so the count of one belongs to this press alone.
        toast->shown.clear();
        Cell(id).btnMap->Press();
        ASSERT_EQ(toast->shown.size(), 1u);
        EXPECT_EQ(toast->shown[0].first, "Reach level " + std::to_string(level) + " to unlock this map");
        EXPECT_EQ(toast->shown[0].second, 2.0f);
    }
    // Switched while the popup is open: the next toast must use the new language. Map 3 unlocks at
    // level 18.
    engine::Localization::SetCurrentLanguage("Vietnamese");
    Cell(3).btnMap->Press();
    EXPECT_EQ(toast->shown.back().first, "Đạt cấp 18 để mở khóa bản đồ này");

    // An empty journal rules out both the music and the selection event, and the missing key shows
    // that no current map was stored.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(store.HasKey(DataGame::KEY_CURRENT_MAP));
    EXPECT_TRUE(popup->isShow);
}

TEST_F(PopupMapTest, ALockedMapsToastStandsNextToItsCard) {
    Open(1);
    StepFrames(1);
    Cell(2).btnMap->Press();
    ASSERT_EQ(toast->nextTo.size(), 1u);
    // The card's rectangle is taken in screen space. Only its vertical position and height are
    // compared, so where the toast stands sideways is left open.
    const engine::Rect card =
        engine::RectTransformUtility::ScreenRect(engine::RectTransform::Of(Cell(2).GetGameObject()));
    EXPECT_FLOAT_EQ(toast->nextTo[0].y, card.y);
    EXPECT_FLOAT_EQ(toast->nextTo[0].height, card.height);
}

// Real pointer taps through the event system: a card answers a tap while the popup is open, and no card
// answers one while the popup plays its closing animation.
TEST_F(PopupMapTest, TapsWhileThePopupClosesReachNoCard) {
    engine::EventSystem events;
    // The hook id is kept for the end of the test: `events` is a local object, while the world
    // belongs to the fixture and outlives it.
    const int hook = events.Install(world());
    // The popup is placed on a real canvas here, since the taps have to find the cards through
    // their position on the screen.
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Canvas");
    Open(1, canvas->GetTransform());
    StepSeconds(0.5, kDt);
    // The centre is worked out anew for each tap, as the closing animation may move the card.
    // Press and release fall in separate frames, so the event system sees each of them.
    auto tap = [this](int mapId) {
        const engine::Vector2 at =
            engine::RectTransformUtility::ScreenRect(engine::RectTransform::Of(Cell(mapId).GetGameObject()))
                .center();
        engine::Input::InjectPointerDown(at.x, at.y);
        StepFrames(1);
        engine::Input::InjectPointerUp(at.x, at.y);
        StepFrames(1);
    };

    tap(1);
    EXPECT_EQ(toast->shown.size(), 1u) << "an open popup's locked card answers a tap";

    popup->btnBack->Press();
    // If the object were already inactive, the taps below would prove nothing, so the test stops
    // here in that case.
    ASSERT_TRUE(popup->GetGameObject()->ActiveSelf()) << "the closing animation plays";
    // A card that answered would leave a trace either way: a toast if it is locked, a journal line
    // and a stored map if it is open.
    tap(1);
    tap(0);
    EXPECT_EQ(toast->shown.size(), 1u);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_FALSE(store.HasKey(DataGame::KEY_CURRENT_MAP));

    // Opened again, the cards answer at once.
    StepSeconds(0.5, kDt);
    // Reuses the popup from above, which is still on the canvas although no parent is passed. The
    // tap follows without any extra wait.
    Open(1);
    tap(1);
    EXPECT_EQ(toast->shown.size(), 2u);
    world().RemoveHook(hook);
}

TEST_F(PopupMapTest, LockedAndOpenCardsLookWholeInBothLanguages) {
    testing_support::LookCamera camera(world());
    // At level 5 two cards are open and four locked, so one picture shows both kinds.
    Open(5, camera.PopupRoot());
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        // The popup stays open between the two rounds, so the second also checks that texts
        // already shown fit after a change of language.
        engine::Localization::SetCurrentLanguage(language);
        StepSeconds(0.5, kDt);
        camera.Shoot(std::string("map-") + (std::string(language) == "English" ? "en" : "vi"));
        testing_support::LookCamera::ExpectTextsFit(popup->GetGameObject());
    }
}

TEST_F(PopupMapTest, BackClosesAndAsksForATriggerInterstitial) {
    Open(1);
    popup->btnBack->Press();
    EXPECT_FALSE(popup->isShow);
    // Comparing the whole list checks the kind of request and also that there was just one.
    EXPECT_EQ(InterRequests(), (std::vector<TypeAdsInter>{TypeAdsInter::Trigger}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(PopupMapTest, AMapListedTwiceIsShownOnceAndLogged) {
    auto broken = std::make_shared<testing_support::FakeDataMap>();
    // Gives maps 0 and 1 with unlock levels 1 and 2, then map 1 once more with the same data.
    for (int id : {0, 1, 1}) {
        DataMapConfig map;
        map.mapId = id;
        map.LevelToUnlock = 1 + id;
        map.icon = "Icons/Maps/Map_" + std::to_string(id);
        broken->maps.push_back(map);
    }
    // Takes the place of the real map service, and has to do so before Open() builds the list.
    ServiceLocator::Register<IDataMap>(broken);
    Open(1);
    ASSERT_EQ(popup->_map.size(), 2u);
    // Counts the objects as well as the list entries, so a cell created for the duplicate and then
    // left behind would show up.
    EXPECT_EQ(popup->parent->ChildCount(), 2);
    EXPECT_TRUE(log().Contains("listed twice"));
}

TEST_F(PopupMapTest, WithoutAMapServiceTheListIsEmptyAndTheErrorLogged) {
    // Only the map service goes; user, game, toast and sound stay registered, so the logged error
    // comes down to this one.
    ServiceLocator::Unregister<IDataMap>();
    Open(5);
    EXPECT_TRUE(popup->_map.empty());
    // A missing list must not keep the popup from opening.
    EXPECT_TRUE(popup->isShow);
    EXPECT_TRUE(log().Contains("No IDataMap service"));
}

}  // namespace
