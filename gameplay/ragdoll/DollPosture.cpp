#include "gameplay/ragdoll/DollPosture.h"

#include <array>

namespace {

struct PostureRow {
  std::string_view part;
  float groundDefend;
  float flyUp;
};

constexpr std::array<PostureRow, 13> kPostures = {{
    {"Spine", -25, 10},
    {"Chest", -25, 10},
    {"Head", -25, 15},
    {"RightArm", 100, 140},
    {"RightHand", 30, 60},
    {"LeftArm", 140, 100},
    {"LeftHand", 60, 30},
    {"RightLeg", 120, -5},
    {"RightKnee", -90, -15},
    {"LeftLeg", 120, -20},
    {"LeftKnee", -90, -15},
    {"LeftFoot", 0, 0},
    {"RightFoot", 0, 0},
}};

struct FlyDownRow {
  std::string_view part;
  float firstHalf;
  float secondHalf;
};

constexpr std::array<FlyDownRow, 13> kFlyDown = {{
    {"Spine", -5, -5},
    {"Chest", -5, -5},
    {"Head", -10, -10},
    {"RightKnee", -10, -10},
    {"LeftKnee", -10, -10},
    {"LeftFoot", -15, -15},
    {"RightFoot", -15, -15},
    {"RightArm", 130, 100},
    {"RightHand", 45, 55},
    {"LeftArm", 100, 130},
    {"LeftHand", 55, 45},
    {"RightLeg", 15, 75},
    {"LeftLeg", 75, 15},
}};

}  // namespace

DOLL_SIMULATE_STATE ChoosePosture(const PostureFacts& facts) {
  if (facts.headBrokenOrCoreTorn) return DOLL_SIMULATE_STATE::RELAX;
  if (facts.nearVehicle && facts.hasHolderJoints) return DOLL_SIMULATE_STATE::ON_VEHICLE;
  if (facts.groundAhead || facts.grounded)
    return facts.hipSpeed > facts.relaxVelocity ? DOLL_SIMULATE_STATE::GROUND_DEFEND
                                                : DOLL_SIMULATE_STATE::RELAX;
  if (facts.hipUpwardSpeed > 3.0f) return DOLL_SIMULATE_STATE::FLY_UP;
  return DOLL_SIMULATE_STATE::FLY_DOWN;
}

std::optional<float> PostureTarget(DOLL_SIMULATE_STATE posture, std::string_view part) {
  if (posture != DOLL_SIMULATE_STATE::GROUND_DEFEND && posture != DOLL_SIMULATE_STATE::FLY_UP)
    return std::nullopt;
  for (const PostureRow& row : kPostures)
    if (row.part == part)
      return posture == DOLL_SIMULATE_STATE::GROUND_DEFEND ? row.groundDefend : row.flyUp;
  return std::nullopt;
}

std::optional<float> FlyDownTarget(std::string_view part, bool firstHalf) {
  for (const FlyDownRow& row : kFlyDown)
    if (row.part == part) return firstHalf ? row.firstHalf : row.secondHalf;
  return std::nullopt;
}
