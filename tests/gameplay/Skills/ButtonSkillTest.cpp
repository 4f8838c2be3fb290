#include "gameplay/Skills/ButtonSkill.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillFixture.h"
#include "engine/l10n/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/Skills/ButtonSkillExtention.h"
#include "gameplay/Skills/SkillButtonController.h"
#include "gameplay/Skills/WarningMessage.h"

namespace skills_test {
namespace {

using ::testing::ElementsAre;

// The skill bar of the fight HUD on the real game-state and profile services, with the shipped records.
class ButtonSkillTest : public fishing_test::FishingFixture {
protected:
    ButtonSkillTest() {
        ServiceLocator::Register<IDataCharacter>(&shipped);
        EventBus::AddListener<GameEvent::OnStartSkillUse>([this](const GameEvent::OnStartSkillUse& e) {
            started.push_back(std::to_string(e.CharacterID) + "/" + std::to_string(e.SkillID));
        });
        canvas = engine::UiBuilder::CreateCanvas("SkillCanvas");
        bar = engine::UiBuilder::CreateRect("SkillBar", canvas->GetTransform())
                  ->GetGameObject()
                  ->AddComponent<SkillButtonController>();
        bar->buttonPrefab = ButtonSkill::CreateTemplate();
        StepFrames(1, kStep);  // Start: the bar binds the selected character's skills
    }
    void SetStamina(int value) { dataUser.AddStamina(value - dataUser.GetCurrentStamina()); }
    ButtonSkill* Button(size_t i) { return bar->buttonSkills.at(i).Get(); }
    // Warnings showing under the first button, the ones whose text reads `text`.
    int ShownWarnings(const std::string& text) {
        int shown = 0;
        for (engine::Transform* child : Button(0)->warningRoot->GetTransform()->Children()) {
            engine::Text* label = child->GetGameObject()->GetComponentInChildren<engine::Text>();
            if (child->GetGameObject()->ActiveInHierarchy() && label && label->text == text) ++shown;
        }
        return shown;
    }
    float Gray(ButtonSkill* button) { return button->icon->material.GetFloat(ButtonSkill::kGrayAmount); }

    ShippedCharacters shipped;
    engine::Canvas* canvas = nullptr;
    SkillButtonController* bar = nullptr;
    std::vector<std::string> started;
};

// A press with stamina equal to the cost spends it all, announces the skill and cools the button down for
// the test cooldown of 10 s (grey, counting down, not pressable); it is pressable again after the count,
// and the character's buttons take presses again once the skill completes.
TEST_F(ButtonSkillTest, APressSpendsStaminaAndCoolsTheButtonDown) {
    ASSERT_EQ(bar->buttonSkills.size(), 1u);  // character 0 at level 1: one skill
    ButtonSkill* button = Button(0);
    SetStamina(20);
    button->OnClick();
    EXPECT_THAT(started, ElementsAre("0/0"));
    EXPECT_EQ(dataUser.GetCurrentStamina(), 0);
    EXPECT_TRUE(button->blockSkill);
    EXPECT_FALSE(button->canUseSkill);
    EXPECT_FALSE(button->button->interactable());
    EXPECT_EQ(Gray(button), 1.0f);
    EXPECT_TRUE(button->countdownText->GetGameObject()->ActiveSelf());
    StepSeconds(1.0, kStep);
    EXPECT_EQ(button->countdownText->text, "9.0");
    StepSeconds(8.5, kStep);
    EXPECT_TRUE(button->blockSkill);
    StepSeconds(0.5, kStep);
    EXPECT_FALSE(button->blockSkill);
    EXPECT_EQ(button->countdownText->text, "0");
    EXPECT_FALSE(button->countdownText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Gray(button), 0.0f);
    EXPECT_TRUE(button->button->interactable());
    EXPECT_FALSE(button->canUseSkill);  // the skill still runs
    EventBus::Raise(GameEvent::OnCompleteSkill(0, 0));
    EXPECT_TRUE(button->canUseSkill);
}

// Without the test switch the record's cooldown counts (8 s for this skill), shown with one decimal.
TEST_F(ButtonSkillTest, TheRecordsCooldownCountsWhenTheTestSwitchIsOff) {
    ButtonSkill* button = Button(0);
    button->isTestCooldown = false;
    SetStamina(100);
    button->OnClick();
    EXPECT_EQ(button->countdownText->text, "8.0");
    StepSeconds(2.5, kStep);
    EXPECT_EQ(button->countdownText->text, "5.5");
    StepSeconds(5.5 + 2 * kStep, kStep);
    EXPECT_FALSE(button->blockSkill);
    EXPECT_EQ(ButtonSkill::FormatCount(-0.01f), "0.0");
}

// The cooldown counts game time frame by frame: it lasts its 10 s whatever the frame time of the frame in
// which the button started (the app passes frame times up to 0.25 s).
TEST_F(ButtonSkillTest, TheCooldownLastsItsLengthWhateverTheFrameTheButtonStartedOn) {
    constexpr float kGameFrame = 1.0f / 60.0f;
    for (float startFrame : {1.0f / 30.0f, 0.1f, 0.25f}) {
        SCOPED_TRACE(startFrame);
        auto* other = engine::UiBuilder::CreateRect("OtherBar", canvas->GetTransform())
                          ->GetGameObject()
                          ->AddComponent<SkillButtonController>();
        other->buttonPrefab = ButtonSkill::CreateTemplate();
        StepFrames(1, kStep);       // the bar makes its button
        StepFrames(1, startFrame);  // the button starts
        StepFrames(1, kGameFrame);
        ButtonSkill* button = other->buttonSkills.at(0).Get();
        SetStamina(100);
        button->OnClick();
        ASSERT_TRUE(button->blockSkill);
        int frames = 0;
        while (button->blockSkill && frames < 60 * 200) {
            StepFrames(1, kGameFrame);
            ++frames;
        }
        EXPECT_NEAR(frames * kGameFrame, ButtonSkill::kTestCooldown, 2 * kGameFrame);
        EventBus::Raise(GameEvent::OnCompleteSkill(0, 0));
        engine::Destroy(other->GetGameObject());
        StepFrames(1, kStep);
    }
}

// Refusals: too little stamina shows the stamina warning, a press while a skill of the character runs the
// busy one; neither spends or announces anything. A warning returns to its pool after its 0.5 s.
TEST_F(ButtonSkillTest, RefusedPressesShowTheirWarning) {
    ButtonSkill* button = Button(0);
    SetStamina(19);
    button->OnClick();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(dataUser.GetCurrentStamina(), 19);
    EXPECT_FALSE(button->blockSkill);
    EXPECT_EQ(ShownWarnings("Not enough stamina"), 1);
    StepSeconds(0.25, kStep);
    EXPECT_EQ(ShownWarnings("Not enough stamina"), 1);
    StepSeconds(0.3125, kStep);
    EXPECT_EQ(ShownWarnings("Not enough stamina"), 0);

    SetStamina(100);
    EventBus::Raise(GameEvent::OnStartSkillUse(0, 2));  // another skill of the same character
    started.clear();
    button->OnClick();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(dataUser.GetCurrentStamina(), 100);
    EXPECT_EQ(ShownWarnings("A skill is already running"), 1);
    EventBus::Raise(GameEvent::OnStartSkillUse(3, 0));  // another character's skill changes nothing
    EventBus::Raise(GameEvent::OnCompleteSkill(0, 2));
    EXPECT_TRUE(button->canUseSkill);
}

// The bar shows one button per unlocked skill in record order, makes buttons only when it needs more, hides
// the ones beyond the skills, and a rebuild returns a cooling button to ready at once.
TEST_F(ButtonSkillTest, TheBarShowsTheUnlockedSkillsAndReusesItsButtons) {
    shipped.level = 10;
    dataGame.SaveCurrentCharacter(2);  // OnChangeCharacter rebuilds the bar
    ASSERT_EQ(bar->buttonSkills.size(), 3u);
    std::vector<ButtonSkill*> made;
    for (size_t i = 0; i < 3; ++i) {
        made.push_back(Button(i));
        EXPECT_EQ(Button(i)->characterID, 2);
        EXPECT_EQ(Button(i)->skillID, static_cast<int>(i));
        EXPECT_EQ(Button(i)->skillStaminaCostText->text,
                  "Stamina : " + std::to_string(shipped.Skill(2, static_cast<int>(i)).StaminaCost));
    }
    StepFrames(1, kStep);  // the new buttons start
    EXPECT_EQ(Button(1)->localizationSkillName->GetTerm(), "CharacterSkill/idCharacter_2_idSkill_1_name");
    SetStamina(100);
    Button(1)->OnClick();
    ASSERT_TRUE(Button(1)->blockSkill);

    shipped.level = 1;
    dataGame.SaveCurrentCharacter(4);
    ASSERT_EQ(bar->buttonSkills.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Button(i), made[i]);
    EXPECT_TRUE(Button(0)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Button(1)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Button(2)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Button(0)->characterID, 4);

    shipped.level = 10;
    bar->LoadSkill();
    EXPECT_FALSE(Button(1)->blockSkill);
    EXPECT_TRUE(Button(1)->canUseSkill);
    EXPECT_TRUE(Button(1)->button->interactable());
    StepSeconds(10.5, kStep);
    EXPECT_FALSE(Button(1)->blockSkill);
}

// The face grows while hovered and shrinks back; a click runs onClick only while interactable.
TEST_F(ButtonSkillTest, TheFaceGrowsWhileHoveredAndClicksOnlyWhenInteractable) {
    ButtonSkillExtention* face = Button(0)->button.Get();
    int clicks = 0;
    face->onClick().AddListener([&clicks] { ++clicks; });
    engine::PointerEventData pointer;
    face->OnPointerEnter(pointer);
    StepSeconds(1.0, kStep);
    EXPECT_NEAR(face->GetTransform()->LocalScale().x, 1.1f, 1e-3f);
    face->OnPointerExit(pointer);
    StepSeconds(1.0, kStep);
    EXPECT_NEAR(face->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    face->SetInteractable(false);
    face->OnPointerClick(pointer);
    EXPECT_EQ(clicks, 0);
    face->SetInteractable(true);
    started.clear();
    face->OnPointerClick(pointer);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Logged("PlaySFX Sfx_Button once"));
}

}  // namespace
}  // namespace skills_test
