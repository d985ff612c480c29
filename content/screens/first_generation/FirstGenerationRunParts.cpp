/*
 * Wraps the shared kit button and bound label builders so that the run screens get one look and
 * captions that are set from outside.
 */
#include "content/screens/first_generation/FirstGenerationRunParts.h"

#include "content/screens/first_generation/FirstGenerationMenu.h"
#include "content/screens/run/IngameParts.h"

namespace first_generation_run_parts {

// The caption is an output: the new label is stored in the caller's Ref, usually a field of the
// caption component.
AnimatedButton& CaptionButton(std::string name, engine::Transform& parent, const char* sprite,
                              glm::vec2 position, glm::vec2 size, engine::Ref<TextLabel>& caption,
                              std::function<void()> act) {
  // Without an act (the launch button, whose press does the work) a click does nothing.
  if (!act) act = [] {};
  AnimatedButton& button =
      KitButton(std::move(name), parent, sprite, position, size, {}, std::move(act));
  // The label scales with the button. For 200 × 110 the font is 39 (39.6 cut to an integer) in a
  // box 170 wide and 77 high.
  caption =
      &ingame_parts::BoundLabel("Caption", button.transform(), static_cast<int>(size.y * 0.36f),
                                {0.0f, 4.0f}, {size.x - 30.0f, size.y * 0.7f});
  return button;
}

TextLabel& Text(std::string name, engine::Transform& parent, int fontSize, glm::vec2 position,
                glm::vec2 size, engine::Color color) {
  return ingame_parts::BoundLabel(std::move(name), parent, fontSize, position, size,
                                  engine::TextAnchor::MiddleCenter, color);
}

}  // namespace first_generation_run_parts
