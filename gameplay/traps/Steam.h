#pragma once

#include "foundation/catalogue/items/Prop.h"

// A steam vent: every body inside its plume is lifted along the vent's up axis at windForce
// units per second squared, whatever its mass, scaled with the game's time scale.
class Steam : public Prop {
 public:
  float windForce = 0.0f;

  void OnTriggerStay(engine::Collider& other) override;
};
