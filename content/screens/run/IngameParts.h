#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "content/screens/UiParts.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/CanvasTextLabel.h"

class Recycled_PowerBar;

// Builders shared by the run's screens, on top of ui_parts. Positions and sizes are
// reference-canvas units (1080 × 1920).
namespace ingame_parts {

inline constexpr engine::Color kGold{1.0f, 0.86f, 0.3f, 1.0f};
inline constexpr engine::Color kSoft{0.78f, 0.76f, 1.0f, 1.0f};

// A label whose text the game sets (a TextLabel driving the canvas text).
CanvasTextLabel& BoundLabel(std::string name, engine::Transform& parent, int fontSize,
                            glm::vec2 position, glm::vec2 size,
                            engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                            engine::Color color = engine::Color::white());
// A translated caption.
engine::Text& Caption(std::string name, engine::Transform& parent, std::string key, int fontSize,
                      glm::vec2 position, glm::vec2 size,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                      engine::Color color = engine::Color::white());
// A round button of `art` with the picture `icon` on it and, when given, a caption below.
AnimatedButton& IconButton(std::string name, engine::Transform& parent, std::string_view art,
                           std::string_view icon, glm::vec2 position, float size,
                           std::string captionKey = {}, glm::vec2 anchor = {0.5f, 0.5f});
// A wide button with a caption (and a picture at its left when `icon` is given).
AnimatedButton& WideButton(std::string name, engine::Transform& parent, std::string_view art,
                           std::string_view icon, glm::vec2 position, glm::vec2 size,
                           std::string captionKey);

// A popup: a full-screen root with a mask dimming the screen by `dim` (0 to 1) and one body
// (the part that scales in, about its anchor), resting closed. `body` is filled by the
// caller.
struct Popup {
  UIScene& scene;
  engine::RectTransform& body;
};
Popup PopupShell(std::string name, engine::Transform& canvas, std::string_view art,
                 glm::vec2 position, glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f},
                 float dim = 0.72f);
// The power bar at the bottom right of `parent`: its frame and fill, the launch button (with
// its PowerBarEvent) and the ready button of prop placing.
Recycled_PowerBar& BuildPowerBar(engine::Transform& parent);

using ui_parts::Rest;

}  // namespace ingame_parts
