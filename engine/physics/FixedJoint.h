#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Welds its body to `connectedBody` (or the world) in the pose they have when it is made.
class FixedJoint final : public Joint {
 public:
  FixedJoint();
  explicit FixedJoint(const JointDef& def);

 private:
  b2Joint* Create(const JointFrame& frame) const override;
};

}  // namespace engine
