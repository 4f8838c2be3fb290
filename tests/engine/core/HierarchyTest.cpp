/*
 * Checks how a tree of game objects affects positions, active state, component lookups and
 * destruction. Positions compose from parent to child, and reparenting either keeps the world
 * position or the local one. An inactive ancestor disables the components below it and hides them
 * from default searches. Destruction waits for the end of the frame, so that test has to step the
 * world before it looks.
 */
#include <gtest/gtest.h>

#include "support/WorldFixture.h"

using namespace engine;

namespace {

class HierarchyTest : public testing_support::WorldFixture {};

struct Marker : Component {};

// Scale applies first, then rotation, then translation: local (1, 0) becomes (2, 0), turns to (0,
// 2) and lands at (10, 2).
TEST_F(HierarchyTest, WorldPositionComposesParentTransforms) {
    auto* parent = GameObject::Create("p");
    parent->GetTransform()->SetLocalPosition({10, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    parent->GetTransform()->SetLocalEulerZ(90);
    auto* child = GameObject::Create("c", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({1, 0});
    Vector3 p = child->GetTransform()->Position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // Setting a world position must undo the parent's transform: world (0, 0) means local (0, 5)
    // here.
    child->GetTransform()->SetPosition({0, 0});
    Vector3 back = child->GetTransform()->Position();
    EXPECT_NEAR(back.x, 0, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST_F(HierarchyTest, SetParentKeepsWorldPositionUnlessAsked) {
    auto* a = GameObject::Create("a");
    a->GetTransform()->SetLocalPosition({5, 5});
    auto* b = GameObject::Create("b");
    b->GetTransform()->SetLocalPosition({1, 2});
    // Keeps the world position by default, so the local one becomes (1, 2) - (5, 5) = (-4, -3).
    b->GetTransform()->SetParent(a->GetTransform());
    EXPECT_EQ(b->GetTransform()->Position(), (Vector3{1, 2}));
    EXPECT_EQ(b->GetTransform()->LocalPosition(), (Vector3{-4, -3}));
    auto* c = GameObject::Create("c");
    c->GetTransform()->SetLocalPosition({1, 2});
    // With false the local (1, 2) stays and the world position moves to (6, 7).
    c->GetTransform()->SetParent(a->GetTransform(), false);
    EXPECT_EQ(c->GetTransform()->Position(), (Vector3{6, 7}));
    EXPECT_EQ(a->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(a->GetTransform()->Find("c"), c->GetTransform());
    EXPECT_EQ(c->GetTransform()->GetSiblingIndex(), 1);
    c->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(a->GetTransform()->GetChild(0), c->GetTransform());
}

TEST_F(HierarchyTest, ParentingUnderInactiveObjectDisables) {
    struct Counter : Component {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    // Adding to an active object enables at once. That is the first enable; leaving the hidden
    // parent below is the second.
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    c->GetTransform()->SetParent(hidden->GetTransform());
    EXPECT_EQ(c->disables, 1);
    EXPECT_FALSE(c->IsActiveAndEnabled());
    c->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(c->enables, 2);
}

TEST_F(HierarchyTest, ComponentLookupsWalkTheHierarchy) {
    auto* root = GameObject::Create("root");
    root->AddComponent<Marker>();
    auto* mid = GameObject::Create("mid", root->GetTransform());
    auto* leaf = GameObject::Create("leaf", mid->GetTransform());
    auto* m = leaf->AddComponent<Marker>();
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m);
    // The search starts at the object itself and climbs; mid has no Marker, so root's is found.
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), root->GetComponent<Marker>());
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    // Hides leaf as well, though leaf's own flag is unchanged. Passing true counts it again.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("leaf"), leaf);
}

TEST_F(HierarchyTest, DestroyTokenCancelsWithTheObject) {
    auto* go = GameObject::Create("a");
    CancelToken token = go->DestroyToken();
    bool cancelled = false;
    token.OnCancel([&] { cancelled = true; });
    Destroy(go);
    // Destroy only asks; the token fires when the object really goes.
    EXPECT_FALSE(token.IsCancelled());
    StepFrames(1);
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_TRUE(cancelled);
}

}  // namespace
