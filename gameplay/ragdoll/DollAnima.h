#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The seat poses of a doll: an animation player whose states are named by a pose family and an
// index ("NoVehicle0", "Bicycle2"), and the number of poses of each family.
class DollAnima : public engine::Component {
 public:
  engine::Ref<engine::Animation> anima;                    // found when it wakes
  std::map<std::string, int, std::less<>> poseDictionary;  // filled when it wakes

  void Awake() override;

  // The number of poses of `family`; a family missing from the table counts as one pose.
  int PoseCount(std::string_view family) const;
  // Plays the pose `family` + `index`; a pose the player lacks is skipped (the vehicle kinds
  // bring their own families).
  void Play(std::string_view family, int index) const;
  // Switches the player off (the doll is a free ragdoll from then on).
  void Stop() const;
};
