/*
 * Drives a mission giver through its request, its shortfall or claim, and the button it offers
 * while the player stands near. The tests build a giver from a mission record or an asset address,
 * fill the inventory, call OnInteract or the trigger methods, and read the outcome from the
 * bubble, the stored coins, the fish count, the sounds and the recorded events. Fish must be
 * caught before the interaction that is to claim them. The event lists live in the fixture and
 * keep growing, so a test clears coinUpdates just before the step it wants to watch.
 */
#include "gameplay/Mission/NPCMission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/l10n/Localization.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "gameplay/Fishing/INpcMissionFish.h"
#include "gameplay/Mission/MissionFixture.h"
#include "gameplay/Mission/MissionManager.h"

namespace {

using mission_test::kCommonCarp;
using mission_test::kDt;
using mission_test::kSnakehead;

class NPCMissionTest : public mission_test::MissionFixture {};

// The reward is fixed when the giver starts and shown in the request, in the short number format.
TEST_F(NPCMissionTest, TheRequestShowsTheRewardAndTheFish) {
    struct Case {
        int count;
        int64_t unitPrice;
        bool custom;
        int64_t rewardCoin;
        int64_t reward;
        const char* text;
    };
    // Without a custom reward the giver pays count x unit price x 5: 3 x 40 x 5 = 600, and 10 x
    // 200 x 5 = 10000, shown as 10K. A custom reward replaces that sum, so the third case pays
    // 1500 and not 2 x 60 x 5 = 600. A custom 0 stays 0 and does not fall back to the sum. A count
    // of 1 picks the wording with "one".
    const std::vector<Case> cases = {
        {3, 40, false, 0, 600, "Please bring me\n3 Common Carp\nfor 600 coins!"},
        {10, 200, false, 0, 10000, "Please bring me\n10 Common Carp\nfor 10K coins!"},
        {2, 60, true, 1500, 1500, "Please bring me\n2 Common Carp\nfor 1.5K coins!"},
        {4, 60, true, 0, 0, "Please bring me\n4 Common Carp\nfor 0 coins!"},
        {1, 60, false, 0, 300, "Please bring me\none Common Carp\nfor 300 coins!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NPCMission* giver = Giver(Mission("M", kCommonCarp, c.count, c.unitPrice, c.custom, c.rewardCoin));
        EXPECT_EQ(giver->reward, c.reward);
        EXPECT_EQ(Bubble(giver), c.text);
        EXPECT_EQ(giver->fishNameTerm, "FishData/Data/Fish/CommonCarp/Name");
        EXPECT_EQ(giver->FishID(), kCommonCarp);
        engine::Destroy(giver->GetGameObject());
    }
    StepFrames(1, kDt);
}

TEST_F(NPCMissionTest, AClaimWithEnoughFishTakesThemPaysWithTheFlyEffectAndThanks) {
    AddCoinFly();
    dataCoin->SaveCoin(1000);
    Catch(kCommonCarp, 5);
    // The Ref reads as empty once its object is destroyed, which lets the check below tell that
    // this very fish left the ground.
    engine::Ref<mission_test::GroundFish> lying(DropOnGround(kCommonCarp));
    DropOnGround(kSnakehead);
    NPCMission* giver = Giver(Mission("Mission_Test", kCommonCarp, 3, 40));
    // Dropped here so that the list holds just what the claim raises, not what the setup may have
    // raised.
    coinUpdates.clear();
    const std::string shown = currency->text->text;

    giver->OnInteract();
    EXPECT_EQ(dataGame->GetFishCount(kCommonCarp), 2);
    // 1000 held plus 3 x 40 x 5 = 600. The balance is right before any frame has run, so the
    // flying coins are display only.
    EXPECT_EQ(dataCoin->LoadCoin(), 1600);  // stored at once
    EXPECT_EQ(Bubble(giver), "Thank you!\nHere are your\n600 coins!");
    EXPECT_EQ(SellSounds(), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Mission [Mission_Test] CLAIMED +600 gold"));
    StepFrames(1, kDt);
    EXPECT_FALSE(lying.Get());  // one fish of that kind leaves the ground, the other kind stays
    EXPECT_EQ(OnGround(kSnakehead), 1);

    // The pay-out is AddCoin's: its event fires once, at the claim, with the effect. The counter waits for
    // the first of the 30 coins to land, then counts up from the old balance.
    ASSERT_EQ(coinUpdates.size(), 1u);
    // The event carries the balance before the payment and the amount added, which is what the
    // counter needs to count from one to the other.
    EXPECT_EQ(coinUpdates[0].current, 1000);
    EXPECT_EQ(coinUpdates[0].coinAdd, 600);
    EXPECT_TRUE(coinUpdates[0].hasEffect);
    StepSeconds(1.2, kDt);
    EXPECT_EQ(currency->text->text, shown) << "no count before a coin has landed";
    StepSeconds(1, kDt);
    EXPECT_EQ(currency->text->text, "1.6K");
    EXPECT_EQ(coinUpdates.size(), 1u);
    EXPECT_FALSE(HasErrors());
}

// A reward below 0 (a custom reward written so) pays through AddCoin's floor: the balance stops at 0.
TEST_F(NPCMissionTest, ANegativeRewardStopsTheBalanceAtZero) {
    AddCoinFly();
    dataCoin->SaveCoin(100);
    Catch(kCommonCarp, 3);
    // The last two arguments make this a custom reward of -500, so the unit price of -1 plays no
    // part. 100 - 500 would be -400, which the floor raises to 0.
    NPCMission* giver = Giver(Mission("M", kCommonCarp, 3, -1, true, -500));
    coinUpdates.clear();
    giver->OnInteract();
    EXPECT_EQ(dataCoin->LoadCoin(), 0);
    ASSERT_EQ(coinUpdates.size(), 1u);
    EXPECT_EQ(coinUpdates[0].current, 100);
    // The event reports the full amount asked for, not the 100 coins that really went. A listener
    // that adds current and coinAdd must apply the floor itself.
    EXPECT_EQ(coinUpdates[0].coinAdd, -500);
    StepSeconds(2.2, kDt);
    EXPECT_EQ(currency->text->text, "0");
}

// Claims at the edges: exactly the count held (none left), and a custom reward of 0 that still takes the
// fish. Nothing lies on the ground, and the claim goes on as usual.
TEST_F(NPCMissionTest, EdgeClaimsTakeTheFishAndThank) {
    struct Case {
        int held;
        bool custom;
        int64_t coins;
        int left;
        const char* text;
    };
    // The first case has no custom reward, and its unit price of -1 gives the same 300 coins as a
    // mission built without a price: 3 x 20 x 5. The second holds 4 fish, gives up 3 and earns
    // nothing, yet is thanked like the first.
    const std::vector<Case> cases = {
        {3, false, 300, 0, "Thank you!\nHere are your\n300 coins!"},
        {4, true, 0, 1, "Thank you!\nHere are your\n0 coins!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dataGame->ClearFishInventory();
        dataCoin->SaveCoin(0);
        // SellSounds counts over the whole recorded list, so it is emptied to make the expected 1
        // hold for each case.
        sound->sfx.clear();
        Catch(kCommonCarp, c.held);
        NPCMission* giver = Giver(Mission("M", kCommonCarp, 3, -1, c.custom, 0));
        giver->OnInteract();
        EXPECT_EQ(dataGame->GetFishCount(kCommonCarp), c.left);
        EXPECT_EQ(dataCoin->LoadCoin(), c.coins);
        EXPECT_EQ(Bubble(giver), c.text);
        EXPECT_EQ(SellSounds(), 1);
        engine::Destroy(giver->GetGameObject());
        StepFrames(1, kDt);
    }
    EXPECT_FALSE(HasErrors());
}

TEST_F(NPCMissionTest, TooFewFishShowTheShortfallAndChangeNothing) {
    struct Case {
        int required;
        int held;
        const char* text;
    };
    // When several fish are asked for, the text names both numbers, even when 0 are held. When one
    // is asked for, a separate wording without numbers is used.
    const std::vector<Case> cases = {
        {3, 2, "I need 3\nCommon Carp.\nYou only have 2!"},
        {5, 0, "I need 5\nCommon Carp.\nYou only have 0!"},
        {1, 0, "You don't have\nthat fish yet!"},
    };
    AddCoinFly();
    dataCoin->SaveCoin(50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dataGame->ClearFishInventory();
        if (c.held > 0) Catch(kCommonCarp, c.held);
        NPCMission* giver = Giver(Mission("M", kCommonCarp, c.required));
        coinUpdates.clear();
        giver->OnInteract();
        EXPECT_EQ(Bubble(giver), c.text);
        EXPECT_EQ(dataGame->GetFishCount(kCommonCarp), c.held);
        engine::Destroy(giver->GetGameObject());
        // A full second passes after each refusal, so a payment that came late would still show in
        // the balance and the sounds checked after the loop.
        StepSeconds(1, kDt);
    }
    EXPECT_EQ(dataCoin->LoadCoin(), 50);
    EXPECT_TRUE(coinUpdates.empty());
    EXPECT_EQ(SellSounds(), 0);
    EXPECT_FALSE(log().Contains("CLAIMED"));
}

TEST_F(NPCMissionTest, AMissionCanBeClaimedAgainAndAgain) {
    // Seven fish cover two claims of 3 and leave 1: 7, 4, 1. Each claim pays 3 x 20 x 5 = 300, so
    // 600 in all, and the third interaction falls short.
    Catch(kCommonCarp, 7);
    NPCMission* giver = Giver(Mission("Mission_Again", kCommonCarp, 3));
    giver->OnInteract();
    giver->OnInteract();
    EXPECT_EQ(dataCoin->LoadCoin(), 600);
    EXPECT_EQ(dataGame->GetFishCount(kCommonCarp), 1);
    EXPECT_EQ(SellSounds(), 2);
    EXPECT_FALSE(MissionManager().IsClaimed(*giver->data));  // a claim never sets the flag

    giver->OnInteract();
    EXPECT_EQ(Bubble(giver), "I need 3\nCommon Carp.\nYou only have 1!");
    EXPECT_EQ(dataCoin->LoadCoin(), 600);
}

TEST_F(NPCMissionTest, ARefusedClaimPaysNothingAndLeavesTheBubble) {
    // No fish asked: the count is met, but the inventory gives up no fish.
    NPCMission* giver = Giver(Mission("M", kCommonCarp, 0));
    const std::string before = Bubble(giver);
    giver->OnInteract();
    // The bubble shows neither thanks nor a shortfall. The giver must learn whether the inventory
    // gave up the fish before it pays, plays the sound or changes the text.
    EXPECT_EQ(Bubble(giver), before);
    EXPECT_EQ(dataCoin->LoadCoin(), 0);
    EXPECT_EQ(SellSounds(), 0);
}

TEST_F(NPCMissionTest, WithoutACoinFlyManagerTheCoinsArePaidAllTheSame) {
    Catch(kCommonCarp, 3);
    NPCMission* giver = Giver(Mission("M", kCommonCarp, 3));
    // No coin fly manager was added, so this run shows that the payment and its single event don't
    // depend on one.
    coinUpdates.clear();
    giver->OnInteract();
    StepSeconds(2, kDt);
    EXPECT_EQ(dataCoin->LoadCoin(), 300);
    ASSERT_EQ(coinUpdates.size(), 1u);
    EXPECT_EQ(coinUpdates[0].coinAdd, 300);
    EXPECT_FALSE(HasErrors());
}

TEST_F(NPCMissionTest, ThePlayerEnteringOffersTheButtonAndLeavingRestoresTheRequest) {
    Catch(kCommonCarp, 1);
    NPCMission* giver = Giver(Mission("M", kCommonCarp, 3));
    const std::string request = Bubble(giver);

    engine::GameObject* stranger = engine::GameObject::Create("Stone");
    giver->OnTriggerEnter2D(stranger);
    // The cast gives the null pointer the type of a game object, so that it takes the same path as
    // the stranger. Neither may bring up the button.
    giver->OnTriggerEnter2D(static_cast<engine::GameObject*>(nullptr));
    EXPECT_TRUE(buttonEvents.empty());

    giver->OnTriggerEnter2D(Player());
    ASSERT_EQ(buttonEvents.size(), 1u);
    EXPECT_TRUE(buttonEvents[0].IsShow);
    // The event hands the button the giver's own action. Calling it stands for a press and leads
    // to the same shortfall text as a direct OnInteract.
    ASSERT_FALSE(buttonEvents[0].OnInteract.IsEmpty());
    buttonEvents[0].OnInteract();  // the HUD's button
    EXPECT_EQ(Bubble(giver), "I need 3\nCommon Carp.\nYou only have 1!");

    // The bubble is back to the request by the time the button hears of the exit.
    std::string seenOnExit;
    // Reads the bubble at the very moment the event is raised. A check after OnTriggerExit2D could
    // not tell whether the giver restored the request before or after telling the button.
    EventBus::AddListener<GameEvent::OnShowInteractedButton>(
        [&](const GameEvent::OnShowInteractedButton&) { seenOnExit = Bubble(giver); });
    giver->OnTriggerExit2D(stranger);
    EXPECT_EQ(buttonEvents.size(), 1u);
    giver->OnTriggerExit2D(Player());
    ASSERT_EQ(buttonEvents.size(), 2u);
    EXPECT_FALSE(buttonEvents[1].IsShow);
    // The exit event carries no action, so a button that takes over what it is sent lets go of the
    // giver's.
    EXPECT_TRUE(buttonEvents[1].OnInteract.IsEmpty());
    EXPECT_EQ(seenOnExit, request);
    EXPECT_EQ(Bubble(giver), request);

    // A button left holding the action of a giver that is gone does nothing.
    engine::Destroy(giver->GetGameObject());
    StepFrames(1, kDt);
    buttonEvents[0].OnInteract();
    EXPECT_EQ(dataGame->GetFishCount(kCommonCarp), 1);
}

TEST_F(NPCMissionTest, TheBubbleSpeaksTheCurrentLanguage) {
    Catch(kCommonCarp, 2);
    NPCMission* giver = Giver(Mission("M", kCommonCarp, 3, 40));
    // The language changes after the giver has written its request, and the bubble follows without
    // a new call. This works because the giver stores a term and parameters, not finished text;
    // the fish name is translated along with the sentence.
    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Bubble(giver), "Hãy mang cho tôi\n3 Cá chép\nđể nhận 600 xu!");
    giver->OnInteract();
    EXPECT_EQ(Bubble(giver), "Tôi cần 3\nCá chép.\nBạn mới có 2 con!");
    // The third carp completes the count, so the same call that fell short now claims.
    Catch(kCommonCarp, 1);
    giver->OnInteract();
    EXPECT_EQ(Bubble(giver), "Cảm ơn bạn!\nĐây là 600 xu\ncủa bạn!");
    engine::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(Bubble(giver), "Thank you!\nHere are your\n600 coins!");
}

TEST_F(NPCMissionTest, TheDialogSettersWriteTheTermAndThreeParameters) {
    NPCMission* giver = Giver(Mission("M", kCommonCarp, 3));
    engine::LocalizeParams* params = giver->paramLocalize.Get();
    ASSERT_NE(params, nullptr);
    ASSERT_NE(giver->localize.Get(), nullptr);
    // Joins the three parameters with bars so that one comparison shows all of them. A parameter
    // that is not in use reads as empty: one value "5" gives "5||".
    auto values = [&] {
        return params->GetParameterValue("0") + "|" + params->GetParameterValue("1") + "|" +
               params->GetParameterValue("2");
    };
    giver->ShowDialog(NPCMission::completeMissionTerm, "5");
    EXPECT_EQ(giver->localize->GetTerm(), NPCMission::completeMissionTerm);
    EXPECT_EQ(values(), "5||");
    giver->ShowDialogWithFishNameMiddle(NPCMission::unfinishMissionTerm, "3", "T");
    EXPECT_EQ(values(), "3|T|");
    giver->ShowDialogWithFishNameLast(NPCMission::missionTerm, "1K", "4", "T");
    EXPECT_EQ(values(), "1K|4|T");
    // This form has two values and follows one with three. The third must be emptied, or the "T"
    // of the call before would still be there.
    giver->ShowDialogWithFishNameLast(NPCMission::missionSingleTerm, "1K", "T");
    EXPECT_EQ(values(), "1K|T|");
    giver->ShowDialog(NPCMission::unfinishSingleMissionTerm);
    EXPECT_EQ(values(), "||");
    // Each term the giver can name must exist in the localization tables, or a bubble would have
    // no text to look up.
    for (const char* term : {NPCMission::missionTerm, NPCMission::missionSingleTerm,
                             NPCMission::claimedMissionTerm, NPCMission::unfinishMissionTerm,
                             NPCMission::unfinishSingleMissionTerm, NPCMission::completeMissionTerm})
        EXPECT_TRUE(engine::Localization::HasTerm(term)) << term;
}

// The fishing controller finds the mission fish through the seam it reads.
TEST_F(NPCMissionTest, TheFishSelectionReadsTheMissionFish) {
    NPCMission* giver = Giver(mission_test::kCarpAddress);
    engine::Component* asComponent = giver;
    // The giver is held as a plain component and asked for the interface at run time, so the test
    // fails if NPCMission stops implementing it.
    auto* wanted = dynamic_cast<INpcMissionFish*>(asComponent);
    ASSERT_NE(wanted, nullptr);
    EXPECT_EQ(wanted->GetFishID(), kCommonCarp);
    EXPECT_EQ(giver->data->missionId, "Mission_CommonCarp");
    EXPECT_EQ(giver->reward, 3 * 20 * 5);
}

TEST_F(NPCMissionTest, TheDeveloperHookAddsTheMissionFish) {
    NPCMission* giver = Giver(Mission("M", kSnakehead, 2));
    // Adds two snakeheads worth 28 each, 56 in total. The claim then pays five times that, 2 x 28
    // x 5 = 280, as the mission was built without a unit price.
    giver->TestAddMissionFish(2);
    EXPECT_EQ(dataGame->GetFishCount(kSnakehead), 2);
    EXPECT_EQ(dataGame->GetTotalCoinsFish(), 2 * 28);
    giver->OnInteract();
    EXPECT_EQ(dataCoin->LoadCoin(), 2 * 28 * 5);
}

// Broken data: a logged error, a giver that asks for nothing or for an unknown fish, and a game that goes on.
TEST_F(NPCMissionTest, AGiverWithoutItsMissionAssetAsksForNothing) {
    NPCMission* giver = Giver("Assets/Data/Mission/Missing.asset");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Missing.asset"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "has no mission"));
    EXPECT_EQ(giver->data, nullptr);
    // -1 stands for no fish. The unknown fish in the next test gives the same answer, so a reader
    // of FishID has one value to check for.
    EXPECT_EQ(giver->FishID(), -1);
    EXPECT_EQ(Bubble(giver), "");
    // Even the real player gets no button from a giver without data. All three calls must return
    // without touching the missing record.
    giver->OnTriggerEnter2D(Player());
    giver->OnInteract();
    giver->OnTriggerExit2D(Player());
    EXPECT_TRUE(buttonEvents.empty());
    EXPECT_EQ(dataCoin->LoadCoin(), 0);
}

TEST_F(NPCMissionTest, AMissionNamingAnUnknownFishCannotBeClaimed) {
    auto data = Mission("Mission_Ghost", 999, 2);
    NPCMission* giver = Giver(data);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Mission 'Mission_Ghost' names fish 999"));
    EXPECT_EQ(giver->FishID(), -1);
    // FishName gives "Unknown", while the bubble says "unknown fish". The bubble's name comes from
    // the localization and not from this method.
    EXPECT_EQ(giver->data->mission.FishName(), "Unknown");
    EXPECT_EQ(giver->reward, 0);
    EXPECT_EQ(Bubble(giver), "Please bring me\n2 unknown fish\nfor 0 coins!");
    // Carp are held to show that an unknown fish matches no other kind: the count stays 0 and the
    // carp are left alone.
    Catch(kCommonCarp, 5);
    giver->OnInteract();
    EXPECT_EQ(Bubble(giver), "I need 2\nunknown fish.\nYou only have 0!");
    EXPECT_EQ(dataGame->GetFishCount(kCommonCarp), 5);
}

}  // namespace
