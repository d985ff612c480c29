/*
 * Sets off explosives and meteors in a bare physics scene, and one blast beside a doll in a run.
 * The fixture listens to the shared blow-up event and notes each blast's name and time, from which
 * the tests read order, delay and count. Blasts come from a direct BlowUp call, from a neighbour's
 * blast or from a collision, and their pushes are read back as velocities. The shower tests build
 * on the same fixture and rain meteors from a seeded generator, so a rain can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/IngameCamera.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/traps/Explosive.h"
#include "gameplay/traps/Meteor.h"
#include "gameplay/traps/MeteorShower.h"
#include "tests/support/game/RunFixture.h"

namespace {

// Explosives in a scene without a run, gravity off; the blasts are recorded by name.
class Explosives : public testing_support::EngineTest {
 protected:
  Explosives() {
    // Without gravity, a body moves only by what a test or a blast gives it, so velocities can be
    // compared exactly.
    engine::Physics::SetGravity(glm::vec3(0.0f));
    Explosive::onBlowUp().Subscribe([this](Explosive& e) {
      // The name is stored as a string because the exploded object is destroyed afterwards.
      blasts_.push_back(e.gameObject().name());
      times_.push_back(engine::Time::time());
    });
  }
  // The event is static and its subscriber points to this fixture, so it has to be emptied before
  // the fixture goes. This drops all subscribers, not just this one.
  ~Explosives() override { Explosive::onBlowUp().Clear(); }

  // A static barrel (no body) of size 1 at `x`.
  Explosive& BarrelAt(const std::string& name, float x, float radius = 4.0f) {
    engine::GameObject& object = *engine::GameObject::Create(name);
    object.transform().SetPosition({x, 0.0f, 0.0f});
    object.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    Explosive& explosive = object.AddComponent<Explosive>();
    explosive.blowRadius = radius;
    explosive.blowForce = 12.0f;
    return explosive;
  }
  engine::Rigidbody& BodyAt(glm::vec2 at, float mass = 2.0f) {
    engine::GameObject& object = *engine::GameObject::Create("Body");
    object.transform().SetPosition({at, 0.0f});
    engine::RigidbodyDef def;
    def.mass = mass;
    auto& body = object.AddComponent<engine::Rigidbody>(def);
    object.AddComponent<engine::CircleCollider>(0.25f);
    return body;
  }

  std::vector<std::string> blasts_;
  std::vector<float> times_;
};

TEST(ExplosiveTrigger, TheImpactIsCutToAWholeNumberBeforeTheThreshold) {
  struct Case {
    float relative, other, trigger;
    bool setsOff;
  };
  // The two speeds are added, the sum is cut, and it must then be strictly greater than the
  // threshold: 5.0 + 5.9 is 10.9, cut to 10, which does not beat 10.
  const Case cases[] = {
      {10.9f, 0.0f, 10.0f, false},  // 10.9 is cut to 10
      {11.0f, 0.0f, 10.0f, true},
      {6.0f, 5.5f, 10.0f, true},  // the other body's speed counts too: 11.5 is 11
      {5.0f, 5.9f, 10.0f, false},
      {0.0f, 0.0f, -1.0f, true},  // a negative threshold: any touch
  };
  for (const Case& c : cases)
    EXPECT_EQ(Explosive::ImpactSetsOff(c.relative, c.other, c.trigger), c.setsOff)
        << c.relative << " + " << c.other << " against " << c.trigger;
}

TEST_F(Explosives, ANeighbourInRangeBlowsUpItsDelayLater) {
  Explosive& first = BarrelAt("First", 0.0f);
  Explosive& second = BarrelAt("Second", 3.0f);
  Frames(1);
  const float start = engine::Time::time();
  // Copied before the blast, since the barrel may be gone by the time the delay is compared.
  const float delay = first.explosionDelay;
  // The first barrel explodes inside this call; the second is only scheduled, as the two checks
  // below show.
  first.BlowUp();
  EXPECT_TRUE(first.hasExploded);
  EXPECT_FALSE(second.hasExploded);
  Frames(1);  // 1/60 s: still waiting
  EXPECT_EQ(blasts_, std::vector<std::string>{"First"});
  Frames(5);
  ASSERT_EQ(blasts_, (std::vector<std::string>{"First", "Second"}));
  EXPECT_GE(times_[1] - start, delay);
  // A delay can only end on a frame, so up to two frames of lateness are allowed.
  EXPECT_LT(times_[1] - start, delay + 2.0f / 60.0f);
}

TEST_F(Explosives, AChainOfFiveBlowsUpOnceEachInOrder) {
  // Three units apart with a radius of 4: each blast reaches only the next one.
  const char* names[] = {"A", "B", "C", "D", "E"};
  std::vector<Explosive*> row;
  // The barrels stand at 0, 3, 6, 9 and 12. The next but one is 6 away, and even its near face at
  // 5.5 lies beyond the radius of 4.
  for (int i = 0; i < 5; ++i) row.push_back(&BarrelAt(names[i], 3.0f * static_cast<float>(i)));
  Frames(1);
  row.front()->BlowUp();
  row.front()->BlowUp();  // twice in one frame: once only
  Frames(60);
  EXPECT_EQ(blasts_, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  // Strictly later each time, so no two barrels may go off in the same frame.
  for (std::size_t i = 1; i < times_.size(); ++i) EXPECT_GT(times_[i], times_[i - 1]);
  // An exploded barrel also leaves the scene.
  EXPECT_EQ(engine::GameObject::Find("C"), nullptr);
}

TEST_F(Explosives, EveryBodyInRangeGetsTheSameImpulseAwayAndOneAtTheCentreNone) {
  // A radius of 6 takes in the bodies at distances 1.5 and 5 and leaves out the one at 9.
  Explosive& barrel = BarrelAt("Barrel", 0.0f, 6.0f);
  engine::Rigidbody& near = BodyAt({1.5f, 0.0f});
  engine::Rigidbody& far = BodyAt({0.0f, -5.0f});
  // This body has no direction away from the blast. Normalising its zero offset would give NaN, so
  // it has to be left without a push.
  engine::Rigidbody& centre = BodyAt({0.0f, 0.0f});
  engine::Rigidbody& outside = BodyAt({9.0f, 0.0f});
  Frames(1);
  barrel.BlowUp();
  // blowForce 12 on a mass of 2, along the normalised direction.
  EXPECT_NEAR(near.velocity().x, 6.0f, 1e-3f);
  EXPECT_NEAR(near.velocity().y, 0.0f, 1e-3f);
  // Same speed as the nearer body: the push does not weaken with distance.
  EXPECT_NEAR(far.velocity().y, -6.0f, 1e-3f);
  EXPECT_EQ(centre.velocity(), glm::vec3(0.0f));
  EXPECT_EQ(outside.velocity(), glm::vec3(0.0f));
}

TEST_F(Explosives, AHardHitFromABodySetsItOffAndABodylessOneNever) {
  Explosive& barrel = BarrelAt("Barrel", 0.0f);
  barrel.triggerForce = 10.0f;
  engine::GameObject& wall = *engine::GameObject::Create("Wall");
  wall.transform().SetPosition({-3.0f, 0.0f, 0.0f});
  wall.AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 4.0f, 1.0f));
  engine::Rigidbody& slow = BodyAt({0.0f, 3.0f});
  Frames(1);
  // The gap of 2.25 between the surfaces takes 0.75 s at this speed, so the touch falls within the
  // 60 frames.
  slow.SetVelocity({0.0f, -3.0f, 0.0f});  // 3 + 3 is 6: below the threshold
  Frames(60);
  EXPECT_TRUE(blasts_.empty());
  engine::Rigidbody& fast = BodyAt({4.0f, 0.0f});
  Frames(1);
  // Here 20 + 20 is 40, well over 10, and the gap of 3.25 is crossed in about 10 frames.
  fast.SetVelocity({-20.0f, 0.0f, 0.0f});
  Frames(30);
  EXPECT_EQ(blasts_, std::vector<std::string>{"Barrel"});
}

TEST_F(Explosives, TheCameraShakesAtHalfStrength) {
  engine::GameObject& eye = *engine::GameObject::Create("Eye");
  eye.AddComponent<engine::Camera>();
  IngameCamera& camera = eye.AddComponent<IngameCamera>();
  Explosive& barrel = BarrelAt("Barrel", 0.0f);
  barrel.shakeDuration = 0.5f;
  Frames(1);
  barrel.BlowUp();
  EXPECT_FLOAT_EQ(camera._shakeStrength, 0.5f);
  // 40 frames are about 0.67 s, past the shake's 0.5 s.
  Frames(40);
  EXPECT_FLOAT_EQ(camera._shakeStrength, 0.0f);
}

// A shower over empty space: it always rains here, with no run to ask.
class Showers : public Explosives {
 protected:
  struct Drop {
    float time;
    glm::vec3 position;
    float scale;
  };
  // Seeds the generator, lets a shower run for the given time and returns each meteor as it was
  // when first seen. Meteors still alive at the end stay in the scene, so a second rain needs them
  // cleared first.
  std::vector<Drop> Rain(std::uint64_t seed, float seconds) {
    engine::Random::InitState(seed);
    engine::GameObject& sky = *engine::GameObject::Create("Sky");
    sky.transform().SetPosition({10.0f, 50.0f, 0.0f});
    MeteorShower& shower = sky.AddComponent<MeteorShower>();
    // The bounds are offsets from the sky's own x of 10, so meteors appear between 5 and 15.
    shower.boundLeft = -5.0f;
    shower.boundRight = 5.0f;
    shower.numSpawn = 2;
    // The tiny collider makes it unlikely that two meteors touch, which would blow them up.
    shower.meteorPrefab = {"Meteor", [](engine::GameObject& root) {
                             root.AddComponent<engine::Rigidbody>();
                             root.AddComponent<engine::CircleCollider>(0.05f);
                             root.AddComponent<Meteor>();
                           }};
    std::vector<Drop> drops;
    // Ids are kept rather than pointers, because a new meteor could be given the address of a
    // destroyed one and be missed.
    std::vector<engine::ObjectId> seen;
    const float until = engine::Time::time() + seconds;
    while (engine::Time::time() < until) {
      // The scan follows every single frame, so a meteor is recorded in the frame it first shows
      // up.
      Frames(1);
      for (const Meteor* m : engine::FindObjectsOfType<Meteor>())
        if (std::find(seen.begin(), seen.end(), m->gameObject().id()) == seen.end()) {
          seen.push_back(m->gameObject().id());
          drops.push_back(
              {engine::Time::time(), m->transform().position(), m->transform().localScale().x});
        }
    }
    // Stops the shower, so it cannot add meteors to a later rain.
    engine::Object::Destroy(&sky);
    return drops;
  }
};

TEST_F(Showers, MeteorsFallFromTheSecondSecondWithinTheBoundsAndScales) {
  const float start = engine::Time::time();
  const std::vector<Drop> drops = Rain(7, 3.0f);
  // Two timers, each first after 1 s and then every 0.25 to 0.75 s: 4 to 10 in 2 s.
  ASSERT_GE(drops.size(), 4u);
  EXPECT_LE(drops.size(), 10u);
  EXPECT_GE(drops.front().time - start, 1.0f);
  for (const Drop& d : drops) {
    EXPECT_GE(d.position.x, 5.0f);
    EXPECT_LE(d.position.x, 15.0f);
    EXPECT_FLOAT_EQ(d.position.y, 50.0f);
    EXPECT_GE(d.scale, 0.75f);
    EXPECT_LE(d.scale, 1.0f);
  }
}

TEST_F(Showers, TheSameSeedGivesTheSameRain) {
  const std::vector<Drop> first = Rain(11, 2.5f);
  // Puts gravity back to the fixture's value, so both rains start alike.
  engine::Physics::SetGravity(glm::vec3(0.0f));
  // The second rain begins with an empty list of seen ids and would count these leftovers as its
  // own.
  for (Meteor* m : engine::FindObjectsOfType<Meteor>()) engine::Object::Destroy(&m->gameObject());
  Frames(1);
  const std::vector<Drop> second = Rain(11, 2.5f);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Exact equality holds because the same draws give the same values. Times are not compared, as
    // the second rain starts later.
    EXPECT_EQ(first[i].position, second[i].position);
    EXPECT_EQ(first[i].scale, second[i].scale);
  }
}

TEST_F(Explosives, AMeteorBlowsUpOnAnyTouchAndOneThatMissesGoesAfterItsLifetime) {
  Explosive& barrel = BarrelAt("Ground", 0.0f);
  barrel.triggerForce = 1000.0f;  // the meteor's touch does not set it off
  auto meteorAt = [](glm::vec2 at) -> Meteor& {
    engine::GameObject& object = *engine::GameObject::Create("Meteor");
    object.transform().SetPosition({at, 0.0f});
    object.AddComponent<engine::Rigidbody>();
    object.AddComponent<engine::CircleCollider>(0.5f);
    return object.AddComponent<Meteor>();
  };
  // Its surface starts 1 unit above the barrel's top, so at speed 10 it touches after about 6
  // frames.
  meteorAt({0.0f, 2.0f})
      .gameObject()
      .GetComponent<engine::Rigidbody>()
      ->SetVelocity({0.0f, -10.0f, 0.0f});
  // Far from everything, so only its lifetime can remove it: 0.5 s is 30 of the 60 frames run.
  Meteor& stray = meteorAt({50.0f, 0.0f});
  stray.lifetime = 0.5f;
  Frames(60);
  ASSERT_FALSE(blasts_.empty());
  // Only the first name is checked, since the meteor's blast may set off the barrel beside it.
  EXPECT_EQ(blasts_.front(), "Meteor");
  EXPECT_EQ(engine::FindObjectsOfType<Meteor>().size(), 0u);
}

TEST_F(Explosives, ALevelResetClearsTheMeteorsStillFalling) {
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& object = *engine::GameObject::Create("Meteor");
    // Ten units apart and without colliders, so no touch can blow one up before the reset.
    object.transform().SetPosition({10.0f * static_cast<float>(i), 0.0f, 0.0f});
    object.AddComponent<Meteor>();
  }
  Frames(1);
  Level::onResetTraps().Invoke();
  Frames(1);
  EXPECT_TRUE(engine::FindObjectsOfType<Meteor>().empty());
  // The reset removes meteors without setting them off.
  EXPECT_TRUE(blasts_.empty());
}

// A blast next to a doll afloat.
class DollBlast : public RunFixture {};

TEST_F(DollBlast, TheDollIsStoppedOnceAndThrownFromTheHip) {
  SetUpRun();
  FloatDoll();
  run().startSimulate(0.0f);
  Frames(2);
  // A large speed on every part makes the stop visible: a part the blast fails to stop would still
  // show 50.
  for (const auto& [name, ref] : doll().parts) ref->rigidbody->SetVelocity({0.0f, 50.0f, 0.0f});
  // Straight below the hip, so the direction from the blast to the hip is purely upwards and its x
  // speed must stay 0.
  const glm::vec3 centre = part("Hip").rigidbody->position() - glm::vec3(0.0f, 3.0f, 0.0f);
  engine::GameObject& object = *engine::GameObject::Create("Barrel");
  object.transform().SetPosition(centre);
  Explosive& barrel = object.AddComponent<Explosive>();
  barrel.blowForce = 34.0f;
  barrel.blowRadius = 3.0f;  // the hip and the legs, not the upper body
  std::set<const engine::GameObject*> inRange;
  const engine::GameObject* first = nullptr;  // the part that sets off the hip's push
  // Repeats the blast's query before it happens, while the parts are still in place. The first
  // part found matters because its push goes to the hip.
  for (const engine::Collider* c : engine::Physics::OverlapCircle(centre, barrel.blowRadius)) {
    inRange.insert(&c->gameObject());
    if (!first && c->gameObject().GetComponent<DollPart>()) first = &c->gameObject();
  }
  // Guards the setup: the checks below mean nothing unless the hip is in range and the head is
  // not.
  ASSERT_TRUE(inRange.count(&part("Hip").gameObject()));
  ASSERT_FALSE(inRange.count(&part("Head").gameObject()));
  barrel.BlowUp();
  // The upward 50 is gone from every part, once: the pushes given before a later part was
  // reached stay. The hip is thrown straight up, away from the blast below it.
  const engine::Rigidbody& hip = *part("Hip").rigidbody;
  // A lower bound, because the hip can receive more than one push; 34 divided by its mass is a
  // single one.
  EXPECT_GE(hip.velocity().y, 34.0f / hip.mass() - 1e-3f);
  EXPECT_NEAR(hip.velocity().x, 0.0f, 1e-3f);
  for (const auto& [name, ref] : doll().parts) {
    const glm::vec3 v = ref->rigidbody->velocity();
    if (&ref->gameObject() == &part("Hip").gameObject()) continue;
    // Parts in range keep their own upward push, apart from the first one found. The others were
    // stopped and not pushed again, so they must be exactly at rest.
    if (inRange.count(&ref->gameObject()) && &ref->gameObject() != first)
      EXPECT_GT(v.y, 1.0f) << name;
    else
      EXPECT_EQ(v, glm::vec3(0.0f)) << name;  // out of range, or spent on the hip's push
  }
}

}  // namespace
