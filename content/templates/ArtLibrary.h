#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
}

// Sprites from the SVG art of content/art/, rendered once per file, size and colouring and
// shared from then on.
class ArtLibrary {
 public:
  // Colours of the art replaced before rendering: pairs of (key "#RRGGBB", new "#RRGGBB").
  using Recolour = std::vector<std::pair<std::string, std::string>>;

  static constexpr float kPixelsPerUnit = 64.0f;

  // `text` with every key replaced in one pass, so a new colour that equals another key stays
  // as it is; where two keys match at one place, the first listed wins.
  static std::string Recoloured(const std::string& text, const Recolour& recolour);

  // The sprite of content/art/<file>.svg, `size` world units wide and high, around `pivot`
  // (fractions of the picture). A missing or bad file yields null (logged once).
  static std::shared_ptr<engine::Sprite> Sprite(std::string_view file, glm::vec2 size,
                                                const Recolour& recolour = {},
                                                glm::vec2 pivot = {0.5f, 0.5f});
  // A plain white square sprite one unit wide, for pieces tinted and scaled in the scene.
  static std::shared_ptr<engine::Sprite> WhiteSquare();
};
