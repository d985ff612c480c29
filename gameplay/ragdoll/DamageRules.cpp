/*
 * Turns part names and hit strengths into multipliers, sorting offsets, hit effects and points,
 * working from the arguments alone.
 */
#include "gameplay/ragdoll/DamageRules.h"

#include "gameplay/run/WholeNumbers.h"

namespace {
bool IsCore(std::string_view name) {
  // Whole names only, unlike the "Foot", "Left" and "Right" tests, which accept the word anywhere
  // in the name.
  return name == "Head" || name == "Hip" || name == "Spine" || name == "Chest";
}
}  // namespace

float PartDamageMultiplier(std::string_view partName) {
  if (IsCore(partName)) return 1.25f;
  if (partName.find("Foot") != std::string_view::npos) return 0.75f;
  return 1.0f;
}

int PartSortingOffset(std::string_view partName) {
  if (partName.find("Left") != std::string_view::npos) return 0;
  if (partName.find("Right") != std::string_view::npos) return 10;
  return 5;
}

int HitDamage(float relativeSpeed, float partDamageMulti) {
  return TruncateToInt(relativeSpeed * partDamageMulti);
}

HitOutcome ClassifyHit(int damage, int minDamage, int forceShowBone) {
  HitOutcome outcome;
  // With minDamage 20 and forceShowBone 100, 20 does nothing here, 21 to 99 flash and vibrate, 100
  // only vibrates and 101 breaks the bone.
  if (damage <= minDamage) return outcome;
  outcome.flash = damage < forceShowBone;
  outcome.vibrate = damage <= forceShowBone;
  outcome.boneBreak = damage > forceShowBone;
  return outcome;
}

bool ShowsBone(std::string_view partName, int damage) {
  if (partName == "Head") return damage >= 120;
  if (IsCore(partName)) return damage >= 110;
  return false;
}

std::int64_t DismemberPoints(float partDamageMulti, int tornCount) {
  // With multiplier 0.75, tornCount 2 gives 337.5, rounded to 338, and tornCount 6 gives 562.5,
  // rounded to 562.
  const float points = partDamageMulti * 75.0f * static_cast<float>(tornCount + 4);
  return RoundHalfEven(points);
}
