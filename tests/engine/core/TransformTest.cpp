/*
 * Checks world and local poses through a parent chain, reparenting, child lookup and order, active
 * state, and the changed flag. The tests build small hierarchies and compare positions with a
 * tolerance, since rotation leaves rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineTest {};

bool Near(const glm::vec3& a, const glm::vec3& b) {
  // All three components must lie within the tolerance.
  return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST_F(TransformTest, WorldPoseThroughTheHierarchy) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("child", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  // Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns to (0,
  // 2, 0) and moves to (10, 2, 0).
  EXPECT_TRUE(Near(child->transform().position(), {10, 2, 0}));
  EXPECT_NEAR(child->transform().angleZ(), 90.0f, 1e-3);
  EXPECT_TRUE(Near(child->transform().lossyScale(), {2, 2, 1}));
  child->transform().SetPosition({10, 4, 0});
  // The same steps undone: (10, 4, 0) less the parent's position is (0, 4, 0), which turns back to
  // (4, 0, 0) and halves to (2, 0, 0).
  EXPECT_TRUE(Near(child->transform().localPosition(), {2, 0, 0}));
  EXPECT_TRUE(Near(parent->transform().InverseTransformPoint({10, 4, 0}), {2, 0, 0}));
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
  GameObject* a = GameObject::Create("a");
  a->transform().SetPosition({5, 5, 0});
  GameObject* b = GameObject::Create("b");
  b->transform().SetPosition({1, 1, 0});
  b->transform().SetParent(&a->transform(), true);
  EXPECT_TRUE(Near(b->transform().position(), {1, 1, 0}));
  // Keeping the world position changes the local one: 1 - 5 is -4 on both axes.
  EXPECT_TRUE(Near(b->transform().localPosition(), {-4, -4, 0}));
  GameObject* c = GameObject::Create("c");
  c->transform().SetLocalPosition({1, 1, 0});
  c->transform().SetParent(&a->transform(), false);
  // With false the local position is kept, so the object moves to 1 + 5 = 6.
  EXPECT_TRUE(Near(c->transform().position(), {6, 6, 0}));
  // No cycles.
  a->transform().SetParent(&b->transform());
  // b is already under a, so the request is refused and a stays a root.
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_TRUE(log_.Contains("own descendant"));
}

TEST_F(TransformTest, HierarchySearchAndSiblings) {
  GameObject* root = GameObject::Create("root");
  GameObject* arm = GameObject::Create("arm", &root->transform());
  GameObject* hand = GameObject::Create("hand", &arm->transform());
  GameObject* leg = GameObject::Create("leg", &root->transform());
  EXPECT_EQ(root->transform().Find("arm/hand"), &hand->transform());
  // Find follows a path from the direct children, so a grandchild's bare name finds nothing;
  // FindDeep searches further down.
  EXPECT_EQ(root->transform().Find("hand"), nullptr);
  EXPECT_EQ(root->transform().FindDeep("hand"), &hand->transform());
  EXPECT_EQ(leg->transform().GetSiblingIndex(), 1);
  leg->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &leg->transform());
  // Moving leg to the front pushed arm from 0 to 1.
  EXPECT_EQ(arm->transform().GetSiblingIndex(), 1);
  hand->SetActive(false);
  EXPECT_FALSE(hand->activeInHierarchy());
  root->SetActive(false);
  EXPECT_FALSE(arm->activeInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(arm->activeInHierarchy());
  EXPECT_FALSE(hand->activeInHierarchy()) << "its own flag is still off";
}

TEST_F(TransformTest, HasChangedPropagatesToChildren) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->transform());
  // Clears flags left by the set-up, so only the parent's move below can set the child's.
  root->transform().ClearChanged();
  child->transform().ClearChanged();
  root->transform().SetLocalPosition({1, 0, 0});
  EXPECT_TRUE(child->transform().hasChanged());
}

}  // namespace
