#pragma once

#include <cstdint>
#include <string_view>

// The damage table of the doll's parts as plain functions, shared by DollPart and Doll.

// 1.25 for "Head", "Hip", "Spine" and "Chest"; 0.75 for a name containing "Foot"; else 1.
float PartDamageMultiplier(std::string_view partName);

// Added to the sorting order of a part's sprites: 0 for "Left" parts, 10 for "Right" ones,
// 5 for the rest.
int PartSortingOffset(std::string_view partName);

// The damage of a hit: relative speed (units per second) times the part's multiplier, cut
// toward zero (clamped to int; NaN gives 0).
int HitDamage(float relativeSpeed, float partDamageMulti);

// What one hit of `damage` on a part not yet torn does, besides scoring it as damage and
// spawning blood.
struct HitOutcome {
  bool flash = false;      // the part flashes in the hit colour
  bool vibrate = false;    // a 40 ms vibration
  bool boneBreak = false;  // bone display and a broken-bone report
};
HitOutcome ClassifyHit(int damage, int minDamage, int forceShowBone);

// Whether a broken bone is shown (with slow motion): "Head" from 120, "Hip", "Spine" and
// "Chest" from 110; never for other parts.
bool ShowsBone(std::string_view partName, int damage);

// Points for tearing a part off when `tornCount` parts (this one included) are torn:
// multiplier x 75 x (tornCount + 4) in single precision, halves to even.
std::int64_t DismemberPoints(float partDamageMulti, int tornCount);
