#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

class DollAnima;

// The doll's seat pose before the launch: a family named by a prefix (a vehicle's, "NoVehicle")
// and an index in it, played on the doll's pose animation.
struct SeatPoses {
  engine::Ref<DollAnima> anima;  // found when the doll wakes
  int currentPose = 0;
  std::string savedPrefix;

  // The pose `index` of family `prefix`; a new family starts over at 0.
  void Init(std::string_view prefix, int index);
  // Plays a pose without keeping it.
  void Load(std::string_view prefix, int index) const;
  // The next or previous pose of the family, wrapping round.
  void Next();
  void Prev();
  // Switches the animation off (the doll is a free ragdoll from then on).
  void Stop() const;
};
