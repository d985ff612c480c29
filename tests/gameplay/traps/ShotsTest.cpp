/*
 * Fires blades and laser bullets at the doll, at a wall or past a trigger, and checks when each
 * one blows up, whom it hurts and whether it slows the game. Fire creates the shot, lets one frame
 * pass and calls shoot(); the tests then step frame by frame until a flag or a recorded blast
 * shows the contact. Blasts arrive through the Explosive::onBlowUp event and part hits through
 * hits_, so a test can tell a hit from a blast and time the gap between them.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/templates/ExplosiveTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/traps/ExplodingBlade.h"
#include "gameplay/traps/LaserBullet.h"
#include "tests/gameplay/traps/FloatingDollRun.h"

namespace {

// Shots from the turrets' templates, fired in a run whose doll floats above the level.
class Shots : public FloatingDollRun {
 protected:
  // The base SetUp must run first, because the subscription needs the run it builds. Name and time
  // are pushed together, so the same index in both lists means the same blast.
  void SetUp() override {
    FloatingDollRun::SetUp();
    Explosive::onBlowUp().Subscribe(run(), [this](Explosive& e) {
      blasts_.push_back(e.gameObject().name());
      blastTimes_.push_back(engine::Time::time());
    });
  }
  // A shot from `prefab`, `distance` units left of `target`, aimed along +x.
  template <class T>
  T& Fire(const engine::Prefab& prefab, const glm::vec3& target, float distance) {
    engine::GameObject* object = engine::Instantiate(
        prefab, target - glm::vec3(distance, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    T* shot = object->GetComponent<T>();
    // This frame passes before shoot(), so frames counted by a test after Fire returns are frames
    // of flight.
    Frames(1);
    shot->shoot();
    return *shot;
  }
  engine::GameObject& WallAt(const glm::vec3& at) {
    engine::GameObject& wall = *engine::GameObject::Create("Wall");
    wall.transform().SetPosition(at);
    wall.AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 10.0f, 1.0f));
    return wall;
  }

  std::vector<std::string> blasts_;
  std::vector<float> blastTimes_;
};

TEST_F(Shots, ABladeSticksInADollPartHurtsItAndBlowsUpASecondLater) {
  DollPart& chest = part("Chest");
  auto& blade = Fire<ExplodingBlade>(explosive_templates::ExplodingBlade(),
                                     chest.rigidbody->position(), 6.0f);
  EXPECT_TRUE(blade.flying);
  // Stops at the frame of the contact, so the time read below is right to about a frame; the limit
  // of 60 ends the wait if the blade misses.
  for (int i = 0; i < 60 && blade.canAttach; ++i) Frames(1);
  ASSERT_FALSE(blade.canAttach);
  const float stuck = engine::Time::time();
  EXPECT_FALSE(blade.flying);
  ASSERT_EQ(hits_.size(), 1u);
  // The part is looked up by the name recorded with the hit, because another part may lie in the
  // blade's way to the chest and have a different multiplier.
  const DollPart& hit = *doll().getPart(hits_[0].first);
  EXPECT_EQ(hits_[0].second, static_cast<int>(blade.speed * hit.partDamageMulti));
  EXPECT_FALSE(blade.collider->isTrigger());
  EXPECT_TRUE(log_.Contains("blade attach"));
  // The flights of 0.9 s and then 0.2 s put the blast between 0.9 and 1.1 s after the contact.
  FlyFor(0.9f);
  EXPECT_TRUE(blasts_.empty());
  FlyFor(0.2f);
  ASSERT_EQ(blasts_, std::vector<std::string>{"ExplodingBlade"});
  EXPECT_NEAR(blastTimes_[0] - stuck, ExplodingBlade::kFuse, 2.0f / 60.0f);
  // The slow-motion setting is on by default: the blast slows the game.
  EXPECT_LT(engine::Time::timeScale(), 1.0f);
}

TEST_F(Shots, WithSlowMotionOffABladeNeverSlowsTheGame) {
  engine::PlayerPrefs::SetInt("Slow", 0);
  Fire<ExplodingBlade>(explosive_templates::ExplodingBlade(), part("Chest").rigidbody->position(),
                       6.0f);
  // Long enough for the flight of 6 units and the fuse together.
  FlyFor(1.5f);
  EXPECT_EQ(hits_.size(), 1u);
  EXPECT_EQ(blasts_, std::vector<std::string>{"ExplodingBlade"});
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Shots, ABladeIntoAWallBlowsUpAtOnceWithoutHurtingAnyone) {
  const glm::vec3 start = part("Chest").rigidbody->position() + glm::vec3(0.0f, 30.0f, 0.0f);
  WallAt(start + glm::vec3(4.0f, 0.0f, 0.0f));
  Fire<ExplodingBlade>(explosive_templates::ExplodingBlade(), start, 0.0f);
  // The limit of 30 frames is half a second, shorter than the fuse of about one second, so a blast
  // seen here cannot have waited for the fuse.
  for (int i = 0; i < 30 && blasts_.empty(); ++i) Frames(1);
  EXPECT_EQ(blasts_, std::vector<std::string>{"ExplodingBlade"});
  EXPECT_TRUE(hits_.empty());
  // The slow-motion setting is still at its default here, so it is the hit on a wall that leaves
  // the game at full speed.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Shots, ALaserBulletFliesAlongItsRightAxisPastTriggersIntoAWall) {
  const glm::vec3 start = part("Chest").rigidbody->position() + glm::vec3(0.0f, 30.0f, 0.0f);
  engine::GameObject& slot = *engine::GameObject::Create("Slot");
  slot.transform().SetPosition(start + glm::vec3(3.0f, 0.0f, 0.0f));
  slot.AddComponent<engine::BoxCollider>(glm::vec3(2.0f)).SetTrigger(true);
  WallAt(start + glm::vec3(12.0f, 0.0f, 0.0f));
  auto& bullet = Fire<LaserBullet>(explosive_templates::LaserBullet(), start, 0.0f);
  EXPECT_EQ(bullet.shootVector, glm::vec3(1.0f, 0.0f, 0.0f));
  Frames(3);
  // Three frames of flight cover speed * 3 / 60, a twentieth of the speed, with nothing lost to
  // drag or to the trigger.
  EXPECT_NEAR(bullet.transform().position().x - start.x, bullet.speed * 3.0f / 60.0f, 1e-3f);
  EXPECT_TRUE(blasts_.empty());  // the trigger without a body let it pass
  for (int i = 0; i < 30 && blasts_.empty(); ++i) Frames(1);
  EXPECT_EQ(blasts_, std::vector<std::string>{"LaserBullet"});
}

TEST_F(Shots, ALevelResetClearsTheShotsInTheScene) {
  engine::Instantiate(explosive_templates::ExplodingBlade());
  engine::Instantiate(explosive_templates::LaserBullet());
  Frames(1);
  run().currentLevel()->ResetLevel();
  // The lookup waits a frame, so that objects removed at the end of a frame are gone too.
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("ExplodingBlade"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("LaserBullet"), nullptr);
  // Clearing a shot must not count as blowing it up, or a reset would set off blasts.
  EXPECT_TRUE(blasts_.empty());
}

}  // namespace
