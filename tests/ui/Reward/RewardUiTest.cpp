/*
 * Checks the popup that presents a caught fish: its icon, its translated name and the weight added
 * behind the name. GetReward sets the icon, the translation term and the weight suffix, and the
 * text is put together again from term and suffix whenever the language changes. The tests
 * therefore switch languages after a reward is set, and also take away the localisation component
 * or the popup itself to see what remains of that link.
 */
#include "ui/Reward/RewardUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/l10n/Localize.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/Reward/RewardFixture.h"

namespace {

using rewardtest::RewardFixture;

class RewardUiTest : public RewardFixture {
protected:
    RewardUi* popup = nullptr;
};

TEST_F(RewardUiTest, ShowsTheFishIconAndTranslatedNameWithItsWeightInEveryLanguage) {
    Open(popup)->GetReward(0);
    EXPECT_EQ(popup->rewardImg->sprite, engine::Sprites::Get("Icons/Fish/CrucianCarp"));
    EXPECT_FALSE(popup->rewardImg->sprite->IsPlaceholder());
    EXPECT_EQ(popup->extraString, " - 1.2 Kg");
    EXPECT_EQ(popup->localizeComponent->GetTerm(), "FishData/Data/Fish/CrucianCarp/Name");
    EXPECT_EQ(TextOf(popup->rewardInfoTxt), "Crucian Carp - 1.2 Kg");

    // No second GetReward here: the language change alone has to rebuild the text with its suffix.
    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(TextOf(popup->rewardInfoTxt),
              engine::Localization::GetTranslation("FishData/Data/Fish/CrucianCarp/Name") + " - 1.2 Kg");
    // Guards the check above, which would also pass if the Vietnamese lookup gave the English
    // name.
    EXPECT_NE(TextOf(popup->rewardInfoTxt), "Crucian Carp - 1.2 Kg");

    // A second fish replaces the suffix; the language change after it keeps the new one.
    popup->GetReward(49);
    engine::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(
        TextOf(popup->rewardInfoTxt),
        engine::Localization::GetTranslation("FishData/Data/Fish/MutantMegalodon/Name") + " - 92000 Kg");
    EXPECT_FALSE(HasErrors());
}

TEST_F(RewardUiTest, TheWeightReadsAsTheShortestTextOfTheFloat) {
    Open(popup);
    struct Case {
        int idFish;
        const char* suffix;
    };
    // A whole number loses its decimals (6, not 6.0), a fraction keeps just the digits it needs
    // (0.4), and a large weight is written out without an exponent (92000).
    for (const Case& c : {Case{0, " - 1.2 Kg"}, Case{4, " - 0.4 Kg"}, Case{9, " - 6 Kg"},
                          Case{7, " - 4.5 Kg"}, Case{49, " - 92000 Kg"}}) {
        popup->GetReward(c.idFish);
        EXPECT_EQ(popup->extraString, c.suffix) << "fish " << c.idFish;
    }
}

TEST_F(RewardUiTest, CloseHidesAndAsksForATriggerInterstitial) {
    Open(popup)->GetReward(1);
    popup->closeBtn->Press();
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(closeCalls, 1);
    EXPECT_EQ(Ads().interRequests, std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
    // The popup counts as closed at once, but its object stays active for a moment; half a second
    // is enough for it to go inactive.
    StepSeconds(0.5);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
}

TEST_F(RewardUiTest, AnUnknownFishIsLoggedAndLeavesThePopupAsItWas) {
    Open(popup)->GetReward(2);
    const std::string before = TextOf(popup->rewardInfoTxt);
    // An id without a record must change neither the text nor the suffix, so the earlier fish
    // stays on display as a whole.
    popup->GetReward(999);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "No fish record for id 999"));
    EXPECT_EQ(TextOf(popup->rewardInfoTxt), before);
    EXPECT_EQ(popup->extraString, " - 0.9 Kg");
}

// A text without a localisation component: the name and weight as set, untranslated.
TEST_F(RewardUiTest, WithoutALocalizeComponentTheTextStaysUntranslated) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Bare");
    // The root stays inactive until rewardInfoTxt is assigned, so the popup first becomes active
    // with its text in place.
    root->SetActive(false);
    engine::GameObject* textObject =
        engine::GameObject::CreateWith<engine::RectTransform>("Info", root->GetTransform());
    auto* text = textObject->AddComponent<engine::Text>();
    popup = root->AddComponent<RewardUi>();
    popup->rewardInfoTxt = text;
    root->SetActive(true);
    popup->Init(nullptr, nullptr);
    popup->Show(true);
    popup->GetReward(0);
    EXPECT_FALSE(popup->localizeComponent);
    // The name is the unspaced one, not the translated "Crucian Carp", and the language change
    // below must leave it alone.
    EXPECT_EQ(text->text, "CrucianCarp - 1.2 Kg");
    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(text->text, "CrucianCarp - 1.2 Kg");
}

TEST_F(RewardUiTest, DestroyingThePopupRemovesItsLocalizeListener) {
    Open(popup)->GetReward(0);
    // The reference is taken before the popup is destroyed, since the popup's own field cannot be
    // read afterwards.
    engine::Ref<engine::Localize> localize = popup->localizeComponent;
    // Destroying the popup component alone keeps the text and its Localize alive.
    engine::Destroy(popup);
    StepFrames(1);
    engine::Localization::SetCurrentLanguage("Vietnamese");
    // Proves the component outlived the popup; the check after it would otherwise read a destroyed
    // object. A plain name without " - 1.2 Kg" shows that the popup's listener no longer adds its
    // suffix.
    ASSERT_TRUE(localize);
    EXPECT_EQ(localize->LastTranslation(),
              engine::Localization::GetTranslation("FishData/Data/Fish/CrucianCarp/Name"));
}

}  // namespace
