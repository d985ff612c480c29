/*
 * Checks the traps' static formulas directly, then runs each trap from its template in a launched
 * run beside the floating doll. In many tests the trap stands 200 units up and the test calls its
 * handler itself, so the test picks the collider and the moment; in the saw, steam and ball tests
 * the simulation makes the contacts. Delayed effects show only after Frames or FlyFor has moved
 * time on, so the number of frames before a check is part of what it proves. Results are read from
 * the traps' public fields, from log_ and from hits_, and log_ is cleared where a second firing
 * must be told from the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/templates/TrapTemplates.h"
#include "content/templates/TurretTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/props/Ground.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/traps/BearTrap.h"
#include "gameplay/traps/BearTrapTeeth.h"
#include "gameplay/traps/BounceWhenHit.h"
#include "gameplay/traps/Bouncy.h"
#include "gameplay/traps/Boxing.h"
#include "gameplay/traps/Piston.h"
#include "gameplay/traps/Saw.h"
#include "gameplay/traps/SawPendulum.h"
#include "gameplay/traps/SpringTrap.h"
#include "gameplay/traps/Steam.h"
#include "gameplay/traps/Turrets.h"
#include "tests/gameplay/traps/FloatingDollRun.h"

namespace {

TEST(SawDamage, RelativeSpeedTimesMultiplierPlusTheLeastDamageHalvesToEven) {
  struct Case {
    float speed, multi;
    int minDamage, damage;
  };
  // The product is rounded before the least damage is added, and a tie goes to the even neighbour:
  // 2.5 becomes 2 and gives 22 with 20 added, while 3.5 becomes 4 and gives 24. Only the size of
  // the speed counts, so -4 x 0.75 adds 3 and gives 23.
  const Case cases[] = {
      {0.5f, 1.0f, 0, 0},     {1.5f, 1.0f, 0, 2},    {2.5f, 1.0f, 20, 22},
      {3.5f, 1.0f, 20, 24},   {2.0f, 1.25f, 20, 22}, {6.0f, 1.25f, 20, 28},
      {-4.0f, 0.75f, 20, 23}, {10.0f, 0.75f, 0, 8},  {0.0f, 1.0f, 20, 20},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Saw::SliceDamage(c.speed, c.multi, c.minDamage), c.damage)
        << c.speed << " x " << c.multi << " + " << c.minDamage;
}

TEST(SawPendulumThrow, UpwardsAndAwayToTheSideTheBodyStandsOn) {
  struct Case {
    glm::vec3 arm, other, direction;
  };
  const float r2 = 1.0f / std::sqrt(2.0f);
  // Only the x difference tells, with a fixed 1 for the upward part before scaling to unit length.
  // In the last case x is 1 - 4 = -3, so (-3, 1) is divided by the square root of 10; the heights
  // 9 and 20 do not enter. The first case has no x difference and goes straight up.
  const Case cases[] = {
      {{0, 0, 0}, {0, -5, 0}, {0, 1, 0}},
      {{0, 0, 0}, {1, -5, 0}, {r2, r2, 0}},
      {{4, 9, 0}, {1, 20, 0}, {-3.0f / std::sqrt(10.0f), 1.0f / std::sqrt(10.0f), 0}},
  };
  for (const Case& c : cases) {
    const glm::vec3 d = SawPendulum::ThrowDirection(c.arm, c.other);
    EXPECT_NEAR(d.x, c.direction.x, 1e-5f);
    EXPECT_NEAR(d.y, c.direction.y, 1e-5f);
    EXPECT_EQ(d.z, 0.0f);
  }
}

// Traps from their templates next to a doll floating in a launched run.
class MechanicalTraps : public FloatingDollRun {
 protected:
  // A trap far from the doll (its zone empty), driven by handing it the doll's colliders.
  template <class T>
  T& Place(const engine::Prefab& prefab, glm::vec3 offset = {0.0f, 200.0f, 0.0f}) {
    // The component may sit on a child of the template's root, so the whole hierarchy is searched.
    // The prefab must hold a T, because the result is dereferenced.
    T* trap = PlaceByChest(prefab, offset).GetComponentInChildren<T>(true);
    Frames(1);
    return *trap;
  }
  // Gives the handlers the same collider that a real overlap with this part would pass, so a trap
  // can look up the part and its body from it.
  engine::Collider& ColliderOf(const char* name) const {
    return *part(name).gameObject().GetComponent<engine::Collider>();
  }
};

TEST_F(MechanicalTraps, APistonIsSetOffByTheChestOnlyAndItsResetStopsTheStroke) {
  auto& piston = Place<Piston>(trap_templates::Piston());
  engine::Rigidbody& head = *piston.mover;
  for (const char* name : {"RightHand", "Head", "Hip"}) piston.OnTriggerEnter(ColliderOf(name));
  // A third of a second is enough for a wrongly started stroke to show in the head's position.
  Frames(20);
  EXPECT_FALSE(piston.active);
  EXPECT_EQ(head.transform().localPosition(), glm::vec3(0.0f));
  EXPECT_TRUE(piston.trigger->enabled());

  piston.OnTriggerEnter(ColliderOf("Chest"));
  EXPECT_TRUE(piston.active);
  EXPECT_FALSE(piston.trigger->enabled());  // it fires once
  // The lowest point over 40 frames is kept, because the head's height at one chosen frame need
  // not be the end of the stroke.
  float deepest = 0.0f;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    deepest = std::min(deepest, head.transform().localPosition().y);
  }
  EXPECT_NEAR(deepest, -piston.amount, 0.05f);  // along its own down axis, no further

  // The reset is checked before another frame passes, so it has to put the head back at once and
  // not by moving it over time.
  piston.ResetPiston();
  EXPECT_FALSE(piston.active);
  EXPECT_EQ(head.transform().localPosition(), glm::vec3(0.0f));
  EXPECT_TRUE(piston.trigger->enabled());
  Frames(30);  // no stroke runs on after the reset
  EXPECT_NEAR(head.transform().localPosition().y, 0.0f, 1e-4f);

  // A new trigger runs one stroke routine, not two on top of each other.
  piston.OnTriggerEnter(ColliderOf("Chest"));
  // Starting again from zero matters: the depth left from the first stroke would satisfy the check
  // below on its own. Two routines adding up would go past -amount and fail it.
  deepest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    deepest = std::min(deepest, head.transform().localPosition().y);
  }
  EXPECT_NEAR(deepest, -piston.amount, 0.05f);
}

TEST_F(MechanicalTraps, TheGlovePunchesTheChestOncePerRunAShortMomentAfterItComesIn) {
  auto& glove = Place<Boxing>(trap_templates::BoxingGlove());
  engine::Rigidbody& chest = *part("Chest").rigidbody;
  // A part other than the chest must not use up the glove's single punch.
  glove.OnTriggerEnter(ColliderOf("RightHand"));
  EXPECT_TRUE(glove.canActive);
  glove.OnTriggerEnter(ColliderOf("Chest"));
  EXPECT_FALSE(glove.canActive);
  EXPECT_EQ(glove.savedRB.get(), &chest);
  EXPECT_TRUE(log_.Contains("bõing"));
  Frames(1);  // 1/60 s: before the punch
  EXPECT_FALSE(log_.Contains("addForceBox"));
  // The speed is taken after the trigger but before the punch, so the gain measured below belongs
  // to the punch, which lands in one of the next two frames.
  const float before = glm::length(chest.velocity());
  Frames(2);
  EXPECT_TRUE(log_.Contains("addForceBox"));
  EXPECT_GT(glm::length(chest.velocity()), before + 5.0f);
  // The chest was thrown away from the glove, which stands above the doll.
  EXPECT_LT(chest.velocity().y, 0.0f);

  // Without clearing, the line from the first punch would still be found and the check below could
  // not tell that the second trigger did nothing.
  log_.Clear();
  glove.OnTriggerEnter(ColliderOf("Chest"));
  Frames(3);
  EXPECT_FALSE(log_.Contains("addForceBox"));
  run().currentLevel()->AllowActive();  // the next launch
  EXPECT_TRUE(glove.canActive);
  EXPECT_EQ(glove.glove->localPosition(), glm::vec3(1.2f, 0.0f, 0.0f));
}

TEST_F(MechanicalTraps, TheSpringThrowsAPartUpOnlyFromFiveUnitsASecond) {
  auto& spring = Place<SpringTrap>(trap_templates::SpringPlate());
  engine::Rigidbody& foot = *part("Hip").rigidbody;
  // The limit is inclusive: a fall of 4.9 leaves the spring armed with nothing scheduled, and 5.0
  // sets it off. The body called foot here is the hip's.
  foot.SetVelocity({0.0f, -4.9f, 0.0f});
  spring.OnTriggerEnter(ColliderOf("Hip"));
  EXPECT_FALSE(spring.IsInvoking("AddForce"));
  EXPECT_TRUE(spring.canActive);

  foot.SetVelocity({0.0f, -5.0f, 0.0f});
  spring.OnTriggerEnter(ColliderOf("Hip"));
  EXPECT_TRUE(spring.IsInvoking("AddForce"));
  EXPECT_FALSE(spring.canActive);
  // Taking the fall away leaves the push as the source of the upward speed. The two flights then
  // bracket its delay: under 1 unit a second after 0.15 s, above 5 after 0.2 s.
  doll().NoVelocity();
  FlyFor(0.15f);
  EXPECT_LT(foot.velocity().y, 1.0f);
  FlyFor(0.05f);
  EXPECT_GT(foot.velocity().y, 5.0f);
  // It re-arms itself when its spring has settled.
  FlyFor(0.5f);
  EXPECT_TRUE(spring.canActive);
}

TEST_F(MechanicalTraps, TheSpringsDelayedPushSkipsABodyThatHasGone) {
  auto& spring = Place<SpringTrap>(trap_templates::SpringPlate());
  engine::GameObject& ball = *engine::GameObject::Create("Ball");
  auto& body = ball.AddComponent<engine::Rigidbody>();
  // Setting savedRb and calling SpringAnimation by hand skips the trigger, so a plain body that is
  // no doll part can be the one waiting for the push.
  spring.savedRb = body;
  body.SetVelocity({0.0f, -8.0f, 0.0f});
  spring.SpringAnimation();
  ASSERT_TRUE(spring.IsInvoking("AddForce"));
  // The body has to go between the scheduling and the push. By then savedRb no longer refers to a
  // live object, and the push must test it before use.
  engine::Object::Destroy(&ball);
  Frames(20);  // the push comes and finds nothing
  EXPECT_FALSE(spring.savedRb);
}

TEST_F(MechanicalTraps, TheBearTrapSnapsShutInAQuarterSecondAndOpensOnReset) {
  auto& trap = Place<BearTrap>(trap_templates::BearTrap());
  trap.OnTriggerEnter(ColliderOf("Hip"));
  Frames(6);  // 0.1 s: under way
  const float partway = trap.Right->transform().eulerAngles().z;
  EXPECT_GT(partway, 5.0f);
  EXPECT_LT(partway, BearTrap::kJawAngle - 5.0f);
  // Twelve more frames make 0.3 s in all, just past the quarter second, so both jaws must have
  // reached their end angles, equal in size and opposite in sign.
  Frames(12);
  EXPECT_NEAR(trap.Right->transform().angleZ(), BearTrap::kJawAngle, 0.01f);
  EXPECT_NEAR(trap.Left->transform().angleZ(), -BearTrap::kJawAngle, 0.01f);
  run().currentLevel()->ResetLevel();
  EXPECT_NEAR(trap.Right->transform().angleZ(), 0.0f, 1e-4f);
  EXPECT_NEAR(trap.Left->transform().angleZ(), 0.0f, 1e-4f);
}

TEST_F(MechanicalTraps, ASawCutsAndThrowsAPartEveryStepOfTheContactAndHushesTheDoll) {
  auto& saw = Place<Saw>(trap_templates::Saw());
  // The doll falls onto the blade.
  saw.transform().root().SetPosition(part("Chest").rigidbody->position() -
                                     glm::vec3(0.0f, 6.0f, 0.0f));
  // Place has put the saw high above the doll, so the root was moved under the chest first;
  // gravity then brings the parts down on the blade and the contacts are real ones.
  engine::Physics::SetGravity({0.0f, -60.0f, 0.0f});
  FlyFor(1.0f);
  ASSERT_GE(hits_.size(), 3u);
  int sawHits = 0;
  // A hit counts as a cut from the doll's minDamage up, the floor that SliceDamage adds to: even a
  // speed of 0 with a floor of 20 gives 20. Weaker hits are left out of the count.
  for (const auto& [name, damage] : hits_)
    if (damage >= doll().minDamage) ++sawHits;
  EXPECT_GE(sawHits, 3);
  EXPECT_TRUE(log_.Contains("sawColl"));
  EXPECT_FALSE(doll().allowSound);
  // The doll sounds again 2.5 s after the first cut, even once the saw is gone.
  engine::Object::Destroy(&saw.transform().root().gameObject());
  FlyFor(Saw::kQuietSeconds + 0.1f);
  EXPECT_TRUE(doll().allowSound);
}

TEST_F(MechanicalTraps, WithTheSoundOffASawLeavesTheDollsVoiceAlone) {
  // The setting is written before the saw is placed and touches anything, so it holds from the
  // first contact on.
  engine::PlayerPrefs::SetInt("Sound", 0);
  auto& saw = Place<Saw>(trap_templates::Saw());
  saw.transform().root().SetPosition(part("Chest").rigidbody->position() -
                                     glm::vec3(0.0f, 6.0f, 0.0f));
  engine::Physics::SetGravity({0.0f, -60.0f, 0.0f});
  FlyFor(0.5f);
  // This line proves that the contact took place; without it the two checks below would also pass
  // for a doll that missed the blade.
  EXPECT_TRUE(log_.Contains("sawColl"));
  EXPECT_TRUE(doll().allowSound);
  EXPECT_FALSE(saw.hitAudio->isPlaying());
}

TEST_F(MechanicalTraps, TheSteamLiftsEveryBodyInItsPlumeWhateverItsMass) {
  auto& steam = Place<Steam>(trap_templates::SteamVent());
  std::vector<engine::Rigidbody*> bodies;
  for (const float mass : {0.5f, 8.0f}) {
    engine::GameObject& box = *engine::GameObject::Create("Box");
    // The first box goes one unit left of the vent's centre and the second one unit right, so both
    // are in the plume and do not touch each other.
    box.transform().SetPosition(steam.transform().position() +
                                glm::vec3(bodies.empty() ? -1.0f : 1.0f, 6.0f, 0.0f));
    engine::RigidbodyDef def;
    def.mass = mass;
    bodies.push_back(&box.AddComponent<engine::Rigidbody>(def));
    box.AddComponent<engine::BoxCollider>(glm::vec3(0.5f));
  }
  // Thirty frames are half a second, so an acceleration of windForce gives windForce * 0.5
  // whatever the mass. A plain force would part the two boxes by a factor of 16, the ratio of 8 to
  // 0.5.
  Frames(30);
  for (const engine::Rigidbody* body : bodies)
    EXPECT_NEAR(body->velocity().y, steam.windForce * 0.5f, steam.windForce * 0.1f);
  EXPECT_NEAR(bodies[0]->velocity().y, bodies[1]->velocity().y, 1e-3f);
}

TEST_F(MechanicalTraps, TheBumperKicksADollPartAwayFromWhereItWasHit) {
  engine::GameObject* object = engine::Instantiate(
      trap_templates::Bumper(), part("Chest").rigidbody->position() + glm::vec3(0, 200, 0),
      glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto& bumper = *object->GetComponent<BounceWhenHit>();
  Frames(1);
  engine::Rigidbody& chest = *part("Chest").rigidbody;
  doll().NoVelocity();
  // The collision is made by hand, so the contact point is exact: one unit above the body's
  // centre, which makes straight down the way out.
  engine::Collision hit;
  hit.rigidbody = chest;
  hit.gameObject = chest.gameObject();
  engine::ContactPoint contact;
  contact.point = chest.position() + glm::vec3(0.0f, 1.0f, 0.0f);
  hit.contacts.push_back(contact);
  bumper.OnCollisionEnter(hit);
  Frames(1);
  EXPECT_LT(chest.velocity().y, -5.0f);  // pushed down, away from the contact above it
  // Only doll parts are kicked.
  engine::GameObject& box = *engine::GameObject::Create("Box");
  auto& body = box.AddComponent<engine::Rigidbody>();
  box.AddComponent<engine::BoxCollider>();
  hit.rigidbody = body;
  hit.gameObject = box;
  // The contact is moved to the same place relative to the box, so the setup differs from the
  // chest's in the body and not in the geometry.
  hit.contacts[0].point = body.position() + glm::vec3(0.0f, 1.0f, 0.0f);
  bumper.OnCollisionEnter(hit);
  Frames(1);
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
}

TEST_F(MechanicalTraps, ABouncingBallLeavesTheGroundAtTheSameSpeedEveryTime) {
  engine::Physics::SetGravity({0.0f, -60.0f, 0.0f});
  // The ball's ground lies 300 units to the side, so the doll, which now falls too, stays out of
  // its way.
  const glm::vec3 at = part("Chest").rigidbody->position() + glm::vec3(300.0f, 0.0f, 0.0f);
  engine::GameObject& ground = *engine::GameObject::Create("Ground");
  ground.transform().SetPosition(at);
  ground.AddComponent<engine::BoxCollider>(glm::vec3(20.0f, 2.0f, 1.0f));
  ground.AddComponent<Ground>();
  engine::GameObject* ball =
      engine::Instantiate(trap_templates::BouncyBall(), at + glm::vec3(0.0f, 12.0f, 0.0f),
                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  engine::Rigidbody& body = *ball->GetComponent<engine::Rigidbody>();
  std::vector<float> takeOffs;
  float last = 0.0f;
  for (int i = 0; i < 400; ++i) {
    Frames(1);
    const float vy = body.velocity().y;
    // A take-off is the frame where the vertical speed turns from zero or below to above zero;
    // later frames of the same rise have a positive last and are not counted.
    if (last <= 0.0f && vy > 0.0f) takeOffs.push_back(vy);
    last = vy;
  }
  // At least three are needed, since the first is compared with itself and would pass alone.
  ASSERT_GE(takeOffs.size(), 3u);
  for (const float v : takeOffs) EXPECT_NEAR(v, takeOffs[0], 0.05f * takeOffs[0]);
}

TEST_F(MechanicalTraps, AfterTheLevelsResetEveryTrapIsAtRestAndFiresAgain) {
  auto& piston = Place<Piston>(trap_templates::Piston(), {0, 200, 0});
  auto& glove = Place<Boxing>(trap_templates::BoxingGlove(), {40, 200, 0});
  auto& spring = Place<SpringTrap>(trap_templates::SpringPlate(), {80, 200, 0});
  auto& trap = Place<BearTrap>(trap_templates::BearTrap(), {120, 200, 0});
  auto& turret = Place<NormalTurret>(turret_templates::NormalTurret(), {160, 200, 0});
  // Sets off all five traps in the same way both times. The hip gets 9 units a second downwards
  // because the spring ignores a part slower than 5.
  const auto fire = [&] {
    piston.OnTriggerEnter(ColliderOf("Chest"));
    glove.OnTriggerEnter(ColliderOf("Chest"));
    part("Hip").rigidbody->SetVelocity({0.0f, -9.0f, 0.0f});
    spring.OnTriggerEnter(ColliderOf("Hip"));
    trap.OnTriggerEnter(ColliderOf("Hip"));
    turret.OnTriggerEnter(ColliderOf("Chest"));
  };
  fire();
  Frames(20);
  EXPECT_TRUE(piston.active && !glove.canActive && !turret.canAttack);
  EXPECT_NEAR(trap.Right->transform().angleZ(), BearTrap::kJawAngle, 0.01f);

  Level& level = *run().currentLevel();
  // Both calls are needed, as at a new launch: ResetLevel puts moving parts back, such as the bear
  // trap's jaws, and AllowActive arms what fires once a run, such as the glove.
  level.ResetLevel();
  level.AllowActive();
  // The wait gives any stroke or delayed push left over from the first firing time to show itself
  // before the rest state is checked.
  Frames(40);
  EXPECT_FALSE(piston.active);
  EXPECT_EQ(piston.mover->transform().localPosition(), glm::vec3(0.0f));
  EXPECT_TRUE(glove.canActive);
  EXPECT_TRUE(spring.canActive);
  EXPECT_NEAR(trap.Right->transform().angleZ(), 0.0f, 1e-4f);
  EXPECT_TRUE(turret.canAttack);

  // The punch and shot lines of the first firing are dropped, so those found below come from the
  // second.
  log_.Clear();
  fire();
  Frames(20);
  EXPECT_TRUE(piston.active);
  EXPECT_FALSE(glove.canActive);
  EXPECT_TRUE(log_.Contains("addForceBox"));
  EXPECT_FALSE(turret.canAttack);
  EXPECT_TRUE(log_.Contains("shoot"));
  EXPECT_NEAR(trap.Right->transform().angleZ(), BearTrap::kJawAngle, 0.01f);
}

}  // namespace
