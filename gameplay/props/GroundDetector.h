#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Sits on every doll part, vehicle part and arrow: remembers whether its own body touches a
// Ground collider and which detector it last started touching. The detectors of one object
// tree are linked parent to child, so the doll's hip can ask whether the whole graph (its
// parts, and a vehicle or arrow they touch) reaches ground.
class GroundDetector : public engine::Component {
 public:
  std::vector<engine::Ref<GroundDetector>> listNext;  // child detectors, each once
  bool touchGround = false;
  engine::Ref<GroundDetector> colliding;  // the detector of what this body last touched

  // Adds `gd` to listNext unless it is there.
  void AddLink(GroundDetector& gd);

  // Whether this detector's graph reaches ground, depth first. `visited` is empty at the first
  // call and collects every detector looked at, so linked detectors never recurse forever.
  bool CheckForGrounded(std::vector<const GroundDetector*>& visited) const;

  void Start() override;
  // Subclasses that replace these call them first.
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
};
