/*
 * Drives the character shop as a player would, by pressing its buttons, and reads back the labels,
 * active flags, stored keys, coin balance, toasts, sounds and ad requests that result. Some tests
 * call SetChoose on the popup instead of pressing a cell. Data changed through a service while the
 * shop is open is followed by SetChoose or Init where the panel has to show it. Tests with altered
 * character records register their own service before opening, so the shop is built from them.
 */
#include "ui/CharShop/PopupCharacter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "ui/CharShop/CharShopFixture.h"

namespace {

using charshop_test::CharShopFixture;

// Adds readers for the recorded ad requests and for the marks on the list's cells. Both work on
// live objects, so the cell reader needs the shop to be open.
class PopupCharacterTest : public CharShopFixture {
protected:
    // Returns a copy, so a caller's list does not follow later requests.
    std::vector<TypeAdsInter> InterRequests() { return AdsManager::Instance()->interRequests; }
    // Returns the live list, unlike InterRequests. A new request may move the elements, so a
    // callback that is needed later has to be copied out.
    std::vector<AdsManager::RewardRequest>& RewardRequests() {
        return AdsManager::Instance()->rewardRequests;
    }
    // Which cells show a mark, as a string of character ids.
    std::string CellsWith(engine::Ref<engine::GameObject> UiElementPopupChar::*mark) {
        // The mark is a pointer to member, so one loop serves the choose, equip and lock marks.
        // Ids are appended in rising order without a separator: locks on cells 1, 2, 4 and 5 read
        // "1245". This stays unambiguous while ids have one digit.
        std::string ids;
        for (int id = 0; id < static_cast<int>(List().uiElementPopupChars.size()); ++id)
            if ((Cell(id).*mark)->ActiveSelf()) ids += std::to_string(id);
        return ids;
    }
};

TEST_F(PopupCharacterTest, EveryOpeningShowsCharacterZeroWhicheverIsInUse) {
    // Character 3 is owned and in use before the shop opens, so an opening that followed the saved
    // choice would show 3 instead of 0.
    dataCharacter->SetHasUnlock(3);
    dataGame->SaveCurrentCharacter(3);
    Open();
    EXPECT_EQ(popup->currentChoose, 0);
    EXPECT_EQ(Panel().currentChoose, 0);
    EXPECT_EQ(Shown(Panel().textName.Get()), "Fisherman Tam");

    // One cell per character, cell i for character i, in the list's content.
    const int total = dataCharacter->GetTotalChar();
    // These sizes are asserted because the loop below reaches cells by index, and Cell throws when
    // the index is out of range.
    ASSERT_EQ(total, 6);
    ASSERT_EQ(List().uiElementPopupChars.size(), 6u);
    EXPECT_EQ(List().content->ChildCount(), 6);
    for (int id = 0; id < total; ++id) {
        SCOPED_TRACE("character " + std::to_string(id));
        UiElementPopupChar& cell = Cell(id);
        const DataCharacterConfig* record = dataCharacter->GetCharacterConfig(id);
        EXPECT_EQ(cell.id, id);
        // The sibling index fixes the order on screen, which the index in the list alone would not
        // prove.
        EXPECT_EQ(cell.GetTransform()->GetSiblingIndex(), id);
        EXPECT_EQ(cell.textName->GetTerm(), "Characters/Data/Character/" + record->charName + "/Title");
        EXPECT_EQ(cell.icon->sprite, engine::Sprites::Get(record->Icon));
        EXPECT_FALSE(cell.icon->sprite->IsPlaceholder());
        // The portrait's native size times the cell's scale.
        EXPECT_EQ(cell.icon->GetRectTransform()->SizeDelta(), cell.icon->sprite->Size() * cell.sizeDeltaEdit);
    }
    // Chosen, in use and locked are separate marks: 0 is shown, 3 is in use, and the locks leave
    // out 0, which is owned without any unlock call, and 3, unlocked above.
    EXPECT_EQ(CellsWith(&UiElementPopupChar::objChoose), "0");
    EXPECT_EQ(CellsWith(&UiElementPopupChar::objEquip), "3");
    EXPECT_EQ(CellsWith(&UiElementPopupChar::objLock), "1245");
    // Neither character was ever levelled: an owned one shows level 1, a locked one level 0.
    EXPECT_EQ(Shown(Cell(0).textLevel.Get()), "Lv. 1");
    EXPECT_EQ(Shown(Cell(1).textLevel.Get()), "Lv. 0");

    // Choosing another, closing and opening again: character 0 once more, with the same cells.
    Cell(4).btnChoose->Press();
    EXPECT_EQ(popup->currentChoose, 4);
    popup->btnClose->Press();
    // Lets the closing run its course before the shop is opened again.
    StepSeconds(0.5);
    // Open overwrites `popup`, so the old pointer is kept to show that the same object comes back.
    PopupCharacter* first = popup;
    Open();
    EXPECT_EQ(popup, first);
    EXPECT_EQ(popup->currentChoose, 0);
    EXPECT_EQ(CellsWith(&UiElementPopupChar::objChoose), "0");
    // Still six: a second opening must not add another set of cells.
    EXPECT_EQ(List().content->ChildCount(), 6);
    // The shop's own art and terms are all there.
    for (const engine::LogLine& line : log().Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(PopupCharacterTest, ThePanelShowsTheChosenCharactersStatsPricesAndButtons) {
    // A null text means that the case leaves that label unchecked. The buttons use the letters of
    // Buttons(), so "CU" is an in-use character that can be upgraded and "LA" one unlocked by ads.
    struct Case {
        int id;
        int level;  // 0: never levelled
        bool owned;
        const char* name;
        const char* levelText;
        const char* traction;
        const char* critical;
        const char* buttons;
        const char* price;  // the upgrade price when owned, else the coin price or the ad progress
    };
    // Keeps character 0 in use in every case, so its rows show C while the owned rows of other
    // characters show E.
    dataGame->SaveCurrentCharacter(0);
    // The upgrade prices of character 0 are the level cubed times 20: 20 at level 1, and 10 x 10 x
    // 10 x 20 = 20000 at level 10, written as "20K". Level 20 is the last, so those rows have no U
    // and no price.
    for (const Case& c : std::vector<Case>{
             {0, 0, true, "Fisherman Tam", "Level 1", "Traction: 102", "Critical: 0%", "CU", "20"},
             {0, 10, true, "Fisherman Tam", "Level 10", nullptr, "Critical: 2%", "CU", "20K"},
             {0, 20, true, "Fisherman Tam", "Level 20", "Traction: 10100", "Critical: 4%", "C", nullptr},
             {1, 5, true, "Sailor Mia", "Level 5", nullptr, "Critical: 1.25%", "EU", "7.5K"},
             {5, 20, true, "Sea Wizard", "Level 20", "Traction: 78030", "Critical: 10%", "E", nullptr},
             {1, 0, false, "Sailor Mia", "Level 0", nullptr, "Critical: 0%", "L$", "8K"},
             {5, 0, false, "Sea Wizard", "Level 0", nullptr, nullptr, "L$", "600K"},
             {2, 0, false, "Viking Bjorn", "Level 0", nullptr, nullptr, "LA", "Watch 0/5"},
             {4, 0, false, "Captain Rook", "Level 0", nullptr, nullptr, "LA", "Watch 0/10"},
         }) {
        SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(c.level));
        // The cases share one store. Without the deletes, character 1 would still be owned at
        // level 5 when its locked row comes.
        store.DeleteKey("CHAR_LEVEL_" + std::to_string(c.id));
        store.DeleteKey("CHAR_UNLOCK_" + std::to_string(c.id));
        if (c.level > 0) dataCharacter->SetCurrentLevel(c.id, c.level);
        // Character 0 is owned from the start and needs no unlock.
        if (c.owned && c.id != 0) dataCharacter->SetHasUnlock(c.id);
        // Opens once, after the first row's data is stored; the later rows reuse the same popup.
        if (!popup) Open();
        popup->SetChoose(c.id);
        // SetChoose does nothing for the character already shown, as in the first three rows, so
        // Init is what brings in the new level.
        popup->Init();
        UiRenderPopupChar& panel = Panel();
        EXPECT_EQ(Shown(panel.textName.Get()), c.name);
        EXPECT_EQ(panel.textDescription->GetTerm(),
                  "Characters/Data/Character/" + dataCharacter->GetCharacterConfig(c.id)->charName + "/Desc");
        EXPECT_FALSE(Shown(panel.textDescription.Get()).empty());
        EXPECT_EQ(Shown(panel.textLevel.Get()), c.levelText);
        if (c.traction) {
            EXPECT_EQ(Shown(panel.textTraction.Get()), c.traction);
        }
        if (c.critical) {
            EXPECT_EQ(Shown(panel.textCritical.Get()), c.critical);
        }
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(panel.objLock->ActiveSelf(), !c.owned);
        // Cuts the six characters of "Level " and keeps the number, so "Level 10" is compared with
        // "Lv. 10" on the cell.
        EXPECT_EQ(Shown(Cell(c.id).textLevel.Get()), "Lv. " + std::string(c.levelText).substr(6));
        if (!c.price) continue;
        // Each way of paying has its own label: coins for a level, coins for an unlock, or the
        // count of ads watched.
        if (c.owned) {
            EXPECT_EQ(panel.textGoldUpgrade->text, c.price);
        } else if (std::string(c.buttons) == "L$") {
            EXPECT_EQ(panel.textGoldUnlock->text, c.price);
        } else {
            EXPECT_EQ(Shown(panel.textRewardUnlock.Get()), c.price);
        }
    }
    // The picture and its locked version: the record's portrait at its native size times the panel's scale.
    UiRenderPopupChar& panel = Panel();
    // The loop ended on character 4, so the panel still shows that record's portrait.
    const engine::Sprite* portrait = engine::Sprites::Get("Icons/Characters/Pirate");
    EXPECT_EQ(panel.imgIcon->sprite, portrait);
    EXPECT_EQ(panel.imgIconLock->sprite, portrait);
    EXPECT_EQ(panel.imgIcon->GetRectTransform()->SizeDelta(), portrait->Size() * panel.deltaSize);
    EXPECT_EQ(panel.imgIconLock->GetRectTransform()->SizeDelta(), portrait->Size() * panel.deltaSize);

    engine::Localization::SetCurrentLanguage("Vietnamese");
    // Nothing calls Init or SetChoose after the switch: the labels on screen must follow the
    // language by themselves, numbers included.
    EXPECT_EQ(Shown(panel.textName.Get()), "Thuyền trưởng Rook");
    EXPECT_EQ(Shown(panel.textRewardUnlock.Get()), "Xem 0/10");
    EXPECT_EQ(Shown(panel.textLevel.Get()), "Cấp 0");
}

TEST_F(PopupCharacterTest, ALevelCostsTheNextLevelsPriceUntilLevelTwenty) {
    // Exactly the first two upgrades, 20 + 160.
    dataCoin->SaveCoin(180);
    std::vector<DataGetCoin> coinEvents;
    // Added after the coins are saved, so the first event recorded is the one from the upgrade.
    dataCoin->OnGetCoin.Add([&](const DataGetCoin& got) { coinEvents.push_back(got); });
    Open();
    EXPECT_EQ(Panel().goldToUpgrade, 20);
    Panel().btnUpgrade->Press();
    EXPECT_EQ(dataCoin->LoadCoin(), 160);
    // The key did not exist before; a character never levelled counts as level 1, so the first
    // upgrade stores 2.
    EXPECT_EQ(store.GetInt("CHAR_LEVEL_0", 0), 2);
    ASSERT_EQ(coinEvents.size(), 1u);
    // Spending is reported as a negative amount on the same event that reports coins gained.
    EXPECT_EQ(coinEvents[0].coinAdd, -20);
    EXPECT_FALSE(coinEvents[0].hasEffect);
    EXPECT_EQ(sound->sfx, (std::vector<AudioKey>{AudioKey::Sfx_Buy}));
    EXPECT_EQ(Shown(Panel().textLevel.Get()), "Level 2");
    EXPECT_EQ(Shown(Cell(0).textLevel.Get()), "Lv. 2");
    // Level 2 to 3 costs 2^3 x 20, exactly what is left.
    EXPECT_EQ(Panel().textGoldUpgrade->text, "160");
    Panel().btnUpgrade->Press();
    // A price equal to the balance is accepted and leaves 0.
    EXPECT_EQ(dataCoin->LoadCoin(), 0);
    EXPECT_EQ(store.GetInt("CHAR_LEVEL_0", 0), 3);
    // 3 x 3 x 3 x 20: the next price is shown even though no coins are left.
    EXPECT_EQ(Panel().textGoldUpgrade->text, "540");
    EXPECT_TRUE(toast->shown.empty());

    // The last level hides the button; traction and critical chance follow the level.
    dataCharacter->SetCurrentLevel(0, 19);
    dataCoin->SaveCoin(1'000'000);
    // The level and the coins were changed behind the open shop, so Init is needed to recompute
    // the price.
    popup->Init();
    // 6859 x 20 = 137180, which leaves 862820 of the million.
    EXPECT_EQ(Panel().goldToUpgrade, 19 * 19 * 19 * 20);
    Panel().btnUpgrade->Press();
    EXPECT_EQ(store.GetInt("CHAR_LEVEL_0", 0), 20);
    EXPECT_EQ(dataCoin->LoadCoin(), 1'000'000 - 19 * 19 * 19 * 20);
    // U is gone at level 20; C stays because character 0 is in use by default.
    EXPECT_EQ(Buttons(), "C");
    EXPECT_EQ(Shown(Panel().textTraction.Get()), "Traction: 10100");
    EXPECT_EQ(Shown(Panel().textCritical.Get()), "Critical: 4%");
    // A press that still reaches the hidden button takes nothing.
    Panel().btnUpgrade->Press();
    // The limit must hold in the upgrade itself, not just through hiding the button.
    EXPECT_EQ(store.GetInt("CHAR_LEVEL_0", 0), 20);
    EXPECT_EQ(dataCoin->LoadCoin(), 1'000'000 - 19 * 19 * 19 * 20);
}

TEST_F(PopupCharacterTest, WithTooFewCoinsALevelOrAnUnlockOnlyToasts) {
    // One coin less than the first upgrade's price of 20.
    dataCoin->SaveCoin(19);
    Open();
    Panel().btnUpgrade->Press();
    popup->SetChoose(1);
    // One coin short of the 8000 that character 1 costs. Together with the exact payments in the
    // neighbouring tests this pins the comparison on both sides.
    dataCoin->SaveCoin(7999);
    Panel().btnUnlock->Press();
    engine::Localization::SetCurrentLanguage("Vietnamese");
    // The same refusal after the language switch: the toast's text is looked up at the time of the
    // press.
    Panel().btnUnlock->Press();

    ASSERT_EQ(toast->shown.size(), 3u);
    EXPECT_EQ(toast->shown[0], std::make_pair(std::string("Not enough coins"), 2.0f));
    EXPECT_EQ(toast->shown[1], std::make_pair(std::string("Not enough coins"), 2.0f));
    EXPECT_EQ(toast->shown[2], std::make_pair(std::string("Không đủ xu"), 2.0f));
    EXPECT_EQ(dataCoin->LoadCoin(), 7999);
    // Checks that the keys are absent, which is stricter than reading a default: a refused
    // purchase must write nothing.
    EXPECT_FALSE(store.HasKey("CHAR_LEVEL_0"));
    EXPECT_FALSE(store.HasKey("CHAR_UNLOCK_1"));
    EXPECT_TRUE(sound->sfx.empty());
    EXPECT_EQ(Buttons(), "L$");
}

TEST_F(PopupCharacterTest, BuyingWithCoinsUnlocksWithoutPuttingTheCharacterInUse) {
    // The exact price, so the purchase has to succeed and leave nothing.
    dataCoin->SaveCoin(8000);
    Open();
    Cell(1).btnChoose->Press();
    EXPECT_EQ(CellsWith(&UiElementPopupChar::objChoose), "1");
    Panel().btnUnlock->Press();

    EXPECT_EQ(dataCoin->LoadCoin(), 0);
    EXPECT_EQ(store.GetInt("CHAR_UNLOCK_1", 0), 1);
    // The loaded character is 0 with or without a stored value, so the missing key is what proves
    // that the purchase did not write one.
    EXPECT_FALSE(store.HasKey(DataGame::KEY_CHARACTER));
    EXPECT_EQ(dataGame->LoadCurrentCharacter(), 0);
    EXPECT_EQ(sound->sfx, (std::vector<AudioKey>{AudioKey::Sfx_Buy}));
    // The unlock button gives way to equip and upgrade without a further call from the test.
    EXPECT_EQ(Buttons(), "EU");
    // Ownership alone moves the shown level from 0 to 1.
    EXPECT_EQ(Shown(Panel().textLevel.Get()), "Level 1");
    EXPECT_FALSE(Panel().objLock->ActiveSelf());
    EXPECT_EQ(CellsWith(&UiElementPopupChar::objLock), "2345");
    EXPECT_EQ(Shown(Cell(1).textLevel.Get()), "Lv. 1");
    EXPECT_EQ(CellsWith(&UiElementPopupChar::objEquip), "0");
}

TEST_F(PopupCharacterTest, EquippingStoresTheCharacterAndTheInUseButtonOnlySaysSo) {
    dataCharacter->SetHasUnlock(3);
    Open();
    popup->SetChoose(3);
    EXPECT_EQ(Buttons(), "EU");
    Panel().btnEquip->Press();
    // The default of -1 is no character's id, so a missing key cannot pass for a stored one.
    EXPECT_EQ(store.GetInt(DataGame::KEY_CHARACTER, -1), 3);
    // Equipping swaps E for C on the open panel; the upgrade button is not affected.
    EXPECT_EQ(Buttons(), "CU");
    EXPECT_EQ(CellsWith(&UiElementPopupChar::objEquip), "3");
    EXPECT_EQ(popup->currentChoose, 3);
    EXPECT_TRUE(sound->sfx.empty());

    // Pressing the in-use button gives a toast and does not take the character out of use: the
    // stored id is still 3 afterwards.
    Panel().btnCancel->Press();
    ASSERT_EQ(toast->shown.size(), 1u);
    EXPECT_EQ(toast->shown[0], std::make_pair(engine::Localization::GetTranslation("Toast/Equipped"), 2.0f));
    EXPECT_EQ(store.GetInt(DataGame::KEY_CHARACTER, -1), 3);
    EXPECT_TRUE(popup->isShow);
}

TEST_F(PopupCharacterTest, AdsCountTowardAnUnlockAndOnlyAClosedAdPays) {
    Open();
    popup->SetChoose(2);
    EXPECT_EQ(Shown(Panel().textRewardUnlock.Get()), "Watch 0/5");

    // No ad is ready: the request is made and nothing moves.
    Panel().btnUnlock->Press();
    // The request is recorded with its callback, which lets the test decide when, and whether, an
    // ad counts as closed.
    ASSERT_EQ(RewardRequests().size(), 1u);
    EXPECT_EQ(RewardRequests()[0].placement, "unlock_character");
    EXPECT_EQ(dataCharacter->GetCurrentReward(2), 0);
    EXPECT_TRUE(sound->sfx.empty());

    // Each closed ad counts one, even when the panel has moved on to another character meanwhile.
    const engine::Action paid = RewardRequests()[0].onComplete;
    // Moves the panel to character 4 before the callback runs, so a callback that read the panel's
    // present choice would credit the wrong character.
    popup->SetChoose(4);
    paid();
    // The count is stored as text, hence GetString here and GetInt for the unlock flag.
    EXPECT_EQ(store.GetString("ROD_REWARD_2", ""), "1");
    EXPECT_EQ(dataCharacter->GetCurrentReward(4), 0);
    // The panel keeps the count of the character it shows, not of the one just credited.
    EXPECT_EQ(Shown(Panel().textRewardUnlock.Get()), "Watch 0/10");
    popup->SetChoose(2);
    EXPECT_EQ(Shown(Panel().textRewardUnlock.Get()), "Watch 1/5");
    // Running the kept callback again stands for another closed ad: 1 + 3 = 4 of 5, one short of
    // the unlock.
    for (int i = 0; i < 3; ++i) paid();
    EXPECT_EQ(Shown(Panel().textRewardUnlock.Get()), "Watch 4/5");
    EXPECT_EQ(Buttons(), "LA");

    // The last one unlocks; the character is not put in use.
    paid();
    EXPECT_EQ(store.GetInt("CHAR_UNLOCK_2", 0), 1);
    // The count stays at 5 after the unlock; it is not cleared.
    EXPECT_EQ(store.GetString("ROD_REWARD_2", ""), "5");
    EXPECT_EQ(Buttons(), "EU");
    EXPECT_EQ(dataGame->LoadCurrentCharacter(), 0);
    // One sound for each of the five closed ads, not just for the one that unlocks.
    EXPECT_EQ(sound->sfx, (std::vector<AudioKey>(5, AudioKey::Sfx_Buy)));
    EXPECT_EQ(CellsWith(&UiElementPopupChar::objLock), "1345");
    // Neither the reward requests nor the unlock ask for an interstitial.
    EXPECT_TRUE(InterRequests().empty());
}

TEST_F(PopupCharacterTest, SkillsShowTheirLockWhileTheStoredLevelIsBelowTheirUnlockLevel) {
    struct Case {
        int id;
        int level;          // 0: never levelled
        const char* locks;  // per skill, in record order: 1 locked
    };
    // Opened before the loop; each row then changes the stored level and refreshes the same popup.
    Open();
    // The rows sit on both sides of each step. Character 0's second skill is locked at level 4 and
    // open at 5, the third is locked at 9 and open at 10, so reaching the unlock level exactly is
    // enough.
    for (const Case& c : std::vector<Case>{
             {0, 0, "011"},
             {0, 4, "011"},
             {0, 5, "001"},
             {0, 9, "001"},
             {0, 10, "000"},
             // A locked character compares with its stored level: 1 when never levelled.
             {3, 0, "011"},
             {3, 5, "001"},
         }) {
        SCOPED_TRACE("character " + std::to_string(c.id) + " at level " + std::to_string(c.level));
        // Removes the level left by the row before; a row with level 0 writes none and so tests
        // the default.
        store.DeleteKey("CHAR_LEVEL_" + std::to_string(c.id));
        if (c.level > 0) dataCharacter->SetCurrentLevel(c.id, c.level);
        popup->SetChoose(c.id);
        // Needed when the character stays the same from row to row, as SetChoose then refreshes
        // nothing.
        popup->Init();
        const std::vector<DataSkillCharacterConfig>& records =
            dataCharacter->GetCharacterConfig(c.id)->dataSkillCharacterConfigs;
        std::vector<UiElementSkillRenderPopupChar*> skills = ShownSkills();
        // Asserted because the loop indexes both lists with the same i. It also relies on the
        // cells' sibling order being the record order.
        ASSERT_EQ(skills.size(), records.size());
        std::string locks;
        for (size_t i = 0; i < skills.size(); ++i) {
            UiElementSkillRenderPopupChar& skill = *skills[i];
            EXPECT_EQ(skill.idCharacter, c.id);
            EXPECT_EQ(skill.idSkill, records[i].skillId);
            EXPECT_EQ(skill.textName->GetTerm(), "CharacterSkill/idCharacter_" + std::to_string(c.id) +
                                                     "_idSkill_" + std::to_string(records[i].skillId) +
                                                     "_name");
            EXPECT_EQ(skill.imgIcon->sprite, engine::Sprites::Get(records[i].icon));
            EXPECT_FALSE(skill.imgIcon->sprite->IsPlaceholder());
            EXPECT_EQ(skill.imgIconLock->sprite, skill.imgIcon->sprite);
            const bool locked = skill.objLock->ActiveSelf();
            // The level label appears together with the lock and goes with it.
            EXPECT_EQ(skill.textUnlock->GetGameObject()->ActiveSelf(), locked);
            // The label's text is right even while it is hidden, so this holds for open skills
            // too.
            EXPECT_EQ(Shown(skill.textUnlock.Get()), "Lv. " + std::to_string(records[i].LevelUnlock));
            locks += locked ? "1" : "0";
        }
        EXPECT_EQ(locks, c.locks);
    }
    // The last row left character 3 on the panel; this is its second skill.
    EXPECT_EQ(Shown(ShownSkills()[1]->textName.Get()), "Shuriken Storm");
    // The cells are made once and reused for every character.
    EXPECT_EQ(Panel().cache.size(), 3u);
    EXPECT_EQ(Panel().parentElementSkill->ChildCount(), 3);
}

TEST_F(PopupCharacterTest, ACellPressShowsItsCharacterAndPressingTheChosenOneDoesNothing) {
    Open();
    Cell(5).btnChoose->Press();
    EXPECT_EQ(popup->currentChoose, 5);
    EXPECT_EQ(Shown(Panel().textName.Get()), "Sea Wizard");
    EXPECT_EQ(CellsWith(&UiElementPopupChar::objChoose), "5");
    // Every cell holds its own copy of the choice, so the cells that were not pressed must be
    // updated as well.
    for (int id = 0; id < 6; ++id) EXPECT_EQ(Cell(id).currentChoose, 5);

    // Pressing the chosen cell, or choosing the character shown, refreshes nothing.
    Panel().textName->SetTerm("");
    Cell(5).btnChoose->Press();
    // The term set above is a marker: a refresh would overwrite it with the character's own, so
    // finding it unchanged shows that none ran.
    EXPECT_EQ(Panel().textName->GetTerm(), "");
    popup->SetChoose(5);
    EXPECT_EQ(Panel().textName->GetTerm(), "");
    // A different character does refresh, which proves that the marker would have been replaced.
    popup->SetChoose(0);
    EXPECT_EQ(Shown(Panel().textName.Get()), "Fisherman Tam");
}

TEST_F(PopupCharacterTest, CloseHidesTheShopAndAsksForATriggeredInterstitial) {
    Open();
    popup->btnClose->Press();
    // The popup counts as closed right after the press, while its object is checked for being
    // inactive after the wait below.
    EXPECT_FALSE(popup->isShow);
    EXPECT_FALSE(manager->HasPopupShow());
    EXPECT_EQ(InterRequests(), (std::vector<TypeAdsInter>{TypeAdsInter::Trigger}));
    StepSeconds(0.5);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
}

// The game's character service with hand-made records, which win over the database's.
class EditedCharacters : public DataCharacter {
public:
    // Filled by the test before the shop opens. GetCharacterConfig hands out pointers into this
    // vector, so changing it afterwards could leave them dangling.
    std::vector<DataCharacterConfig> edited;
    // The first record with the id wins if there are two. Other ids fall through to the loaded
    // database, and all else, such as levels and unlocks, is the base class's.
    const DataCharacterConfig* GetCharacterConfig(int idCharacter) override {
        for (const DataCharacterConfig& record : edited)
            if (record.characterId == idCharacter) return &record;
        return DataCharacter::GetCharacterConfig(idCharacter);
    }
};

TEST_F(PopupCharacterTest, ACharacterWithFewerSkillsHidesTheSpareCells) {
    auto edited = std::make_shared<EditedCharacters>();
    // This is a separate service object, so it needs a database of its own for the characters that
    // are not edited.
    Load(*edited);
    DataCharacterConfig one = *dataCharacter->GetCharacterConfig(1);
    // Works on a copy of the record, cut to its first skill; the fixture's service keeps all
    // three.
    one.dataSkillCharacterConfigs.resize(1);
    edited->edited = {one};
    ServiceLocator::Register<IDataCharacter>(edited);

    Open();
    // Character 0 has no edited record and shows its three skills from the database, which creates
    // all the cells.
    EXPECT_EQ(ShownSkills().size(), 3u);
    popup->SetChoose(1);
    ASSERT_EQ(ShownSkills().size(), 1u);
    EXPECT_EQ(ShownSkills()[0]->idCharacter, 1);
    // The two spare cells are hidden, not destroyed, so they can be shown again for character 0.
    EXPECT_EQ(Panel().parentElementSkill->ChildCount(), 3);
    popup->SetChoose(0);
    EXPECT_EQ(ShownSkills().size(), 3u);
}

TEST_F(PopupCharacterTest, ANegativePriceSellsNothingAndAMissingObtainEntryIsLogged) {
    auto edited = std::make_shared<EditedCharacters>();
    Load(*edited);
    DataCharacterConfig gift = *dataCharacter->GetCharacterConfig(1);
    // If such a price were simply subtracted, 10 coins would become 60; the balance must stay at
    // 10.
    gift.DataObtains.front().numberObtain = -50;
    DataCharacterConfig bare = *dataCharacter->GetCharacterConfig(3);
    // With the list empty, there is neither a coin price nor an ad count to show.
    bare.DataObtains.clear();
    edited->edited = {gift, bare};
    ServiceLocator::Register<IDataCharacter>(edited);
    dataCoin->SaveCoin(10);

    Open();
    popup->SetChoose(1);
    Panel().btnUnlock->Press();
    EXPECT_EQ(dataCoin->LoadCoin(), 10);
    EXPECT_FALSE(store.HasKey("CHAR_UNLOCK_1"));
    EXPECT_TRUE(sound->sfx.empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "negative price"));

    popup->SetChoose(3);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "has no obtain entry"));
    // The name is still filled in: a missing entry is logged and does not stop the rest of the
    // panel.
    EXPECT_EQ(Shown(Panel().textName.Get()), "Ninja Kai");
    EXPECT_TRUE(popup->isShow);
}

TEST_F(PopupCharacterTest, WithoutACharacterServiceTheShopOpensEmptyAndTheErrorIsLogged) {
    // The fixture's own pointer keeps the service and its loaded database alive, so the same
    // object can be registered again below without another load.
    ServiceLocator::Unregister<IDataCharacter>();
    Open();
    EXPECT_TRUE(List().uiElementPopupChars.empty());
    // With no record to show, none of the four buttons may be visible.
    EXPECT_EQ(Buttons(), "");
    EXPECT_TRUE(popup->isShow);
    EXPECT_TRUE(log().Contains("No IDataCharacter service"));

    // Once the service is there, the next opening builds the list.
    ServiceLocator::Register<IDataCharacter>(dataCharacter);
    popup->btnClose->Press();
    StepSeconds(0.5);
    Open();
    // The list is built on a later opening if the first one could not do it, so a failed start
    // does not leave the shop empty for good.
    EXPECT_EQ(List().uiElementPopupChars.size(), 6u);
}

}  // namespace
