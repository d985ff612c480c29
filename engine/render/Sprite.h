#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture cut from a texture: a rectangle of its pixels, a pivot and a scale to world units.
class Sprite {
 public:
  // `rect` in texture pixels from the lower left corner (clamped to the texture); `pivot` in
  // fractions of the rect ((0, 0) is its lower left corner, (0.5, 0.5) its centre);
  // `pixelsPerUnit` texture pixels make one world unit (values below 0.0001 are raised).
  // A null texture yields none.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                        glm::vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f);
  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                        glm::vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  glm::vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units at scale 1.
  glm::vec2 size() const { return rect_.size() / pixelsPerUnit_; }
  // The rect in texture coordinates (0 to 1, v up from the bottom).
  Rect uvRect() const;

  Sprite(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit);

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  glm::vec2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
