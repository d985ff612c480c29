#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// The game's SVG art in content/art/, rendered at the size asked for and cached by name and
// size. Names are paths below content/art/ without ".svg" ("faces/face0").
class Art {
 public:
  // width x height pixels (0 for one side keeps the aspect ratio). A missing or bad file, or a
  // name that leaves the art folder, yields none and a log line.
  static std::shared_ptr<Texture> Load(std::string_view name, int width, int height = 0);
  // A sprite of the whole picture at `pixelsPerUnit`.
  static std::shared_ptr<Sprite> LoadSprite(std::string_view name, int width, int height,
                                            float pixelsPerUnit, glm::vec2 pivot = {0.5f, 0.5f});
  static void ClearCache();
};

}  // namespace engine
