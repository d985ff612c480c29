#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/TextLabel.h"

// Builders of the earlier run screens' plain look. Reference-canvas units (1080 × 1920).
namespace first_generation_run_parts {

// A button of the older look (the kit sprite `sprite`) whose caption the language pack sets
// (through `caption`); a click runs `act`.
AnimatedButton& CaptionButton(std::string name, engine::Transform& parent, const char* sprite,
                              glm::vec2 position, glm::vec2 size, engine::Ref<TextLabel>& caption,
                              std::function<void()> act);
// The dark text of the older look's light panels.
inline constexpr engine::Color kInk{0.11f, 0.11f, 0.11f, 1.0f};

// A label the game or the language pack sets.
TextLabel& Text(std::string name, engine::Transform& parent, int fontSize, glm::vec2 position,
                glm::vec2 size, engine::Color color = engine::Color::white());

}  // namespace first_generation_run_parts
