#pragma once

#include <array>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Texture;

// A corner of a triangle for DrawContext: pixels with the origin at the lower left of the
// target, texture coordinates with v up, a tint.
struct DrawVertex {
  glm::vec2 position;
  glm::vec2 uv;
  Color color;
};

// Draws textured and plain quads into one target, in call order (later on top), batching
// consecutive draws of one texture. Coordinates are target pixels with the origin at the
// lower left. World renderers and the canvas UI both draw through it.
class DrawContext {
 public:
  DrawContext(RenderDevice& device, glm::ivec2 targetSize);
  ~DrawContext() { Flush(); }
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  glm::ivec2 targetSize() const { return size_; }
  // False on the null device: callers may skip building geometry.
  bool drawsPixels() const { return device_.drawsPixels(); }

  // A quad by its corners in order lower left, lower right, upper right, upper left; `uv` is
  // the part of the texture mapped on it (v up). A null texture draws plain `tint`.
  void DrawQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners, const Rect& uv,
                Color tint);
  // The whole texture stretched over `rect`.
  void DrawTexture(const Rect& rect, const Texture& texture, Color tint = Color::white());
  void DrawRect(const Rect& rect, Color color);
  // Free triangles (three indices per triangle), e.g. a radially filled image.
  void DrawTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                     std::span<const int> indices);

  // Clips later drawing to `rect` intersected with the current clip; pairs with PopClip.
  void PushClip(const Rect& rect);
  void PopClip();
  // Drops every pushed clip.
  void ResetClip();
  // The rectangle drawing is limited to now (the whole target when nothing is pushed).
  Rect currentClip() const;

  // Hands the batch to the device (done automatically on texture and clip changes).
  void Flush();

 private:
  void Begin(const Texture* texture);
  void ApplyClip();
  glm::vec2 ToDevice(glm::vec2 p) const { return {p.x, static_cast<float>(size_.y) - p.y}; }

  RenderDevice& device_;
  glm::ivec2 size_;
  const Texture* texture_ = nullptr;
  std::vector<Vertex2D> vertices_;
  std::vector<int> indices_;
  std::vector<Rect> clips_;
};

}  // namespace engine
