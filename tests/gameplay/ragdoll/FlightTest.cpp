/*
 * Flies a doll that never touches the ground and checks what the run pays for time in the air and
 * for turning. The fixture launches at fill 0 before each test body, so both tests read the clock
 * first and measure from there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "tests/support/game/RunFixture.h"

namespace {

class Flight : public RunFixture {
 protected:
  void SetUp() override {
    SetUpRun();
    FloatDoll();
    run().startSimulate(0.0f);
  }
};

TEST_F(Flight, TwoSecondsOffTheGroundEarnFourAirAwards) {
  const float launched = engine::Time::time();
  FlyFor(2.1f);
  // Each award is 100 more than the last: 100 + 200 + 300 + 400 = 1000, and a fifth would make it
  // 1500.
  EXPECT_EQ(run().scoreP1.airScore, 100 + 200 + 300 + 400);
  EXPECT_EQ(doll().flight.airCount, 4);
  EXPECT_FALSE(doll().isGrounded);
  EXPECT_NEAR(doll().flight.TotalAirTime, engine::Time::time() - launched, 0.04f);
}

TEST_F(Flight, ASteadyTurnASecondScoresAFlipJustUnderEachSecond) {
  engine::Rigidbody& hip = *doll().hip->rigidbody;
  struct Mark {
    float seconds;
    float flips;
    std::int64_t points;
  };
  // 2 pi radians a second summed over 60 steps a second passes 360 at the 58th step.
  const Mark marks[] = {{0.93f, 0, 0}, {0.99f, 1, 200}, {1.9f, 1, 200}, {1.97f, 2, 600}};
  const float launched = engine::Time::time();
  for (const Mark& mark : marks) {
    while (engine::Time::time() - launched < mark.seconds) {
      hip.SetAngularVelocity(glm::two_pi<float>());
      Frames(1);
    }
    EXPECT_EQ(doll().flight.TotalFlipCount, mark.flips) << mark.seconds;
    // The score is cumulative: the second flip adds 400 to the first one's 200, giving 600.
    EXPECT_EQ(run().scoreP1.flipScore, mark.points) << mark.seconds;
  }
}

}  // namespace
