/*
 * Exercises the rod shop from the player's side: tabs, rows, buying with coins, unlocking by ads,
 * equipping and reopening. A press on a row's button goes through the real rod, game and coin
 * services, and the tests then compare three things: what was stored, which foot button each row
 * now shows, and which sounds, toasts or interstitial requests were recorded. Tests that need a
 * store value, a loan or a different rod service set it up before opening the shop, because
 * opening reads that state to build the rows.
 */
#include "ui/RodShop/PopupRod.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "ui/RodShop/ElementUiTabPopupRod.h"
#include "ui/RodShop/RodShopFixture.h"
#include "ui/RodShop/UiTabPopupRod.h"

namespace {

using rodshop_test::RodShopFixture;

class PopupRodTest : public RodShopFixture {
protected:
    // Uses at(), so an index without a tab throws instead of reading past the list.
    ElementUiTabPopupRod& Tab(int i) { return *popup->uiTabPopupRod->elementUiTabPopupRods.at(i).Get(); }
    static std::string Stat(engine::LocalizeParams* params) { return Shown(params); }
    // Returns a copy, so a result kept by a test does not grow with later requests.
    std::vector<TypeAdsInter> InterRequests() { return AdsManager::Instance()->interRequests; }
};

TEST_F(PopupRodTest, AFreshGameListsTheNormalRodsInDatabaseOrderWithRodZeroEquipped) {
    Open();
    EXPECT_EQ(popup->currentTab, 0);
    EXPECT_EQ(Rows().currentTab, 0);
    const std::vector<DataRodConfig>& normal = dataRod->GetListByType(TypeRod::Normal);
    // Stops the test here on a mismatch, because the loop below looks up a row for each of these
    // ids.
    ASSERT_EQ(ListedIds(), DatabaseIds(normal));
    engine::Transform* content = Rows().parent.Get();
    for (size_t i = 0; i < normal.size(); ++i) {
        ElementUiRenderPopupRod& row = Row(normal[i].rodId);
        SCOPED_TRACE("rod " + std::to_string(normal[i].rodId));
        EXPECT_EQ(row.GetTransform()->GetParent(), content);
        // The place among the parent's children has to match the list order, not just the list
        // itself.
        EXPECT_EQ(row.GetTransform()->GetSiblingIndex(), static_cast<int>(i));
        EXPECT_EQ(row.textName->GetTerm(),
                  "FishingRods/Data/Rod/" + std::to_string(normal[i].rodId) + "/Title");
        EXPECT_EQ(row.imgIcon->sprite, engine::Sprites::Get(normal[i].Icon));
        EXPECT_FALSE(row.imgIcon->sprite->IsPlaceholder());
        EXPECT_EQ(row.imgPanel->sprite,
                  engine::Sprites::Get(dataRod->GetSpritePanelShopRod(normal[i].rodPanel)));
        EXPECT_FALSE(row.imgPanel->sprite->IsPlaceholder());
        // With nothing stored, rod 0 counts as owned and equipped, so its row shows Q; the other
        // normal rods are for sale.
        EXPECT_EQ(Buttons(row), i == 0 ? "Q" : "G");
    }
    // Each tab carries its mark twice, as an object switched on or off and as a panel sprite, and
    // both have to agree.
    EXPECT_TRUE(Tab(0).objChoose->ActiveSelf());
    EXPECT_EQ(Tab(0).imgPanelTab->sprite, Tab(0).spriteChoose);
    EXPECT_FALSE(Tab(1).objChoose->ActiveSelf());
    EXPECT_EQ(Tab(1).imgPanelTab->sprite, Tab(1).spriteUnChoose);
    // The shop's own art and terms are all there.
    for (const engine::LogLine& line : log().Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(PopupRodTest, RowsShowTheRodsNameStatsAndPriceInShortNumbers) {
    struct Case {
        int rodId;
        const char* name;
        const char* damage;
        const char* traction;
        const char* length;
        const char* critical;
        const char* price;
    };
    Open();
    // Small values are written out, while larger ones are cut to one decimal with K or M, and a
    // zero decimal is dropped: 2.1K, but 7K. Rod 0 has no price to compare because it is already
    // owned, hence the null pointer.
    for (const Case& c : std::vector<Case>{
             {0, "Bamboo Rod", "Damage: 10", "Traction: 0", "Line: 5 m", "Critical: 0.5%", nullptr},
             {1, "Willow Rod", "Damage: 14", "Traction: 100", "Line: 5 m", "Critical: 0.9%", "30"},
             {14, "Crystal Rod", "Damage: 2.1K", "Traction: 800K", "Line: 12 m", "Critical: 6.1%", "450K"},
             {19, "Legend Rod", "Damage: 7K", "Traction: 1.3M", "Line: 14 m", "Critical: 8.1%", "1.6M"},
         }) {
        SCOPED_TRACE(c.name);
        ElementUiRenderPopupRod& row = Row(c.rodId);
        EXPECT_EQ(Shown(row.textName.Get()), c.name);
        EXPECT_EQ(Stat(row.textDamage.Get()), c.damage);
        EXPECT_EQ(Stat(row.textTraction.Get()), c.traction);
        EXPECT_EQ(Stat(row.textLength.Get()), c.length);
        EXPECT_EQ(Stat(row.textCritical.Get()), c.critical);
        if (c.price) {
            EXPECT_EQ(row.textUnlockGold->text, c.price);
        }
    }

    // The rows are not reopened: texts already on screen have to follow the language, with the
    // numbers unchanged.
    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Stat(Row(19).textDamage.Get()), "Sát thương: 7K");
    EXPECT_EQ(Stat(Row(19).textLength.Get()), "Dây câu: 14 m");
}

TEST_F(PopupRodTest, TheCriticalChanceReadsAsTheShortestTextOfItsFloat) {
    // Unlike the other stats, this number is not shortened with K or M, so 1234567 keeps all its
    // digits, while 3.0 loses its decimal part.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.5f, "0.5"}, {2.1f, "2.1"}, {3.0f, "3"}, {0.0f, "0"}, {12.25f, "12.25"}, {1234567.0f, "1234567"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ElementUiRenderPopupRod::FloatText(value), text) << value;
}

TEST_F(PopupRodTest, BuyingForExactlyTheCoinsHeldLeavesZeroAndEquipsTheRod) {
    // Willow Rod, id 1, costs 30, so this is the lowest balance that can pay for it: 30 - 30
    // leaves 0.
    dataCoin->SaveCoin(30);
    std::vector<DataGetCoin> coinEvents;
    dataCoin->OnGetCoin.Add([&](const DataGetCoin& got) { coinEvents.push_back(got); });
    Open();
    Row(1).btnUnlockGold->Press();

    EXPECT_EQ(dataCoin->LoadCoin(), 0);
    ASSERT_EQ(coinEvents.size(), 1u);
    // The event carries the signed change, not the new balance, so spending shows up as a negative
    // number.
    EXPECT_EQ(coinEvents[0].coinAdd, -30);
    EXPECT_FALSE(coinEvents[0].hasEffect);
    EXPECT_EQ(store.GetInt("ROD_UNLOCK_1", 0), 1);
    EXPECT_EQ(store.GetInt(DataGame::KEY_ROD, -1), 1);
    EXPECT_EQ(sound->sfx, (std::vector<AudioKey>{AudioKey::Sfx_Buy}));
    EXPECT_TRUE(toast->shown.empty());
    // A purchase with coins also equips the rod. The mark therefore moves: row 0 goes from Q to E,
    // and row 2, which was not involved, stays for sale.
    EXPECT_EQ(Buttons(Row(1)), "Q");
    EXPECT_EQ(Buttons(Row(0)), "E");
    EXPECT_EQ(Buttons(Row(2)), "G");
}

TEST_F(PopupRodTest, WithTooFewCoinsABuyOnlyToastsInTheCurrentLanguage) {
    // One coin short of the price of 30.
    dataCoin->SaveCoin(29);
    Open();
    Row(1).btnUnlockGold->Press();
    engine::Localization::SetCurrentLanguage("Vietnamese");
    // The toast text is looked up at the moment of the press, so the same refusal reads
    // differently after the language change.
    Row(1).btnUnlockGold->Press();

    ASSERT_EQ(toast->shown.size(), 2u);
    EXPECT_EQ(toast->shown[0], std::make_pair(std::string("Not enough coins"), 2.0f));
    EXPECT_EQ(toast->shown[1], std::make_pair(std::string("Không đủ xu"), 2.0f));
    EXPECT_EQ(dataCoin->LoadCoin(), 29);
    // Checks that the keys are absent rather than zero: a refused purchase writes nothing at all,
    // not even the rod that is equipped by default.
    EXPECT_FALSE(store.HasKey("ROD_UNLOCK_1"));
    EXPECT_FALSE(store.HasKey(DataGame::KEY_ROD));
    EXPECT_TRUE(sound->sfx.empty());
    EXPECT_EQ(Buttons(Row(1)), "G");
}

TEST_F(PopupRodTest, EquippingAnOwnedRodStoresItAndMovesTheEquippedMark) {
    // Ownership is stored before the shop opens, so the row starts with E instead of a price.
    dataRod->SetHasUnlock(2);
    Open();
    EXPECT_EQ(Buttons(Row(2)), "E");
    Row(2).btnEquip->Press();
    EXPECT_EQ(store.GetInt(DataGame::KEY_ROD, -1), 2);
    EXPECT_EQ(Buttons(Row(2)), "Q");
    EXPECT_EQ(Buttons(Row(0)), "E");
    // Equipping is silent; the buy sound belongs to purchases and paid ads.
    EXPECT_TRUE(sound->sfx.empty());
    EXPECT_TRUE(toast->shown.empty());

    // The equipped button only says so.
    Row(2).btnEquiped->Press();
    ASSERT_EQ(toast->shown.size(), 1u);
    EXPECT_EQ(toast->shown[0], std::make_pair(std::string("Already equipped"), 2.0f));
    EXPECT_EQ(store.GetInt(DataGame::KEY_ROD, -1), 2);
    EXPECT_TRUE(sound->sfx.empty());
    EXPECT_TRUE(popup->isShow);
}

TEST_F(PopupRodTest, AdsCountTowardALimitedRodAndTheLastOneUnlocksItWithoutEquipping) {
    Open();
    Tab(1).btnTab->Press();
    EXPECT_EQ(popup->currentTab, 1);
    // The rows looked up below belong to the Limited list, so the test stops if the tab lists
    // something else.
    ASSERT_EQ(ListedIds(), DatabaseIds(dataRod->GetListByType(TypeRod::Limited)));
    EXPECT_EQ(Buttons(Row(3)), "R");
    EXPECT_EQ(Shown(Row(3).textUnlockReward.Get()), "Watch 0/3");
    EXPECT_EQ(Shown(Row(18).textUnlockReward.Get()), "Watch 0/16");

    // No ad is ready: the request pays nothing.
    Row(3).btnUnlockReward->Press();
    EXPECT_EQ(dataRod->GetCurrentReward(3), 0);
    EXPECT_TRUE(sound->sfx.empty());
    EXPECT_EQ(Shown(Row(3).textUnlockReward.Get()), "Watch 0/3");

    // What each closed ad pays.
    ElementUiRenderPopupRod::PayRewardedUnlock(popup, 3);
    ElementUiRenderPopupRod::PayRewardedUnlock(popup, 3);
    EXPECT_EQ(Shown(Row(3).textUnlockReward.Get()), "Watch 2/3");
    EXPECT_EQ(Buttons(Row(3)), "R");
    ElementUiRenderPopupRod::PayRewardedUnlock(popup, 3);
    EXPECT_EQ(Buttons(Row(3)), "E");
    EXPECT_EQ(store.GetInt("ROD_UNLOCK_3", 0), 1);
    // The ad count is stored as text, while the unlock mark next to it is stored as an integer.
    EXPECT_EQ(store.GetString("ROD_REWARD_3", ""), "3");
    // Unlike a purchase with coins, the unlock leaves rod 0 in use and shows E, so the player
    // still has to equip the new rod.
    EXPECT_EQ(dataGame->LoadCurrentRod(), 0);
    // Each of the three payments plays the sound, including the two that do not unlock anything
    // yet.
    EXPECT_EQ(sound->sfx, (std::vector<AudioKey>(3, AudioKey::Sfx_Buy)));
    EXPECT_TRUE(InterRequests().empty());
}

TEST_F(PopupRodTest, SwitchingTabsResetsTheScrollMarksTheTabAndReusesRows) {
    Open();
    engine::RectTransform* content = Rows().rectContent.Get();
    // Remembers the row objects themselves, so that reuse can be told apart from new rows with the
    // same content.
    std::vector<engine::Ref<ElementUiRenderPopupRod>> normalRows;
    for (const auto& [id, row] : Rows().elementUiRenderPopupRods) normalRows.push_back(row);
    content->SetAnchoredPosition({-700, 5});

    Tab(1).btnTab->Press();
    // Just the horizontal position returns to the start; the vertical 5 is kept.
    EXPECT_EQ(content->AnchoredPosition().x, 0);
    EXPECT_EQ(content->AnchoredPosition().y, 5);
    EXPECT_FALSE(Tab(0).objChoose->ActiveSelf());
    EXPECT_EQ(Tab(0).imgPanelTab->sprite, Tab(0).spriteUnChoose);
    EXPECT_TRUE(Tab(1).objChoose->ActiveSelf());
    EXPECT_EQ(Tab(1).imgPanelTab->sprite, Tab(1).spriteChoose);
    // The limited rods take the first idle rows, in order; the rest stay idle.
    const size_t limited = dataRod->GetListByType(TypeRod::Limited).size();
    // Stops on a wrong size before the loop indexes both lists. The subtraction below is unsigned,
    // so it relies on there being no more limited rods than normal ones.
    ASSERT_EQ(Rows().elementUiRenderPopupRods.size(), limited);
    for (size_t i = 0; i < limited; ++i) EXPECT_EQ(Rows().elementUiRenderPopupRods[i].second, normalRows[i]);
    EXPECT_EQ(Rows().cache.size(), normalRows.size() - limited);
    for (const auto& idle : Rows().cache) EXPECT_FALSE(idle->GetGameObject()->ActiveSelf());
    // Idle rows stay under the same parent, so the child count does not drop when the shorter list
    // is shown.
    EXPECT_EQ(Rows().parent->ChildCount(), static_cast<int>(normalRows.size()));

    // Pressing the current tab changes nothing; going back makes no new row.
    content->SetAnchoredPosition({-300, 5});
    Tab(1).btnTab->Press();
    // A repeated press must not run the tab change again, as that would send the scroll from -300
    // back to 0.
    EXPECT_EQ(content->AnchoredPosition().x, -300);
    Tab(0).btnTab->Press();
    EXPECT_EQ(ListedIds(), DatabaseIds(dataRod->GetListByType(TypeRod::Normal)));
    EXPECT_TRUE(Rows().cache.empty());
    EXPECT_EQ(Rows().parent->ChildCount(), static_cast<int>(normalRows.size()));
    // Rows that went through the cache must also be back in their places under the parent, or the
    // list would be drawn out of order.
    for (size_t i = 0; i < normalRows.size(); ++i)
        EXPECT_EQ(Rows().elementUiRenderPopupRods[i].second->GetTransform()->GetSiblingIndex(),
                  static_cast<int>(i));
}

TEST_F(PopupRodTest, BackClosesAndReopeningShowsTheTabChosenLast) {
    Open();
    Tab(1).btnTab->Press();
    popup->btnBack->Press();
    EXPECT_FALSE(popup->isShow);
    EXPECT_FALSE(manager->HasPopupShow());
    // Going back asks for one interstitial; the count at the end of the test shows that reopening
    // adds none.
    EXPECT_EQ(InterRequests(), (std::vector<TypeAdsInter>{TypeAdsInter::Trigger}));
    StepSeconds(0.5);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());

    // Meanwhile a rod is bought elsewhere: the reopened shop shows it.
    dataRod->SetHasUnlock(7);
    PopupRod* first = popup;
    Open();
    // The popup service shows the same object again, which is why the chosen tab survives.
    EXPECT_EQ(popup, first);
    EXPECT_EQ(popup->currentTab, 1);
    EXPECT_TRUE(Tab(1).objChoose->ActiveSelf());
    EXPECT_EQ(ListedIds(), DatabaseIds(dataRod->GetListByType(TypeRod::Limited)));
    EXPECT_EQ(Buttons(Row(7)), "E");
    EXPECT_EQ(InterRequests().size(), 1u);
}

TEST_F(PopupRodTest, WhileARodIsLentNoOwnedRowShowsEquippedAndEquippingWaitsForTheLoanToEnd) {
    dataRod->SetHasUnlock(1);
    // Rod 4 is lent, not owned. Its row therefore still offers it for sale, and the owned rods 0
    // and 1 both show E because neither is in use.
    dataGame->SetTryUseRod(4);
    Open();
    EXPECT_EQ(Buttons(Row(0)), "E");
    EXPECT_EQ(Buttons(Row(1)), "E");
    EXPECT_EQ(Buttons(Row(4)), "G");

    Row(1).btnEquip->Press();
    // The choice is stored at once, but LoadCurrentRod goes on answering with the lent rod 4 until
    // the loan ends, so the row keeps its E.
    EXPECT_EQ(store.GetInt(DataGame::KEY_ROD, -1), 1);
    EXPECT_EQ(dataGame->LoadCurrentRod(), 4);
    EXPECT_EQ(Buttons(Row(1)), "E");

    dataGame->CancelTryUseRod();
    // Init makes the rows read the state again after the loan has ended; the choice stored during
    // the loan then shows as Q.
    popup->Init();
    EXPECT_EQ(Buttons(Row(1)), "Q");
    EXPECT_EQ(Buttons(Row(0)), "E");
}

// The game's rod service with a hand-made Normal list, whose records win, and no Limited list.
class BrokenRods : public DataRod {
public:
    // GetRodConfig hands out pointers into this vector, so it has to be filled before the shop
    // opens and left alone afterwards.
    std::vector<DataRodConfig> normal;
    const std::vector<DataRodConfig>& GetListByType(TypeRod typeRod) override {
        // Stands for a kind without a list: the shop gets an exception, not an empty vector.
        if (typeRod != TypeRod::Normal) throw std::out_of_range("no list");
        return normal;
    }
    const DataRodConfig* GetRodConfig(int idRod) override {
        for (const DataRodConfig& record : normal)
            if (record.rodId == idRod) return &record;
        // Ids outside the hand-made list fall back to the loaded database, so this service has to
        // load it as well.
        return DataRod::GetRodConfig(idRod);
    }
};

TEST_F(PopupRodTest, AKindWithoutAListAndARodListedTwiceAreLoggedAndTheShopGoesOn) {
    auto broken = std::make_shared<BrokenRods>();
    engine::Task<bool> load = broken->LoadDatabaseIfNeeded();
    // Waits for the load for at most ten frames, so a load that hangs cannot hang the test.
    for (int i = 0; i < 10 && !load.IsDone(); ++i) StepFrames(1);
    // The records are copied from the fixture's own service, with rod 1 in the list twice.
    broken->normal = {*dataRod->GetRodConfig(0), *dataRod->GetRodConfig(1), *dataRod->GetRodConfig(1)};
    // Takes the place of the fixture's rod service and has to be registered before Open builds the
    // rows.
    ServiceLocator::Register<IDataRod>(broken);

    Open();
    EXPECT_EQ(ListedIds(), (std::vector<int>{0, 1}));
    // The second entry for rod 1 is dropped before a row is made for it, so no extra child is left
    // behind.
    EXPECT_EQ(Rows().parent->ChildCount(), 2);
    EXPECT_TRUE(log().Contains("listed twice"));

    Tab(1).btnTab->Press();
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_TRUE(log().Contains("no list for kind 1"));
    EXPECT_TRUE(popup->isShow);
    // Going back shows that the failed tab has not damaged the rows of the first one.
    Tab(0).btnTab->Press();
    EXPECT_EQ(ListedIds(), (std::vector<int>{0, 1}));
}

TEST_F(PopupRodTest, ANegativePriceSellsNothing) {
    auto broken = std::make_shared<BrokenRods>();
    engine::Task<bool> load = broken->LoadDatabaseIfNeeded();
    for (int i = 0; i < 10 && !load.IsDone(); ++i) StepFrames(1);
    DataRodConfig gift = *dataRod->GetRodConfig(1);
    // The first DataObtains entry holds the coin price. With a bare comparison, 10 coins would
    // cover -50, and paying it would raise the balance to 60.
    gift.DataObtains.front().numberObtain = -50;
    broken->normal = {*dataRod->GetRodConfig(0), gift};
    ServiceLocator::Register<IDataRod>(broken);
    dataCoin->SaveCoin(10);

    Open();
    Row(1).btnUnlockGold->Press();
    EXPECT_EQ(dataCoin->LoadCoin(), 10);
    EXPECT_FALSE(store.HasKey("ROD_UNLOCK_1"));
    EXPECT_FALSE(store.HasKey(DataGame::KEY_ROD));
    EXPECT_TRUE(sound->sfx.empty());
    EXPECT_TRUE(toast->shown.empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "negative price"));
}

TEST_F(PopupRodTest, WithoutARodServiceTheListIsEmptyAndTheErrorLogged) {
    // Removed after the fixture has registered it, so the shop opens with no rod service to ask.
    ServiceLocator::Unregister<IDataRod>();
    Open();
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_TRUE(popup->isShow);
    EXPECT_TRUE(log().Contains("No IDataRod service"));
}

}  // namespace
