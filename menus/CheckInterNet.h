#pragma once

#include "engine/core/Component.h"

// Clears the flag "HasInternetYet?" when it starts, so the menu's no-internet notice may
// show again at the next menu load without a connection.
class CheckInterNet : public engine::Component {
 public:
  void Start() override;
};
