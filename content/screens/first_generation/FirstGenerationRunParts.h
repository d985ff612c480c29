#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/TextLabel.h"

// Builders of the earlier run screens' plain look. Reference-canvas units (1080 × 1920).
namespace first_generation_run_parts {

// A button of the older look (the kit sprite `sprite`) whose caption the language pack sets
// (through `caption`); a click runs `act`.
AnimatedButton& CaptionButton(std::string name, engine::Transform& parent, const char* sprite,
                              glm::vec2 position, glm::vec2 size, engine::Ref<TextLabel>& caption,
                              std::function<void()> act);
// A label the game or the language pack sets.
TextLabel& Text(std::string name, engine::Transform& parent, int fontSize, glm::vec2 position,
                glm::vec2 size);

}  // namespace first_generation_run_parts
