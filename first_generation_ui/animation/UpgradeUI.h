#pragma once

#include "engine/core/Component.h"

// The upgrade panel's component: its panel holds no upgrades yet, so opening it does
// nothing.
class UpgradeUI : public engine::Component {
 public:
  void ShowPanel() {}
};
