#pragma once

#include "engine/core/Component.h"

// Keeps its object alive across scene loads.
class DontDestroyOnLoad : public engine::Component {
 public:
  void Awake() override;
};
