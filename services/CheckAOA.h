#pragma once

#include "engine/core/Component.h"

// Placed in a scene: asks the facade for the start-up app-open ad when it starts (the
// facade answers only the first such request of the run).
class CheckAOA : public engine::Component {
 public:
  void Start() override;
};
