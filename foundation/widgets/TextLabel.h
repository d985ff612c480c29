#pragma once

#include <string>

#include "engine/core/Component.h"

// One line of text on screen, as the foundation writes it (the coin count). This base keeps
// the text; the canvas UI overrides the setter to drive its text widget.
class TextLabel : public engine::Component {
 public:
  const std::string& text() const { return text_; }
  virtual void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};
