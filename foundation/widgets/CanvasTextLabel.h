#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/TextLabel.h"

// A TextLabel shown by a canvas text (the coin count on the coin pane).
class CanvasTextLabel : public TextLabel {
 public:
  engine::Ref<engine::Text> target;  // set on the object

  void SetText(std::string text) override {
    if (target) target->text = text;
    TextLabel::SetText(std::move(text));
  }
};
