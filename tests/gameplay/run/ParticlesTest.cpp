/*
 * Checks how long particle copies live and how the trail from a torn limb spawns them. The manager
 * keeps its living copies in one list, which the tests read through Alive, while the prefab's
 * builder counts every copy ever made. Comparing the two tells a copy that has expired from one
 * that was never spawned. Lifetimes run on game time, so the time scale changes how many frames
 * they last.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/run/GameParticlesManager.h"
#include "tests/support/EngineTest.h"

namespace {

class Effects : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    manager_ = &engine::GameObject::Create("Particles")->AddComponent<GameParticlesManager>();
    effect_ = {"Spark", [this](engine::GameObject&) { ++built_; }};
    limb_ = engine::GameObject::Create("Limb");
    // The order matters: the trail starts at the third child, so Stump has to come last.
    for (const char* child : {"Skin", "Detail", "Stump"})
      engine::GameObject::Create(child, &limb_->transform());
    limb_->transform().GetChild(2)->SetLocalPosition({0.0f, -0.7f, 0.0f});
  }
  std::size_t Alive() const { return manager_->instantiatedPaticles.size(); }

  GameParticlesManager* manager_ = nullptr;
  engine::Prefab effect_;
  engine::GameObject* limb_ = nullptr;
  int built_ = 0;
};

TEST_F(Effects, EachEffectGoesAfterItsLifetimeInGameTime) {
  manager_->showParticle(effect_, {1, 2, 0}, {0, 0, 90}, nullptr, 1.0f);
  ASSERT_EQ(Alive(), 1u);
  // This plain pointer is good only while the effect lives, so it is not used after the frames
  // below.
  const engine::GameObject* copy = manager_->instantiatedPaticles.front().get();
  EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 0));
  EXPECT_NEAR(copy->transform().angleZ(), 90.0f, 1e-3f);
  engine::Time::SetTimeScale(0.0f);  // a pause holds it
  Frames(120);
  EXPECT_EQ(Alive(), 1u);
  engine::Time::SetTimeScale(0.5f);  // slow motion stretches it
  // At half speed 90 frames are 0.75 s of game time, short of the 1 s lifetime; 40 more make about
  // 1.08 s.
  Frames(90);
  EXPECT_EQ(Alive(), 1u);
  Frames(40);
  EXPECT_EQ(Alive(), 0u);
  manager_->showParticle({}, {0, 0, 0}, {0, 0, 0}, nullptr, 1.0f);  // an empty template
  EXPECT_EQ(Alive(), 0u);
}

TEST_F(Effects, ATearTrailSpawnsSeventySixCopiesAtTheStump) {
  limb_->transform().SetPosition({5.0f, 5.0f, 0.0f});
  manager_->showTearParticle(effect_, limb_->transform());
  EXPECT_EQ(built_, 1);
  EXPECT_EQ(manager_->instantiatedPaticles.front()->transform().position(),
            glm::vec3(5.0f, 4.3f, 0.0f));
  // Each wait of 0.04 s ends on the frame after it runs out: 3 frames at 60 frames a second.
  Frames(300);
  // The first copy came with the call itself. The other 75 take 3 frames each, 225 in all, so 300
  // frames are enough to show that the trail stops by itself.
  EXPECT_EQ(built_, 76);
}

TEST_F(Effects, AResetStopsTheTrailAndRemovesEveryCopy) {
  manager_->showTearParticle(effect_, limb_->transform());
  Frames(30);
  const int spawned = built_;
  ASSERT_GT(Alive(), 5u);
  // The references are copied because the reset empties the manager's own list; afterwards they
  // show that the objects themselves are gone too.
  std::vector<engine::Ref<engine::GameObject>> copies = manager_->instantiatedPaticles;
  manager_->ResetParticles();
  Frames(60);
  EXPECT_EQ(built_, spawned);
  EXPECT_EQ(Alive(), 0u);
  for (const auto& copy : copies) EXPECT_FALSE(copy);
}

TEST_F(Effects, ATrailEndsWhenItsLimbGoes) {
  manager_->showTearParticle(effect_, limb_->transform());
  Frames(10);
  engine::Object::Destroy(limb_);
  // These frames let the trail notice the loss before the count is taken. Only 70 frames pass in
  // the whole test, too few for a full trail to have run out.
  Frames(30);
  const int spawned = built_;
  Frames(30);
  EXPECT_EQ(built_, spawned);
}

}  // namespace
