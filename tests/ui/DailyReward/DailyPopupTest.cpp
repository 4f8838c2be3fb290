/*
 * Opens the daily reward popup on a chosen day and checks what its cells show and what a claim
 * pays. A test stores the last claim, opens the popup and presses a button; the payment then shows
 * in the coin and rod services and the new day in the store. Past midnight the manager's
 * one-second check raises the update event, which refreshes the popup. The last test goes through
 * PopupManager instead of creating the popup directly.
 */
#include "ui/DailyReward/DailyPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DailyFixture.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "ui/DailyReward/DailyElement.h"

namespace {

constexpr float kDt = 1.0f / 64.0f;

// The popup built from its template over the shipped table: coins 500, 1000, rod 3 (else 3000 coins),
// 2500, 4000, 6000, rod 7 (else 10000 coins).
class DailyPopupTest : public daily_test::DailyFixture {
protected:
    // Templates are global, so one registered by a test would otherwise outlive it.
    ~DailyPopupTest() override { engine::Templates::Clear(); }

    void Open() {
        // Created once and reused, so a test may build the popup itself and exchange its reward
        // table before the first Show.
        if (!popup) {
            popup = DailyPopup::CreateTemplate()->Instantiate<DailyPopup>();
            popup->Init(nullptr, nullptr);
        }
        popup->Show(true);
        StepFrames(1);
    }

    // Days count from 1, the cells from 0.
    DailyElement& Cell(int day) { return *popup->elements[day - 1].Get(); }
    static std::string Title(DailyElement& cell) { return cell.dayTxt->text; }
    static bool Selected(DailyElement& cell) { return cell.selectObject->ActiveSelf(); }
    static bool Claimed(DailyElement& cell) { return cell.lockObject->ActiveSelf(); }
    bool ClaimButtonsShown() {
        const bool claim = popup->claimButton->GetGameObject()->ActiveSelf();
        // The plain and the ad button must be shown or hidden together, whatever the caller
        // expects.
        EXPECT_EQ(claim, popup->adClaimButton->GetGameObject()->ActiveSelf());
        return claim;
    }
    // Selected and claimed days, as "S" / "C" / "-" per day.
    std::string Marks() {
        std::string marks;
        // A day both selected and claimed gives '?', which matches no expected string and so fails
        // the comparison.
        for (int day = 1; day <= 7; ++day)
            marks +=
                Selected(Cell(day)) ? (Claimed(Cell(day)) ? '?' : 'S') : (Claimed(Cell(day)) ? 'C' : '-');
        return marks;
    }
    int64_t Coins() { return dataCoin->LoadCoin(); }
    // Hands out the loaded table by shared pointer. Tests that change rewards work on a copy.
    static std::shared_ptr<DailyRewardData> ShippedTable() {
        return engine::Assets::LoadAssetNow<DailyRewardData>(DailyRewardData::kAddress);
    }

    DailyPopup* popup = nullptr;
};

TEST_F(DailyPopupTest, AFreshInstallShowsTheSevenDaysWithDayOneSelectedAndClaimable) {
    Open();
    // Coin days show a shortened amount, 2500 as 2.5K, and rod days a count of one.
    const std::vector<std::string> amounts = {"500", "1K", "x1", "2.5K", "4K", "6K", "x1"};
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        DailyElement& cell = Cell(day);
        EXPECT_EQ(cell.day, day);
        EXPECT_EQ(Title(cell), "Day " + std::to_string(day));
        EXPECT_EQ(cell.amountTxt->text, amounts[day - 1]);
        ASSERT_NE(cell.avatar->sprite, nullptr);
        EXPECT_FALSE(cell.avatar->sprite->IsPlaceholder());
    }
    EXPECT_EQ(Cell(1).avatar->sprite, engine::Sprites::Get("ui/coin"));
    EXPECT_EQ(Cell(3).avatar->sprite, engine::Sprites::Get(dataRod->GetRodConfig(3)->Icon));
    EXPECT_EQ(Cell(7).avatar->sprite, engine::Sprites::Get(dataRod->GetRodConfig(7)->Icon));
    EXPECT_EQ(Marks(), "S------");
    EXPECT_TRUE(ClaimButtonsShown());
    EXPECT_EQ(popup->bonusTxt->text, "x2");
    EXPECT_EQ(popup->finalReward, DailyRewardResolved::Coin(500));
    // front() is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    // The refresh trace is logged as an error too, which is why Errors() leaves it out.
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Check Element ->>>>>>>>>>>>>>>>>>>>>>"));

    // The open popup changes its texts without being shown again.
    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Title(Cell(3)), "Ngày 3");
    EXPECT_EQ(popup->claimButton->GetComponentInChildren<engine::Text>()->text, "Nhận");
}

TEST_F(DailyPopupTest, ClaimingPaysTheDayMarksItAndHidesTheButtonsUntilTheNextUtcDay) {
    Open();
    popup->claimButton->Press();
    EXPECT_EQ(sound->sfx, std::vector<AudioKey>{AudioKey::Sfx_Sell});
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(StoredDay(), 1);
    // The selection moves on to day 2 straight away, although that day cannot be claimed before
    // midnight; only the hidden buttons say so.
    EXPECT_EQ(Marks(), "CS-----");
    EXPECT_FALSE(ClaimButtonsShown());
    EXPECT_TRUE(popup->isShow);  // stays open

    // A stale claim pays nothing.
    popup->OnClaim();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(StoredDay(), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Claim refused"));

    clock.Set(Utc(2026, 12, 30, 0, 0));
    // One second is enough for the manager's check to notice the new day and refresh the popup.
    StepSeconds(1, kDt);
    EXPECT_TRUE(ClaimButtonsShown());
    popup->claimButton->Press();
    // 500 from day 1 plus 1000 from day 2.
    EXPECT_EQ(Coins(), 1500);
    EXPECT_EQ(StoredDay(), 2);
    EXPECT_EQ(Marks(), "CCS----");
}

TEST_F(DailyPopupTest, AfterDayThreeTheButtonsHideAndReturnWithinASecondOfUtcMidnightEvenWhenHidden) {
    StoreClaim(2, Utc(2026, 12, 28));
    Open();
    popup->claimButton->Press();
    EXPECT_EQ(Marks(), "CCCS---");
    EXPECT_FALSE(ClaimButtonsShown());
    popup->closeButton->Press();
    // Closing takes time; the object is inactive only after the animation has ended.
    StepSeconds(0.5, kDt);
    ASSERT_FALSE(popup->GetGameObject()->ActiveSelf());

    clock.Set(Utc(2026, 12, 30, 0, 0));
    // The manager runs the check, so the update event still reaches the popup while its object is
    // inactive.
    StepSeconds(1, kDt);
    EXPECT_TRUE(ClaimButtonsShown());
    EXPECT_EQ(popup->finalReward, DailyRewardResolved::Coin(2500));
}

TEST_F(DailyPopupTest, ARodDayGivesTheRodUnequippedWhileNotOwnedAndItsCoinFallbackOnceOwned) {
    StoreClaim(2, Utc(2026, 12, 28));
    const int equipped = dataGame->LoadCurrentRod();
    Open();
    // On a rod day the ad adds the fallback's 3000 coins instead of doubling anything.
    EXPECT_EQ(popup->bonusTxt->text, "+3K");
    EXPECT_EQ(popup->finalReward, DailyRewardResolved::Rod(3));
    popup->claimButton->Press();
    EXPECT_TRUE(dataRod->GetHasUnlock(3));
    EXPECT_EQ(dataGame->LoadCurrentRod(), equipped);
    EXPECT_EQ(Coins(), 0);

    // Owned: the cell and the claim show and pay the coins instead.
    StoreClaim(2, Utc(2026, 12, 28));
    popup->Show(false);
    StepSeconds(0.5, kDt);
    // Opening again makes the cells work out day 3 afresh.
    Open();
    EXPECT_EQ(Cell(3).avatar->sprite, engine::Sprites::Get("ui/coin"));
    EXPECT_EQ(Cell(3).amountTxt->text, "3K");
    popup->claimButton->Press();
    EXPECT_EQ(Coins(), 3000);
}

// The ad claim's payment, called as the rewarded ad's completion calls it.
TEST_F(DailyPopupTest, TheAdRewardDoublesCoinsAndAddsTheBonusCoinsToARod) {
    // The expected coins are 500 x 2 = 1000 on day 1, the 3000 bonus next to a rod that is new,
    // and 3000 x 2 = 6000 when the fallback replaces an owned rod.
    struct Case {
        const char* name;
        int lastDay;
        bool ownsRod3;
        int64_t coins;
        bool rod3;
    };
    for (const Case& c :
         {Case{"coin day", 0, false, 1000, false}, Case{"rod not owned", 2, false, 3000, true},
          Case{"rod owned: coin fallback", 2, true, 6000, true}}) {
        SCOPED_TRACE(c.name);
        // Coins and claim are kept in the store, so emptying it starts each case from zero.
        store.DeleteAll();
        if (c.lastDay > 0) StoreClaim(c.lastDay, Utc(2026, 12, 28));
        if (c.ownsRod3) dataRod->SetHasUnlock(3);
        Open();
        popup->GiveAdsReward();
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(dataRod->GetHasUnlock(3), c.rod3);
        popup->Show(false);
        StepSeconds(0.5, kDt);
    }
}

TEST_F(DailyPopupTest, AnOwnedRodWithARodFallbackPaysTheFallbackRodAndNothingElse) {
    auto table = std::make_shared<DailyRewardData>(*ShippedTable());
    DailyRewardItem& day3 = table->rewards[2];
    // Guards the index, since the edit below is meant for day 3 wherever the shipped table puts
    // it.
    ASSERT_EQ(day3.day, DailyRewardDay::Day3);
    day3.fallbackType = DailyRewardType::Rod;
    day3.fallbackRodId = 9;
    day3.fallbackAmount = 0;
    dataRod->SetHasUnlock(3);
    for (bool ad : {false, true}) {
        SCOPED_TRACE(ad ? "ad" : "plain");
        store.DeleteAll();
        // The store was just emptied, so the rod is marked as owned again.
        dataRod->SetHasUnlock(3);
        StoreClaim(2, Utc(2026, 12, 28));
        // Built here rather than by Open, because the changed table must be in place before the
        // first Show.
        if (!popup) {
            popup = DailyPopup::CreateTemplate()->Instantiate<DailyPopup>();
            popup->Init(nullptr, nullptr);
        }
        popup->data = table;
        Open();
        EXPECT_EQ(Cell(3).avatar->sprite, engine::Sprites::Get(dataRod->GetRodConfig(9)->Icon));
        if (ad)
            popup->GiveAdsReward();
        else
            popup->claimButton->Press();
        EXPECT_TRUE(dataRod->GetHasUnlock(9));
        // Holds for the ad claim as well: a rod fallback brings no bonus coins.
        EXPECT_EQ(Coins(), 0);
        popup->Show(false);
        StepSeconds(0.5, kDt);
    }
}

TEST_F(DailyPopupTest, AnAdClaimWithNoAdReadyPlaysTheSoundAndPaysAndStoresNothing) {
    Open();
    popup->adClaimButton->Press();
    EXPECT_EQ(sound->sfx, std::vector<AudioKey>{AudioKey::Sfx_Sell});
    // Two seconds leave time for a late completion that would wrongly pay.
    StepSeconds(2, kDt);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(StoredDay(), -1);
    EXPECT_TRUE(ClaimButtonsShown());
}

TEST_F(DailyPopupTest, CloseAsksForATriggerInterstitialAndHides) {
    Open();
    // Counts from the present size, so requests made earlier do not matter.
    const size_t before = AdsManager::Instance()->interRequests.size();
    popup->closeButton->Press();
    ASSERT_EQ(AdsManager::Instance()->interRequests.size(), before + 1);
    EXPECT_EQ(AdsManager::Instance()->interRequests.back(), TypeAdsInter::Trigger);
    // The flag falls at once, while the object stays active until the hide animation is over.
    EXPECT_FALSE(popup->isShow);
    StepSeconds(0.5, kDt);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
}

TEST_F(DailyPopupTest, ATableWithoutTheCurrentDayIsLoggedAndOffersNoClaim) {
    auto table = std::make_shared<DailyRewardData>(*ShippedTable());
    // Day 1 is stored as claimed, so the entry removed is the one the popup needs now.
    table->rewards.erase(table->rewards.begin() + 1);  // day 2
    StoreClaim(1, Utc(2026, 12, 28));
    popup = DailyPopup::CreateTemplate()->Instantiate<DailyPopup>();
    popup->Init(nullptr, nullptr);
    popup->data = table;
    Open();
    EXPECT_FALSE(Errors().empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "no item for day 2"));
    EXPECT_FALSE(ClaimButtonsShown());
    popup->OnClaim();
    EXPECT_EQ(StoredDay(), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Title(Cell(3)), "Day 3");  // the other days still show
}

TEST_F(DailyPopupTest, WithoutTheCoinServiceAClaimIsRefusedAndNothingIsStored) {
    // Takes away the coin service and puts back only the rods, so the claim meets a missing
    // service on a coin day.
    ServiceLocator::ClearAll();
    ServiceLocator::Register<IDataRod>(dataRod);
    Open();
    popup->claimButton->Press();
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "the coin or rod service is missing"));
    EXPECT_EQ(StoredDay(), -1);
    // Nothing was stored, so the day stays open and can be claimed once the service is there.
    EXPECT_TRUE(ClaimButtonsShown());
}

TEST_F(DailyPopupTest, ItsDailyListenerIsRemovedWhenThePopupIsDestroyed) {
    Open();
    // The fixture listens to the same event, so the count is expected to drop by one rather than
    // to zero.
    const size_t listeners = EventBus::ListenerCount<GameEvent::OnUpdateDaily>();
    engine::Destroy(popup->GetGameObject());
    StepFrames(1);
    EXPECT_EQ(EventBus::ListenerCount<GameEvent::OnUpdateDaily>(), listeners - 1);
}

// Registered as the loading scene registers it, and opened by the popup service by its kind.
TEST_F(DailyPopupTest, ThePopupServiceOpensItByItsKindAndItsCloseEndsTheEntry) {
    std::shared_ptr<DataPopup> table = engine::Assets::LoadAssetNow<DataPopup>(DataPopup::kAddress);
    ASSERT_NE(table, nullptr);
    const std::string* address = table->TryGetAddress(TypePopup::PopupDailyReward);
    ASSERT_NE(address, nullptr);
    // The manager asks for a kind, the table turns it into an address, and the template has to be
    // registered under exactly that address.
    engine::Templates::Register(*address, DailyPopup::CreateTemplate());
    RegisterPlainPopupTemplates(*table);

    engine::GameObject* object = engine::GameObject::Create("PopupManager");
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", object->GetTransform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::Transform* root =
        engine::GameObject::Create("PopupRoot", canvasObject->GetTransform())->GetTransform();
    PopupManager* manager = nullptr;
    {
        // Waking waits for the end of this block, so the manager sees its table, root and canvas.
        // Without the scope it would wake inside AddComponent, before they are set.
        engine::World::ConstructionScope scope(world());
        manager = object->AddComponent<PopupManager>();
        manager->dataPopup = table;
        manager->popupRoot = root;
        manager->canvas = canvas;
    }
    // Gives the manager frames to start up before the first request.
    StepFrames(8, kDt);

    engine::Task<engine::Ref<DailyPopup>> open = manager->ShowAsync<DailyPopup>(TypePopup::PopupDailyReward);
    StepFrames(2, kDt);
    // Must hold before Result is read.
    ASSERT_TRUE(open.IsDone());
    // Kept in the fixture's member, since Marks and Cell read from it.
    popup = open.Result().Get();
    ASSERT_NE(popup, nullptr);
    StepSeconds(0.5, kDt);
    EXPECT_TRUE(popup->isShow);
    EXPECT_TRUE(manager->HasPopupShow());
    EXPECT_EQ(Marks(), "S------");
    EXPECT_EQ(Title(Cell(7)), "Day 7");

    popup->closeButton->Press();
    // Checked without a frame in between: the entry ends with the press, not with the animation.
    EXPECT_FALSE(manager->HasPopupShow());
}

}  // namespace
