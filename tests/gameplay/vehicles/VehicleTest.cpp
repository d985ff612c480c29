/*
 * Builds small vehicles out of kinematic bodies and joints and checks how they wake, drive, break,
 * sound and push. Build assembles the object tree, fills in the settings and lets the vehicle
 * wake, after which a test calls StartMoving with a power and reads the velocities, motors or
 * score. Collisions and joint breaks are mostly delivered by calling the part's handlers directly,
 * so those results don't hang on the physics simulation. The kinds with a push of their own are
 * compared at different powers, which needs the previous vehicle destroyed first.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameTimeManager.h"
#include "gameplay/traps/Explosive.h"
#include "gameplay/vehicles/BouncyBall.h"
#include "gameplay/vehicles/Canon.h"
#include "gameplay/vehicles/FireworkMissile.h"
#include "gameplay/vehicles/Sleigh.h"
#include "gameplay/vehicles/UFO.h"
#include "gameplay/vehicles/Vehicle.h"
#include "gameplay/vehicles/VehiclePart.h"
#include "gameplay/vehicles/VehicleWheel.h"
#include "tests/support/game/RunFixture.h"

namespace {

// Two child sources, as every part's sound prefab has: hit first, crash second.
engine::Prefab PartSounds() {
  return {"Sounds", [](engine::GameObject& root) {
            for (const char* name : {"vehicleHit", "vehicleCrash"})
              engine::GameObject::Create(name, &root.transform())
                  ->AddComponent<engine::AudioSource>()
                  .SetClip(engine::AudioClip::Load(name));
          }};
}

// Makes a kinematic body that holds still until something frees it. The joint, if there is one,
// sits on the new object and points at joinedTo, so the child carries it and not the parent.
// Without joinedTo there is no joint and `hinge` has no effect.
engine::GameObject& Body(const std::string& name, engine::Transform* parent, glm::vec2 at,
                         engine::Rigidbody* joinedTo = nullptr, bool hinge = false) {
  engine::GameObject& object = *engine::GameObject::Create(name, parent);
  object.transform().SetPosition(glm::vec3(at, 0.0f));
  engine::RigidbodyDef def;
  def.isKinematic = true;
  def.useGravity = false;
  object.AddComponent<engine::Rigidbody>(def);
  object.AddComponent<engine::BoxCollider>(glm::vec3(0.5f, 0.5f, 1.0f));
  if (joinedTo) {
    engine::JointDef joint;
    joint.connectedBody = joinedTo;
    if (hinge) {
      engine::HingeJointDef h;
      h.joint = joint;
      object.AddComponent<engine::HingeJoint>(h);
    } else {
      object.AddComponent<engine::FixedJoint>(joint);
    }
  }
  return object;
}

// A run with gravity off and the doll far away; vehicles are built by hand beside it: a body
// under the root, a door welded to it, a handle welded to the door, a wheel on a hinge and a
// body tagged "CustomItem".
class Vehicles : public RunFixture {
 protected:
  void SetUp() override {
    SetUpRun();
    MarkGameplayScene();
    FloatDoll();
  }

  // Assembles the vehicle inside a build scope so that it wakes only when the inner block ends,
  // with all its parts and settings in place. One frame then lets Start run before the caller gets
  // the vehicle.
  template <class T = Vehicle>
  T& Build(glm::vec2 at = {0.0f, -400.0f}) {
    T* built = nullptr;
    {
      engine::BuildScope scope;  // wakes once built, as a template does
      built = &BuildParts<T>(at);
    }
    Frames(1);  // Start
    return *built;
  }

  template <class T>
  T& BuildParts(glm::vec2 at) {
    engine::GameObject& root = *engine::GameObject::Create("Car");
    root.transform().SetPosition(glm::vec3(at, 0.0f));
    auto* tRoot = &root.transform();
    engine::GameObject& body = Body("Body", tRoot, at);
    body.AddComponent<engine::AudioSource>();  // the engine's source on the first part
    auto* b = body.GetComponent<engine::Rigidbody>();
    engine::GameObject& door = Body("Door", &body.transform(), at + glm::vec2(1, 0), b);
    Body("Handle", &door.transform(), at + glm::vec2(2, 0), door.GetComponent<engine::Rigidbody>());
    Body("WheelFront", &body.transform(), at + glm::vec2(0, -1), b, true);
    Body("Flag", &body.transform(), at + glm::vec2(0, 1)).SetTag("CustomItem");
    // The settings are written after the component is added, which works because the scope in
    // Build still holds back the wake. The weld's break force of 1000 in the first test depends on
    // it.
    T& vehicle = root.AddComponent<T>();
    vehicle.vehicleAudioPrefab = PartSounds();
    vehicle.breakForce = 1000.0f;
    vehicle.breakTorque = 2000.0f;
    vehicle.targetVelocity = -600.0f;
    vehicle.force = 300.0f;
    return vehicle;
  }

  // Finds a part by the name of its object and skips empty references. An unknown name gives
  // nullptr, and most callers dereference the result at once, so the names have to match those in
  // BuildParts.
  static VehiclePart* Part(const Vehicle& v, const std::string& name) {
    for (const auto& ref : v.parts)
      if (ref && ref->gameObject().name() == name) return ref.get();
    return nullptr;
  }
};

TEST_F(Vehicles, OnWakeEveryBodyButCustomItemsBecomesAPartAndWheelsByName) {
  Vehicle& v = Build();
  // Stops the test on a wrong count, because the loop below indexes four parts. The expected order
  // is depth first: the handle under the door comes before the wheel.
  ASSERT_EQ(v.parts.size(), 4u);
  const char* names[] = {"Body", "Door", "Handle", "WheelFront"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(v.parts[i]->gameObject().name(), names[i]);
  EXPECT_NE(dynamic_cast<VehicleWheel*>(Part(v, "WheelFront")), nullptr);
  // A cast of nullptr gives nullptr too, so this line relies on the names checked above to know
  // that the door exists.
  EXPECT_EQ(dynamic_cast<VehicleWheel*>(Part(v, "Door")), nullptr);
  for (const auto& ref : v.parts) {
    EXPECT_NE(ref->hitAudio.get(), nullptr);
    EXPECT_NE(ref->crashAudio.get(), nullptr);
    EXPECT_EQ(ref->vehicle.get(), &v);
  }
  const engine::Joint* weld = Part(v, "Door")->partJoint.get();
  ASSERT_NE(weld, nullptr);
  EXPECT_FLOAT_EQ(weld->breakForce(), 1000.0f);
  EXPECT_EQ(v.engineAudio.get(), v.parts.front()->gameObject().GetComponent<engine::AudioSource>());
}

// What counts is a joint on the parent, not on the part itself. The door has a weld of its own and
// is still core, while the handle is not, because its parent, the door, carries one.
TEST_F(Vehicles, APartIsCoreWhenItsParentCarriesNoJoint) {
  Vehicle& v = Build();
  EXPECT_TRUE(Part(v, "Body")->corePart);  // its parent is the root
  EXPECT_TRUE(Part(v, "Door")->corePart);  // its parent, the body, holds no joint
  EXPECT_FALSE(Part(v, "Handle")->corePart);
  EXPECT_TRUE(Part(v, "WheelFront")->corePart);  // hung on the body too
}

// The part sits on the vehicle's own object, so there is no parent to look at for a joint. No
// sound prefab or settings are given either, and waking has to manage without them.
TEST_F(Vehicles, ARootBodyWithoutAParentIsTheCore) {
  engine::GameObject& root = Body("Ball", nullptr, {0.0f, -400.0f});
  Vehicle& v = root.AddComponent<Vehicle>();
  Frames(1);
  ASSERT_EQ(v.parts.size(), 1u);
  EXPECT_TRUE(v.parts.front()->corePart);
}

TEST_F(Vehicles, StartMovingFreesThePartsAndRunsTheWheelMotorsAtThePower) {
  Vehicle& v = Build();
  // Half power halves both motor values: -600 * 0.5 = -300 for the speed and 300 * 0.5 = 150 for
  // the force.
  v.StartMoving(0.5f, doll());
  for (const auto& ref : v.parts) {
    // The nested parts are all moved directly under the vehicle, so the handle no longer follows
    // the door's transform once the bodies are free.
    EXPECT_EQ(ref->transform().parent(), &v.transform());
    EXPECT_FALSE(ref->rigidbody->isKinematic());
  }
  ASSERT_EQ(v.wheels.size(), 1u);
  const engine::HingeJoint& hinge = *v.wheels.front()->wheelHingeJoint;
  EXPECT_TRUE(hinge.useMotor());
  EXPECT_FLOAT_EQ(hinge.motor().targetVelocity, -300.0f);
  EXPECT_FLOAT_EQ(hinge.motor().force, 150.0f);
  v.StopMoving();
  EXPECT_FALSE(hinge.useMotor());
  EXPECT_FALSE(v.running);
}

TEST_F(Vehicles, TheEnginePitchFollowsTheTimeDrivenUpToFive) {
  Vehicle& v = Build();
  v.StartMoving(1.0f, doll());
  // Sixty frames are one second and bring the pitch to about 2. After 660 frames it has long
  // reached its cap, so the second check can ask for 5 exactly.
  Frames(60);
  EXPECT_NEAR(v.engineAudio->pitch(), 2.0f, 0.05f);
  Frames(600);
  EXPECT_FLOAT_EQ(v.engineAudio->pitch(), 5.0f);
}

TEST_F(Vehicles, LosingTheCorePartStopsTheVehicleAndEveryBreakScores) {
  Vehicle& v = Build();
  run().startSimulate(0.0f);  // points count in flight only
  v.StartMoving(1.0f, doll());
  const std::int64_t before = run().scoreP1.vehicleScore;
  // The handle is not core, so the vehicle drives on. A force of 500 is far below the floor in the
  // points formula, which leaves the mass alone to score: 25 for a mass of 1.
  Part(v, "Handle")->OnJointBreak(500.0f);
  EXPECT_TRUE(v.running);
  EXPECT_EQ(v.totalBreaks, 1);
  EXPECT_EQ(run().scoreP1.vehicleScore, before + 25);  // mass 1
  EXPECT_EQ(Vibrations().back(), 80);
  // The door is core, so its loss stops the vehicle and the motor of a wheel that is still
  // attached.
  Part(v, "Door")->OnJointBreak(500.0f);
  EXPECT_FALSE(v.running);
  EXPECT_FALSE(v.wheels.front()->wheelHingeJoint->useMotor());
  EXPECT_EQ(v.totalBreaks, 2);
}

TEST_F(Vehicles, AHardHitSoundsAndASoftOneDoesNot) {
  Vehicle& v = Build();
  VehiclePart& door = *Part(v, "Door");
  engine::Collision hit;
  hit.relativeVelocity = {70.0f, 0.0f, 0.0f};
  door.OnCollisionEnter(hit);
  EXPECT_FALSE(door.hitAudio->isPlaying());
  // The speed is the length of the vector: (60, 40) gives about 72.1, while the silent hit before
  // had 70. Its x is smaller than before, so a check of x alone would fail here.
  hit.relativeVelocity = {60.0f, 40.0f, 0.0f};
  door.OnCollisionEnter(hit);
  EXPECT_TRUE(door.hitAudio->isPlaying());
}

TEST_F(Vehicles, WithSoundOffNoPartSounds) {
  // Set before the vehicle is built, so it holds whether the setting is read on waking or at the
  // hit. The hit of 100 below would be loud enough with sound on.
  engine::PlayerPrefs::SetInt("Sound", 0);
  Vehicle& v = Build();
  VehiclePart& door = *Part(v, "Door");
  engine::Collision hit;
  hit.relativeVelocity = {100.0f, 0.0f, 0.0f};
  door.OnCollisionEnter(hit);
  door.OnJointBreak(10.0f);
  EXPECT_FALSE(door.hitAudio->isPlaying());
  EXPECT_FALSE(door.crashAudio->isPlaying());
}

// The push of each kind, right after StartMoving or after a few fixed steps: two powers each.
TEST_F(Vehicles, TheBouncyBallKicksItsFirstPartByThePower) {
  // The kick is twice the bounce force along x and once along y, scaled by the power: (20, 10) at
  // full power and no movement at zero.
  for (float power : {0.0f, 1.0f}) {
    BouncyBall& ball = Build<BouncyBall>();
    ball.bounceForce = 10.0f;
    ball.StartMoving(power, doll());
    const glm::vec3 v = ball.parts.front()->rigidbody->velocity();
    EXPECT_NEAR(v.x, 20.0f * power, 1e-3f) << power;  // mass 1
    EXPECT_NEAR(v.y, 10.0f * power, 1e-3f) << power;
    engine::Object::Destroy(&ball.gameObject());
    // Lets the destruction take effect before the next ball is built in the same place.
    Frames(1);
  }
}

TEST_F(Vehicles, TheCannonThrowsTheHipAlongItsUpAxisAndLeavesItsPartsAlone) {
  run().startSimulate(0.0f);  // the doll's parts are free, as at a launch
  float speeds[2] = {};
  for (int i = 0; i < 2; ++i) {
    Canon& canon = Build<Canon>();
    canon.shootForce = 100.0f;
    DollPart& hip = part("Hip");
    // Clears what the first shot left behind, so that each speed comes from one shot alone.
    hip.rigidbody->SetVelocity(glm::vec3(0.0f));
    canon.StartMoving(static_cast<float>(i), doll());
    // Projecting onto the hip's own up axis makes the result independent of how the doll is
    // turned.
    speeds[i] = glm::dot(hip.rigidbody->velocity(), hip.transform().up());
    EXPECT_TRUE(canon.parts.front()->rigidbody->isKinematic());
    engine::Object::Destroy(&canon.gameObject());
    Frames(1);
  }
  EXPECT_GT(speeds[0], 0.0f);
  // Zero power still fires, and full power gives half as much speed again, so the power adds to a
  // base and does not scale the shot from nothing.
  EXPECT_NEAR(speeds[1] / speeds[0], 1.5f, 1e-3f);
}

TEST_F(Vehicles, TheUfoAndTheSleighPushTheSameWhateverThePowerAndThenStop) {
  for (int kind = 0; kind < 2; ++kind) {
    float speeds[2] = {};
    for (int i = 0; i < 2; ++i) {
      Vehicle* v = nullptr;
      if (kind == 0) {
        UFO& ufo = Build<UFO>();
        ufo.flyForce = 600.0f;
        ufo.flyTime = 0.5f;
        v = &ufo;
      } else {
        Sleigh& sleigh = Build<Sleigh>();
        sleigh.moveForce = 600.0f;
        sleigh.moveTime = 0.5f;
        v = &sleigh;
      }
      v->StartMoving(i == 0 ? 0.1f : 1.0f, doll());
      // Forty frames are about 0.67 s, past the push of 0.5 s, so the speed read next is the final
      // one.
      Frames(40);
      engine::Rigidbody& body = *v->parts.front()->rigidbody;
      speeds[i] = body.velocity().x;
      Frames(30);  // the push is over: the part coasts (the welded parts share the load)
      EXPECT_NEAR(body.velocity().x, speeds[i], 0.05f * speeds[i]) << kind;
      engine::Object::Destroy(&v->gameObject());
      Frames(1);
    }
    EXPECT_GT(speeds[0], 0.0f) << kind;
    // Powers of 0.1 and 1 must end in the same speed, since these two kinds ignore the power.
    EXPECT_FLOAT_EQ(speeds[0], speeds[1]) << kind;
  }
}

TEST_F(Vehicles, TheMissileThrustsByPowerAndTimeScaleThenItsWarheadBlowsUp) {
  int blasts = 0;
  // Counts the blasts of every Explosive, so the total at the end covers the dud and the three
  // missiles after it.
  Explosive::onBlowUp().Subscribe(run(), [&](Explosive&) { ++blasts; });
  // The front marker lies one unit along x from the back one, so the thrust shows up in
  // velocity().x. The warhead and both markers hang on the first part.
  const auto missile = [&](float duration) -> FireworkMissile& {
    FireworkMissile& m = Build<FireworkMissile>();
    engine::Transform& body = m.parts.front()->transform();
    engine::GameObject* front = engine::GameObject::Create("Front", &body);
    front->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    engine::GameObject* back = engine::GameObject::Create("Back", &body);
    m.startpush = front->transform();
    m.endpush = back->transform();
    m.launchForce = 100.0f;
    m.launchDuration = duration;
    m.explo = engine::GameObject::Create("Warhead", &body)->AddComponent<Explosive>();
    return m;
  };
  // No time to thrust: it blows up at once.
  FireworkMissile& dud = missile(0.0f);
  dud.StartMoving(1.0f, doll());
  // No frame has run since StartMoving, so the blast has to come from within that call.
  EXPECT_EQ(blasts, 1);
  EXPECT_FLOAT_EQ(dud.parts.front()->rigidbody->velocity().x, 0.0f);
  engine::Object::Destroy(&dud.gameObject());
  Frames(1);

  struct Case {
    float power;
    float timeScale;
  };
  float speeds[3] = {};
  const Case cases[] = {{1.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
  for (int i = 0; i < 3; ++i) {
    // Ten seconds of thrust outlast the loop below, whose 200 frames take little more than three,
    // so the warhead must stay quiet.
    FireworkMissile& m = missile(10.0f);
    engine::Time::SetTimeScale(cases[i].timeScale);
    m.StartMoving(cases[i].power, doll());
    const engine::Rigidbody& body = *m.parts.front()->rigidbody;
    // Stops at the first frame with any speed, so the first push of each missile is compared. At
    // half time scale physics steps come less often and it may take more frames. The limit of 200
    // ends the wait if no thrust comes.
    for (int step = 0; step < 200 && body.velocity().x == 0.0f; ++step) Frames(1);
    speeds[i] = body.velocity().x;
    // The time scale is global and would otherwise carry over into the next missile and the tests
    // that follow.
    engine::Time::SetTimeScale(1.0f);
    engine::Object::Destroy(&m.gameObject());
    Frames(1);
  }
  // The first speed is the divisor below, so a zero has to end the test here.
  ASSERT_GT(speeds[0], 0.0f);
  EXPECT_NEAR(speeds[1] / speeds[0], 0.5f, 1e-3f);
  EXPECT_NEAR(speeds[2] / speeds[0], 0.5f, 1e-3f);
  EXPECT_EQ(blasts, 1);  // none of those had its time out
}

// Waking, driving and destruction each have to cope with a missing time manager. There is nothing
// to compare at the end: the test passes by getting through.
TEST_F(Vehicles, BuiltWhereNoRunStandsAVehicleJoinsNoTimeManager) {
  engine::Object::Destroy(&GameTimeManager::instance()->gameObject());
  Frames(1);
  ASSERT_EQ(GameTimeManager::instance(), nullptr);
  Vehicle& v = Build();
  v.StartMoving(1.0f, doll());
  Frames(10);
  engine::Object::Destroy(&v.gameObject());
  Frames(1);
}

}  // namespace
