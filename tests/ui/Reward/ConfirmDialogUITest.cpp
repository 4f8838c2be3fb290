/*
 * Exercises the yes/no dialog both through its buttons and through direct Yes and No calls. The
 * fixture creates one dialog, hides it and steps a frame, so a visible dialog in a test is the
 * work of ShowMessage. The actions handed to ShowMessage append to a shared list, which tells both
 * which one ran and how often.
 */
#include "ui/Reward/ConfirmDialogUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/Reward/RewardFixture.h"

namespace {

using rewardtest::RewardFixture;

class ConfirmDialogUITest : public RewardFixture {
protected:
    ConfirmDialogUITest() {
        dialog = ConfirmDialogUI::CreateTemplate()->Instantiate<ConfirmDialogUI>();
        dialog->Hide();
        StepFrames(1);
    }
    bool Shown() { return dialog->root->ActiveSelf(); }

    ConfirmDialogUI* dialog = nullptr;
    std::vector<std::string> answers;
};

TEST_F(ConfirmDialogUITest, EachAnswerRunsItsOwnActionThenHidesAndForgetsBoth) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        answers.clear();
        dialog->ShowMessage(
            "Sell all fish?", [this] { answers.push_back("yes"); }, [this] { answers.push_back("no"); });
        EXPECT_TRUE(Shown());
        EXPECT_EQ(dialog->messageText->text, "Sell all fish?");
        (yes ? dialog->yesButton : dialog->noButton)->Press();
        EXPECT_EQ(answers, std::vector<std::string>{yes ? "yes" : "no"});
        EXPECT_FALSE(Shown());
        // Both stored actions must be empty, including the one that did not run.
        EXPECT_FALSE(dialog->onYes);
        EXPECT_FALSE(dialog->onNo);
    }
}

TEST_F(ConfirmDialogUITest, AnswersWithoutActionsOnlyHide) {
    dialog->ShowMessage("Quit?", nullptr, nullptr);
    dialog->Yes();
    EXPECT_FALSE(Shown());
    // Yes has just hidden the dialog, so it is shown again to give No something to hide.
    dialog->ShowMessage("Quit?", nullptr, nullptr);
    dialog->No();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(HasErrors());
}

}  // namespace
