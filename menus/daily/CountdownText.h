#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A label that shows the time left until the next local midnight, "hh:mm:ss".
class CountdownText : public engine::Component {
 public:
  engine::Ref<engine::Text> timerText;
  void Update() override;
};
