/*
 * Places the real user info panel on the HUD canvas, changes the user and game services behind it,
 * and compares what its texts and bars then show. Each test places the panel through the fixture's
 * Place(), which stores it in `info`; the text and fill helpers read through that pointer, so
 * placing comes first. Shown() joins the four texts into one line, and Expected() fills in the
 * stamina maximum from the user service, so the tables can spell out a whole panel state. Setting
 * data before or after placing separates the first draw from redraws on change. The last test
 * empties the service locator before placing.
 */
#include "ui/Hud/UserInfoUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/l10n/LocalizeParams.h"
#include "engine/ui/Image.h"
#include "ui/Hud/HudFixture.h"

namespace {

using hud_test::HudFixture;

// The helpers dereference `info` without a check, so a test calls Place() before any of them.
class UserInfoUITest : public HudFixture {
protected:
    // Hides the base template of the same name, which is why the call inside has to be qualified
    // with HudFixture.
    UserInfoUI* Place() { return info = HudFixture::Place<UserInfoUI>(UserInfoUI::CreateTemplate()); }

    // Level, experience, stamina and weight texts on one line; "MAX" in `expected` stands for the
    // profile's stamina maximum at its current level.
    std::string Expected(std::string expected) const {
        // Each search starts again from the front and still ends, because the digits put in can
        // never form another "MAX". The maximum is read at the time of the call, so a text
        // expected after a level gain carries the new level's maximum.
        for (size_t at = expected.find("MAX"); at != std::string::npos; at = expected.find("MAX"))
            expected.replace(at, 3, std::to_string(dataUser->GetMaxStamina()));
        return expected;
    }
    std::string Shown() const {
        return TextOf(info->levelTxt) + " | " + TextOf(info->progressLevelTxt) + " | " +
               TextOf(info->progressStaminaTxt) + " | " + TextOf(info->totalFishWeightInfoTxt);
    }
    float XpFill() const { return info->progressLevelFill->FillAmount(); }
    float StaminaFill() const { return info->progressStaminaFill->FillAmount(); }

    UserInfoUI* info = nullptr;
};

TEST_F(UserInfoUITest, AFreshProfileShowsLevelOneEmptyExperienceAndFullStamina) {
    Place();
    // Level 1 needs 90 experience.
    EXPECT_EQ(Shown(), Expected("Level 1 | 0 / 90 | MAX / MAX | Total weight of fish caught : 0 Kg"));
    EXPECT_FLOAT_EQ(XpFill(), 0);
    EXPECT_FLOAT_EQ(StaminaFill(), 1);
    EXPECT_EQ(TextOf(info->staminaTxt), "Stamina");
    EXPECT_EQ(info->currentLevel(), 1);
    EXPECT_EQ(info->maxXP(), 90);
    // The panel's figure is compared with the service rather than a literal, since Expected()
    // takes its maximum from the service too.
    EXPECT_EQ(info->maxStamina(), dataUser->GetMaxStamina());
    EXPECT_GT(info->maxStamina(), 100);
    EXPECT_FALSE(HasErrors());
}

TEST_F(UserInfoUITest, ExperienceStaminaAndCatchesRedrawTheTextsAndBars) {
    Place();
    struct Step {
        const char* name;
        void (*change)(UserInfoUITest&);
        const char* shown;
        float xpFill;
        float staminaFill;  // negative: 51 of the maximum
    };
    // The steps build on one another, so their order matters: 45 experience from the first is
    // still there when 100 more arrive. Stamina is spent by adding 51 minus the maximum, which
    // brings a full bar to 51 whatever the maximum is; 120, for example, would mean adding -69.
    for (const Step& s : std::vector<Step>{
             {"experience", [](UserInfoUITest& t) { t.dataUser->AddXp(45); },
              "Level 1 | 45 / 90 | MAX / MAX | Total weight of fish caught : 0 Kg", 0.5f, 1},
             {"stamina spent",
              [](UserInfoUITest& t) { t.dataUser->AddStamina(51 - t.dataUser->GetMaxStamina()); },
              "Level 1 | 45 / 90 | 51 / MAX | Total weight of fish caught : 0 Kg", 0.5f, -1},
             // 145 experience: level 2 with 55 of 198, and a higher stamina maximum.
             {"a level gained", [](UserInfoUITest& t) { t.dataUser->AddXp(100); },
              "Level 2 | 55 / 198 | 51 / MAX | Total weight of fish caught : 0 Kg", 55.0f / 198, -1},
             // 22 kg and 130 kg, then 1.2 kg: whole kilograms of the lifetime total.
             {"catches",
              [](UserInfoUITest& t) {
                  // The three weights add up to 153.2, shown as 153.
                  t.Catch(12, 1);
                  t.Catch(20, 1);
                  t.Catch(0, 1);
              },
              "Level 2 | 55 / 198 | 51 / MAX | Total weight of fish caught : 153 Kg", 55.0f / 198, -1},
             {"a sale keeps the lifetime weight", [](UserInfoUITest& t) { t.dataGame->RemoveFish(20, 1); },
              "Level 2 | 55 / 198 | 51 / MAX | Total weight of fish caught : 153 Kg", 55.0f / 198, -1},
         }) {
        SCOPED_TRACE(s.name);
        s.change(*this);
        EXPECT_EQ(Shown(), Expected(s.shown));
        EXPECT_FLOAT_EQ(XpFill(), s.xpFill);
        // The maximum is read after the change, so the same 51 stamina has to fill a smaller share
        // once the level gain has raised it.
        EXPECT_FLOAT_EQ(StaminaFill(), s.staminaFill >= 0
                                           ? s.staminaFill
                                           : 51.0f / static_cast<float>(dataUser->GetMaxStamina()));
    }
}

TEST_F(UserInfoUITest, TheCaptionsCarryTheNumbersInEitherLanguage) {
    // Level and catch are set before the panel exists, so no change event can deliver them: the
    // first draw must read the services itself.
    dataUser->SetCurrentLevel(7);
    Catch(20, 1);
    engine::Localization::SetCurrentLanguage("Vietnamese");
    Place();
    EXPECT_EQ(TextOf(info->levelTxt), "Cấp 7");
    EXPECT_EQ(TextOf(info->totalFishWeightInfoTxt), "Tổng cân cá đã câu : 130 Kg");
    EXPECT_EQ(TextOf(info->staminaTxt), "Thể lực");
    EXPECT_EQ(info->localizationLevel->GetParameterValue("0"), "7");
    // Forces a redraw while Vietnamese is active; the caption must keep both its language and its
    // number.
    dataUser->AddXp(1);
    EXPECT_EQ(TextOf(info->levelTxt), "Cấp 7");
    // Only the language changes here, with no new data, so the captions must be translated again
    // with the numbers they already hold.
    engine::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(TextOf(info->levelTxt), "Level 7");
    EXPECT_EQ(TextOf(info->totalFishWeightInfoTxt), "Total weight of fish caught : 130 Kg");
}

TEST_F(UserInfoUITest, FillIsTheShareOfTheCapAndEmptyWithoutACap) {
    struct Case {
        int value, max;
        float fill;
    };
    // The last two cases have a cap of 0 and of -1: they must give an empty bar instead of a
    // division by zero or a negative fill.
    for (const Case& c : std::vector<Case>{{0, 90, 0}, {45, 90, 0.5f}, {90, 90, 1}, {3, 0, 0}, {5, -1, 0}})
        EXPECT_FLOAT_EQ(UserInfoUI::Fill(c.value, c.max), c.fill) << c.value << " / " << c.max;
    EXPECT_EQ(UserInfoUI::FormatProgress(12, 300), "12 / 300");
}

TEST_F(UserInfoUITest, WithoutServicesItLogsAndShowsZeros) {
    // Has to come before Place(), so that the panel finds no service when it starts.
    ServiceLocator::ClearAll();
    Place();
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[UserInfoUI] No IDataUser service"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[UserInfoUI] No IDataGame service"));
    // Compared without Expected(), because the fixture's own user object still has a real maximum
    // while the panel must show 0.
    EXPECT_EQ(Shown(), "Level 0 | 0 / 0 | 0 / 0 | Total weight of fish caught : 0 Kg");
    EXPECT_FLOAT_EQ(XpFill(), 0);
}

}  // namespace
