/*
 * Checks two separate choices: which seated pose the doll takes within a vehicle family, and which
 * posture it takes in flight. The pose tests set the family and index on a live doll and step
 * through them, while the posture test needs no run, since the choice is computed from a plain set
 * of facts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollAnima.h"
#include "gameplay/ragdoll/DollPosture.h"
#include "tests/support/game/RunFixture.h"

namespace {

class SeatPoses : public RunFixture {};

TEST_F(SeatPoses, NextAndPreviousWrapWithinTheFamily) {
  SetUpRun();
  struct Case {
    std::string family;
    int from;
    bool next;
    int to;
  };
  // Previous from 0 lands on the last pose and next from the last lands on 0. Bicycle has three
  // poses, so 0 goes back to 2 and 2 goes on to 0; Bed wraps from 1, so it has two. Sleigh and an
  // unknown family have one, so both directions stay at 0.
  const std::vector<Case> cases = {
      {"Bicycle", 0, false, 2},   {"Bicycle", 2, true, 0}, {"Sleigh", 0, true, 0},
      {"Sleigh", 0, false, 0},    {"Bed", 1, true, 0},     {"NoVehicle", 1, true, 2},
      {"NoVehicle", 0, false, 2}, {"Unknown", 0, true, 0}, {"Unknown", 0, false, 0},
  };
  for (const Case& c : cases) {
    doll().poses.savedPrefix = c.family;
    doll().poses.currentPose = c.from;
    c.next ? doll().nextPose() : doll().prevPose();
    EXPECT_EQ(doll().poses.currentPose, c.to) << c.family << " " << c.from << (c.next ? "+" : "-");
  }
  EXPECT_EQ(doll().poses.anima->PoseCount("Unknown"), 1);
}

TEST_F(SeatPoses, AChangedFamilyStartsAtItsFirstPose) {
  SetUpRun();
  doll().InitPose("NoVehicle", 2);
  EXPECT_EQ(doll().poses.currentPose, 2);
  // Pose 2 exists in Bicycle as well, so the 0 expected here comes from the change of family and
  // not from an index out of range.
  doll().InitPose("Bicycle", 2);
  EXPECT_EQ(doll().poses.currentPose, 0);
  EXPECT_EQ(doll().poses.savedPrefix, "Bicycle");
}

TEST(Postures, TheFirstThatAppliesWins) {
  using S = DOLL_SIMULATE_STATE;
  struct Case {
    PostureFacts facts;
    S expected;
  };
  auto facts = [](bool hurt, bool near, bool holders, bool ahead, bool grounded, float speed,
                  float up) {
    PostureFacts f;
    f.headBrokenOrCoreTorn = hurt;
    f.nearVehicle = near;
    f.hasHolderJoints = holders;
    f.groundAhead = ahead;
    f.grounded = grounded;
    f.hipSpeed = speed;
    f.hipUpwardSpeed = up;
    return f;
  };
  // The first rows set several facts at once to fix the order: an injury beats the vehicle, and
  // the vehicle beats the ground ahead. The last two differ only in upward speed: 3.5 still flies
  // up, 3.0 already counts as flying down.
  const std::vector<Case> cases = {
      {facts(true, true, true, true, true, 50, 10), S::RELAX},
      {facts(false, true, true, true, true, 50, 10), S::ON_VEHICLE},
      {facts(false, true, false, false, false, 50, 10), S::FLY_UP},  // no holder joints
      {facts(false, false, true, true, false, 6.5f, 10), S::GROUND_DEFEND},
      {facts(false, false, false, false, true, 6.0f, 10), S::RELAX},
      {facts(false, false, false, false, false, 50, 3.5f), S::FLY_UP},
      {facts(false, false, false, false, false, 50, 3.0f), S::FLY_DOWN},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(ChoosePosture(cases[i].facts), cases[i].expected) << i;
  EXPECT_EQ(PostureTarget(S::GROUND_DEFEND, "RightKnee"), -90.0f);
  EXPECT_EQ(PostureTarget(S::FLY_UP, "LeftLeg"), -20.0f);
  EXPECT_FALSE(PostureTarget(S::FLY_UP, "Hip"));
  EXPECT_FALSE(PostureTarget(S::RELAX, "Head"));
  // Flying down, the part's name alone does not settle the angle: the same leg aims at 15 or 75
  // depending on the flag.
  EXPECT_EQ(FlyDownTarget("RightLeg", true), 15.0f);
  EXPECT_EQ(FlyDownTarget("RightLeg", false), 75.0f);
}

}  // namespace
