#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Shows the no-connection message, with its colour markup, when it starts.
class ChangeTextColor : public engine::Component {
 public:
  engine::Ref<engine::Text> myText;  // set by the scene

  void Start() override;
};
