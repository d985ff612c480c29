#pragma once

#include <string_view>

// The tuning shared by every doll template (content/data/run/doll_tuning.json): damage
// thresholds, forces and the body's physics settings, with a build's width and mass scales.
// Units: game units, seconds, mass units; forces as the doll's fields state them.
struct DollTuning {
  int minDamage = 20;
  int ForceShowBone = 100;
  int partJointBreakForce = 30000;
  float pushForce = 1800.0f;
  float springForce = 60.0f;
  float flyDownPhaseTime = 0.8f;
  float holderBreakForce = 20000.0f;
  float relaxVelocity = 6.0f;
  float drag = 0.15f;
  float angularDrag = 1.0f;
  float maxAngularVelocity = 25.0f;  // radians per second
  float friction = 0.6f;
  float bounciness = 0.05f;
  float widthScale = 1.0f;  // of the build
  float massScale = 1.0f;

  // The table's values for `build`; missing or bad values keep the defaults above.
  static DollTuning Load(std::string_view build);
};
