/*
 * Uses each kind of kit and checks the uses left, the blast count, effects, vibrations, camera
 * shake and the motion of the bodies. The run tests follow one path: carry a kit, launch with the
 * doll afloat, use the kit, then let game time pass. With gravity off and a launch of zero
 * strength, the speed that appears afterwards comes from the kit. A second fixture sets off a bomb
 * without a run to measure its push exactly, and a last table checks the bomb's impact threshold
 * as plain arithmetic.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/camera/IngameCamera.h"
#include "gameplay/kits/Bomb.h"
#include "gameplay/kits/Missile.h"
#include "gameplay/kits/PinWheel.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameParticlesManager.h"
#include "tests/support/game/RunFixture.h"

namespace {

constexpr int kPinWheel = 1;
constexpr int kMissile = 2;
constexpr int kBomb = 3;

// A run on the training ground with the chosen kit, floated out of reach of the level, a run
// camera and a count of the kit blasts.
class Kits : public RunFixture {
 protected:
  void SetUp() override {
    // The run has to exist first, because the blast subscription below is made with run() as its
    // owner.
    SetUpRun();
    MarkGameplayScene();
    engine::GameObject& eye = *engine::GameObject::Create("Eye");
    eye.AddComponent<engine::Camera>();
    camera_ = &eye.AddComponent<IngameCamera>();
    ExplodingKit::onBlast().Subscribe(run(), [this](ExplodingKit&) { ++blasts_; });
  }

  template <class T>
  T& Carry(int id) {
    // The id and T must agree: the reference handed back comes from casting the run's current kit
    // to T.
    run().createKit(id);
    T* kit = dynamic_cast<T*>(run().currentKit());
    EXPECT_NE(kit, nullptr);
    return *kit;
  }
  // Launches softly with gravity off, far above the level.
  void LaunchAfloat() {
    FloatDoll();
    run().startSimulate(0.0f);
    // Two frames let the launch take effect before a test uses the kit.
    Frames(2);
  }
  std::size_t Effects() const {
    return GameParticlesManager::instance()->instantiatedPaticles.size();
  }
  // Upward speed of the kit's own body, which after a soft launch without gravity shows its
  // thrust.
  float Lift(const Kit& kit) const { return kit.rigidbody->velocity().y; }

  IngameCamera* camera_ = nullptr;
  int blasts_ = 0;
};

TEST_F(Kits, AKitHangsOnItsPartAndIsWeldedToItAtTheLaunch) {
  Bomb& bomb = Carry<Bomb>(kBomb);
  EXPECT_EQ(bomb.transform().parent(), &part(bomb.partToAttach).transform());
  EXPECT_EQ(bomb.transform().localPosition(), bomb.localAttachPosition);
  LaunchAfloat();
  // Before the launch the kit follows its part as a child in the hierarchy. From the launch on it
  // is a free, non-kinematic body, and the joint to the part's body is what holds it, so both
  // halves of the handover have to happen.
  EXPECT_EQ(bomb.transform().parent(), nullptr);
  const auto* weld = bomb.gameObject().GetComponent<engine::FixedJoint>();
  ASSERT_NE(weld, nullptr);
  EXPECT_EQ(weld->connectedBody(), part(bomb.partToAttach).rigidbody.get());
  EXPECT_FALSE(bomb.rigidbody->isKinematic());
  EXPECT_TRUE(run().buttons.useKitButton->activeSelf());
}

TEST_F(Kits, ABombBlowsUpOnceAndThenHasNoUseLeft) {
  Bomb& bomb = Carry<Bomb>(kBomb);
  LaunchAfloat();
  const std::size_t effects = Effects();
  // The return value is the number of uses left, so a bomb with one use answers 0. The next press,
  // with none left, answers -1.
  EXPECT_EQ(bomb.useKit(), 0);
  EXPECT_EQ(blasts_, 1);
  EXPECT_EQ(Effects(), effects + 1);
  EXPECT_FLOAT_EQ(camera_->_shakeStrength, 1.0f);
  EXPECT_EQ(Vibrations(), std::vector<std::int64_t>{80});
  EXPECT_TRUE(log_.Contains("earthquake"));
  // A second press in the same frame, while the bomb is still readable: nothing more.
  EXPECT_EQ(bomb.useKit(), -1);
  EXPECT_EQ(blasts_, 1);
  // The bomb's object goes away as the frame runs, and the controller's handle then reads null.
  Frames(1);
  EXPECT_EQ(run().currentKit(), nullptr);
  run().UseKit();  // the controller's handle reads none: nothing happens
  EXPECT_EQ(blasts_, 1);
}

TEST_F(Kits, TheControllerHidesTheUseKitButtonOnceTheUsesRunOut) {
  Carry<Bomb>(kBomb);
  LaunchAfloat();
  // Goes through the controller rather than calling useKit on the bomb, since the button belongs
  // to the run. One press spends the bomb, as it carries a single use.
  run().UseKit();
  EXPECT_FALSE(run().buttons.useKitButton->activeSelf());
}

TEST_F(Kits, ASilentBombPushesShakesAndShowsButNeitherVibratesNorSounds) {
  Bomb& bomb = Carry<Bomb>(kBomb);
  LaunchAfloat();
  const std::size_t effects = Effects();
  const glm::vec3 before = part("Head").rigidbody->velocity();
  bomb.useKit(true);
  // The push shows up in the velocities after a frame has run.
  Frames(1);
  EXPECT_TRUE(Vibrations().empty());
  EXPECT_FALSE(log_.Contains("earthquake"));
  EXPECT_EQ(Effects(), effects + 1);
  EXPECT_FLOAT_EQ(camera_->_shakeStrength, 1.0f);
  // The doll floats without gravity, so a change of more than 1 in the head's velocity is the work
  // of the blast.
  EXPECT_GT(glm::length(part("Head").rigidbody->velocity() - before), 1.0f);
}

TEST_F(Kits, APinWheelThrustsOncePerUseAndThenDoesNothing) {
  PinWheel& wheel = Carry<PinWheel>(kPinWheel);
  // Set before the launch to give two thrusts: the presses below answer 1, then 0, then 0 again.
  wheel.useCount = 2;
  LaunchAfloat();
  ASSERT_TRUE(wheel.fan);
  EXPECT_FALSE(wheel.fan->activeSelf());
  EXPECT_EQ(wheel.useKit(), 1);
  EXPECT_TRUE(wheel.fan->activeSelf());
  Frames(10);
  EXPECT_GT(Lift(wheel), 1.0f);
  // The thrust runs its launchDuration of game time, then the fan stops.
  FlyFor(wheel.launchDuration + 0.1f);
  EXPECT_FALSE(wheel.fan->activeSelf());
  EXPECT_EQ(wheel.useKit(), 0);
  EXPECT_EQ(wheel.useKit(), 0);  // the third press
  // An extra press leaves the count at 0 instead of taking it below. Unlike the bomb, a spent
  // wheel answers 0, not -1.
  EXPECT_EQ(wheel.useCount, 0);
  EXPECT_NE(run().currentKit(), nullptr);  // it stays on the doll
}

TEST_F(Kits, AMissileThrustsForItsTimeThenComesOffAndBlowsUp) {
  Missile& missile = Carry<Missile>(kMissile);
  LaunchAfloat();
  EXPECT_EQ(missile.useKit(), 0);
  ASSERT_TRUE(missile.trailRenderer);
  EXPECT_TRUE(missile.trailRenderer->gameObject().activeSelf());
  // A press while it thrusts is ignored.
  EXPECT_EQ(missile.useKit(), 0);
  // The two waits look at the flight halfway and 0.1 s after its end. A thrust of 2 s, for
  // example, would be checked at 1 s, still pushing and without a blast, and at 2.1 s, after the
  // blast.
  FlyFor(missile.launchDuration * 0.5f);
  EXPECT_EQ(blasts_, 0);
  EXPECT_GT(Lift(missile), 1.0f);
  FlyFor(missile.launchDuration * 0.5f + 0.1f);
  EXPECT_EQ(blasts_, 1);
  // The missile is gone after its blast, and the button went with it although useKit was called on
  // the missile directly.
  EXPECT_EQ(run().currentKit(), nullptr);
  EXPECT_FALSE(run().buttons.useKitButton->activeSelf());
  // A single entry proves that the ignored press added no vibration of its own.
  EXPECT_EQ(Vibrations(), std::vector<std::int64_t>{80});
}

// A bomb in a scene without a run: its push grows with the distance.
class LoneBomb : public testing_support::EngineTest {
 protected:
  // Without gravity a body's velocity is exactly what the blast gave it.
  LoneBomb() { engine::Physics::SetGravity(glm::vec3(0.0f)); }
  engine::Rigidbody& BodyAt(glm::vec2 at) {
    engine::GameObject& object = *engine::GameObject::Create("Body");
    object.transform().SetPosition({at, 0.0f});
    auto& body = object.AddComponent<engine::Rigidbody>();
    object.AddComponent<engine::BoxCollider>(glm::vec3(0.5f));
    return body;
  }
  Bomb& MakeBomb() {
    engine::GameObject& object = *engine::GameObject::Create("Bomb");
    // Kinematic, so the bomb stays at the origin and the offsets to the bodies remain the numbers
    // given to BodyAt.
    object.AddComponent<engine::Rigidbody>().SetKinematic(true);
    object.AddComponent<engine::BoxCollider>(glm::vec3(0.5f));
    Bomb& bomb = object.AddComponent<Bomb>();
    bomb.useCount = 1;
    bomb.blowForce = 10.0f;
    // A radius of 5 takes in the bodies at distances 2 and 4 and leaves out the one at 7.
    bomb.blowRadius = 5.0f;
    return bomb;
  }
};

TEST_F(LoneBomb, TheImpulseIsTheBlowForceTimesTheOffsetAndAHalf) {
  engine::Rigidbody& near = BodyAt({2.0f, 0.0f});
  engine::Rigidbody& far = BodyAt({0.0f, -4.0f});
  engine::Rigidbody& outside = BodyAt({7.0f, 0.0f});
  Bomb& bomb = MakeBomb();
  Frames(1);
  // No camera, particles, controller or sound source here: those pieces are skipped.
  EXPECT_EQ(bomb.useKit(), 0);
  Frames(3);
  // The offset (2, 0) gives 10 * 2 * 1.5 = 30 and (0, -4) gives -60 on y, so the farther body is
  // thrown harder. A velocity can stand for the impulse here because the expected numbers match a
  // mass of 1.
  EXPECT_NEAR(near.velocity().x, 10.0f * 2.0f * 1.5f, 1e-3f);
  EXPECT_NEAR(far.velocity().y, -10.0f * 4.0f * 1.5f, 1e-3f);
  EXPECT_EQ(outside.velocity(), glm::vec3(0.0f));
}

// The relative and body speeds are added first, the sum is rounded, and the result must be
// strictly greater than the trigger. In the last row 9.4 becomes 9, which only equals its trigger,
// so nothing goes off.
TEST(BombTrigger, TheGroundImpactIsRoundedHalfToEvenBeforeTheThreshold) {
  struct Case {
    float relative, body, trigger;
    bool setsOff;
  };
  const Case cases[] = {
      {10.0f, 0.0f, 10.0f, false},  // exactly at the threshold
      {11.0f, 0.0f, 10.0f, true},   // one unit faster
      {10.5f, 0.0f, 10.0f, false},  // 10.5 rounds to the even 10
      {11.5f, 0.0f, 11.0f, true},   // 11.5 rounds to the even 12
      {8.0f, 2.6f, 10.0f, true},    // 10.6 rounds to 11
      {9.4f, 0.0f, 9.0f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Bomb::GroundHitSetsOff(c.relative, c.body, c.trigger), c.setsOff)
        << c.relative << " + " << c.body << " against " << c.trigger;
}

}  // namespace
