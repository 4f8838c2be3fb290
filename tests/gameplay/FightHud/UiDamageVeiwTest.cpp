/*
 * Drives the damage number panel through hits and fixed frame steps, then checks the labels it
 * shows and the two free lists they come from. A hit takes the label at the front of the list for
 * its kind, writes the negated damage, places it over the given world point and starts its
 * animation; after one second the label is hidden and joins the back of the list. Tests therefore
 * fetch a label before the hit that will take it. Time passes only through StepFrames and
 * StepSeconds, where 64 frames of kDt make one second.
 */
#include <gtest/gtest.h>

#include <string>

#include "FightHudFixture.h"
#include "engine/render/Palette.h"

using namespace fighthud_test;

namespace {

class UiDamageVeiwTest : public FightHudFixture {
protected:
    // Fills both pools first, since the helpers below dereference the lists without checking that
    // they exist.
    UiDamageVeiwTest() { damageVeiw->Init(); }

    int Free() const { return static_cast<int>(damageVeiw->textDamageList->size()); }
    int FreeCritical() const { return static_cast<int>(damageVeiw->textCriticalDamageList->size()); }
    // Counts free labels and labels in flight alike, of both kinds, because a taken label stays
    // under the parent. A rise in this number means a new label was made.
    int Labels() const { return damageVeiw->parent->GetTransform()->ChildCount(); }
    UiTextDamage* FreeAt(int index) const { return (*damageVeiw->textDamageList)[size_t(index)].Get(); }
    static engine::Vector2 Anchored(engine::Component* label) {
        return engine::RectTransform::Of(label->GetGameObject())->AnchoredPosition();
    }
    static float Alpha(UiTextDamage* label) { return label->canvasGroup->alpha; }
};

TEST_F(UiDamageVeiwTest, EachPoolIsMadeOnceWithInactiveLabelsUnderTheParent) {
    EXPECT_EQ(Free(), damageVeiw->numberPool);
    EXPECT_EQ(FreeCritical(), damageVeiw->numberCriticalPool);
    EXPECT_EQ(Labels(), damageVeiw->numberPool + damageVeiw->numberCriticalPool);
    // Repeated set-up calls must leave a filled pool alone; otherwise the child count would grow.
    damageVeiw->InitDamagePool();
    damageVeiw->InitCriticalDamagePool();
    damageVeiw->Init();
    EXPECT_EQ(Labels(), damageVeiw->numberPool + damageVeiw->numberCriticalPool);
    for (engine::Transform* child : damageVeiw->parent->GetTransform()->Children())
        EXPECT_FALSE(child->GetGameObject()->ActiveSelf()) << child->GetName();
}

TEST_F(UiDamageVeiwTest, RodAndSkillHitsShowTheNegatedWholeDamageInTheirColours) {
    struct Case {
        TypeDamage type;
        float damage;
        const char* shown;
        // A pointer to member, because the colour has to be read from whichever label the hit
        // takes.
        engine::Rgba8 UiTextDamage::*colour;
    };
    // The fraction is cut, not rounded: 20.9 gives -20. 0.4 becomes 0 and shows no minus sign, and
    // 1e12 is held at the largest int, 2147483647, before it is negated.
    const Case cases[] = {
        {TypeDamage::Rod, 20.9f, "-20", &UiTextDamage::colorRope},
        {TypeDamage::Skill, 35.0f, "-35", &UiTextDamage::colorSkill},
        {TypeDamage::Rod, 0.4f, "0", &UiTextDamage::colorRope},
        {TypeDamage::Skill, 1e12f, "-2147483647", &UiTextDamage::colorSkill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // No frame runs inside the loop, so no label comes back and each case uses a fresh one.
        // Four cases plus the read of FreeAt(0) after the loop need at least five labels in the
        // pool.
        UiTextDamage* label = FreeAt(0);
        damageVeiw->OnTakeDamage(c.damage, c.type, {1, 2});
        EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(label->IsInAction());
        EXPECT_EQ(label->textDamage->text, c.shown);
        EXPECT_EQ(label->textDamage->color, UiTextDamage::ToColor(label->*c.colour));
        EXPECT_EQ(label->damageVeiw.Get(), damageVeiw);
        EXPECT_EQ(Alpha(label), 0.0f);
        // Over the head's world point (1, 2), as the main camera sees it.
        EXPECT_NEAR(Anchored(label).x, kUnit * 1, 1e-3f);
        EXPECT_NEAR(Anchored(label).y, kUnit * 2, 1e-3f);
    }
    EXPECT_EQ(FreeCritical(), damageVeiw->numberCriticalPool);
    EXPECT_NE(UiTextDamage::ToColor(FreeAt(0)->colorRope), UiTextDamage::ToColor(FreeAt(0)->colorSkill));
}

TEST_F(UiDamageVeiwTest, ACriticalHitOf60ShowsMinus60OnACriticalLabelInItsOwnColour) {
    UiTextCriticalDamage* label = (*damageVeiw->textCriticalDamageList)[0].Get();
    // Read before the hit, so the later comparison proves that a critical hit leaves the label's
    // colour as it was.
    const engine::Color colour = label->textDamage->color;
    damageVeiw->OnTakeDamage(60, TypeDamage::Critical, {-1, 0.5f});
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
    EXPECT_EQ(label->textDamage->text, "-60");
    EXPECT_EQ(label->textDamage->color, colour);
    EXPECT_EQ(colour, engine::Palette::Get("gold"));
    EXPECT_NEAR(Anchored(label).x, -kUnit, 1e-3f);
    EXPECT_NEAR(Anchored(label).y, kUnit * 0.5f, 1e-3f);
    EXPECT_EQ(Free(), damageVeiw->numberPool);
    EXPECT_EQ(FreeCritical(), damageVeiw->numberCriticalPool - 1);

    // It rises straight up by 40 to 59 in 0.2 s.
    const engine::Vector2 start = Anchored(label);
    StepFrames(13, kDt);  // 0.203 s
    const engine::Vector2 moved = Anchored(label);
    EXPECT_EQ(moved.x, start.x);
    EXPECT_GE(moved.y - start.y, 40.0f);
    EXPECT_LT(moved.y - start.y, 60.0f);
    // Equal to its own floor, so the rise is a whole number; with the bounds above it is one of 40
    // to 59.
    EXPECT_EQ(moved.y - start.y, std::floor(moved.y - start.y));
    StepFrames(51, kDt);  // 1 s
    EXPECT_FALSE(label->GetGameObject()->ActiveSelf());
    EXPECT_EQ((*damageVeiw->textCriticalDamageList).back().Get(), label);
}

TEST_F(UiDamageVeiwTest, ANormalLabelFadesInDriftsFadesOutAndComesBackAfterOneSecond) {
    UiTextDamage* label = FreeAt(0);
    damageVeiw->OnTakeDamage(20, TypeDamage::Rod, {0, 0});
    const engine::Vector2 start = Anchored(label);

    // The fade-in ends between frame 19 and frame 20, so the two checks pin its length to about
    // 0.3 s.
    StepFrames(19, kDt);  // 0.297 s
    EXPECT_GT(Alpha(label), 0.9f);
    EXPECT_LT(Alpha(label), 1.0f);
    StepFrames(1, kDt);  // 0.3125 s
    EXPECT_EQ(Alpha(label), 1.0f);
    // Kept for the check at 0.8125 s, which shows that the label does not move any further once it
    // has drifted this far.
    const engine::Vector2 drift = Anchored(label) - start;
    EXPECT_GE(drift.x, -40.0f);
    EXPECT_LT(drift.x, 40.0f);
    EXPECT_GE(drift.y, 10.0f);
    EXPECT_LT(drift.y, 40.0f);
    EXPECT_EQ(drift.x, std::floor(drift.x));
    EXPECT_EQ(drift.y, std::floor(drift.y));

    StepFrames(12, kDt);  // 0.5 s: the hold ends
    EXPECT_EQ(Alpha(label), 1.0f);
    StepFrames(2, kDt);
    EXPECT_LT(Alpha(label), 1.0f);
    StepFrames(18, kDt);  // 0.8125 s
    EXPECT_EQ(Alpha(label), 0.0f);
    EXPECT_EQ(Anchored(label), start + drift);

    // Frame 63 of 64: the label is already invisible but still active and out of the list, so the
    // return depends on the full second and not on the fade.
    StepFrames(11, kDt);  // 0.984 s
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Free(), damageVeiw->numberPool - 1);
    StepFrames(1, kDt);  // 1 s
    EXPECT_FALSE(label->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(label->IsInAction());
    EXPECT_EQ(Free(), damageVeiw->numberPool);
    EXPECT_EQ(FreeAt(Free() - 1), label);  // back at the end of the list
}

TEST_F(UiDamageVeiwTest, HitsBeyondThePoolMakeNewLabelsThatStayInThePool) {
    const int pool = damageVeiw->numberPool;
    const int labels = Labels();
    for (int i = 0; i < pool + 3; ++i) {
        damageVeiw->OnTakeDamage(10, TypeDamage::Rod, {0, 0});
        // A label flies for 64 frames and a hit comes every 4, so at most 16 are in flight
        // together. Exactly 3 new labels therefore requires a starting pool of 13 or fewer.
        StepFrames(4, kDt);  // 16 hits a second
    }
    EXPECT_EQ(Labels(), labels + 3);
    // The last label has flown for only 4 frames; a further second brings it back, so the free
    // count covers the whole pool.
    StepSeconds(1.0, kDt);
    EXPECT_EQ(Free(), pool + 3);

    // The larger pool now covers the same load without making more.
    for (int i = 0; i < pool + 3; ++i) {
        damageVeiw->OnTakeDamage(10, TypeDamage::Skill, {0, 0});
        StepFrames(4, kDt);
    }
    StepSeconds(1.0, kDt);
    EXPECT_EQ(Labels(), labels + 3);
    EXPECT_EQ(Free(), pool + 3);
}

TEST_F(UiDamageVeiwTest, AFreeLabelIsTakenFromTheFrontAndAReturnedOneJoinsTheEnd) {
    UiTextDamage* first = FreeAt(0);
    UiTextDamage* second = FreeAt(1);
    EXPECT_EQ(damageVeiw->GetTextDamage(), first);
    EXPECT_EQ(FreeAt(0), second);
    damageVeiw->ReturnTextDamage(first);
    // A second entry for the same label would let two hits share it, so the repeated return must
    // change nothing.
    damageVeiw->ReturnTextDamage(first);  // once only
    EXPECT_EQ(FreeAt(Free() - 1), first);
    EXPECT_EQ(Free(), damageVeiw->numberPool);
}

TEST_F(UiDamageVeiwTest, ALabelInFlightWhenThePanelHidesGoesBackToThePool) {
    UiTextDamage* label = FreeAt(0);
    damageVeiw->OnTakeDamage(20, TypeDamage::Rod, {0, 0});
    StepFrames(10, kDt);
    damageVeiw->GetGameObject()->SetActive(false);
    // Checked with no frame in between: hiding the panel ends the flight and returns the label at
    // once.
    EXPECT_FALSE(label->IsInAction());
    EXPECT_EQ(Free(), damageVeiw->numberPool);
    damageVeiw->GetGameObject()->SetActive(true);
    // Runs past the label's original end time, so a leftover return from the cut-off flight would
    // show up as an extra free label.
    StepSeconds(1.0, kDt);
    EXPECT_FALSE(label->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Free(), damageVeiw->numberPool);

    // A hit while the panel is hidden does not take a label out for good either.
    damageVeiw->GetGameObject()->SetActive(false);
    damageVeiw->OnTakeDamage(20, TypeDamage::Rod, {0, 0});
    damageVeiw->OnTakeDamage(60, TypeDamage::Critical, {0, 0});
    EXPECT_EQ(Free(), damageVeiw->numberPool);
    EXPECT_EQ(FreeCritical(), damageVeiw->numberCriticalPool);
}

TEST_F(UiDamageVeiwTest, APanelWithoutTemplatesLogsAndShowsNothing) {
    engine::GameObject* object =
        engine::GameObject::CreateWith<engine::RectTransform>("Bare", canvas->GetTransform());
    auto* bare = object->AddComponent<UiDamageVeiw>();
    // Asks for two labels, so that the empty list below comes from the absent template and not
    // from a pool size of zero.
    bare->numberPool = 2;
    bare->Init();
    bare->OnTakeDamage(20, TypeDamage::Rod, {0, 0});
    StepFrames(2, kDt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "UiDamageVeiw: no damage label template is set"));
    // The list must exist even though it is empty, and the hit above must not have added a label
    // to it.
    EXPECT_TRUE(bare->textDamageList->empty());
}

}  // namespace
