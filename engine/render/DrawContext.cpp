#include "engine/render/DrawContext.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

DrawContext::DrawContext(RenderDevice& device, glm::ivec2 targetSize)
    : device_(device), size_(targetSize) {
  device_.SetClip(nullptr);
}

void DrawContext::Begin(const Texture* texture) {
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
}

void DrawContext::DrawQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners,
                           const Rect& uv, Color tint) {
  if (!device_.drawsPixels()) return;
  Begin(texture);
  const Color32 c = tint.ToColor32();
  const int base = static_cast<int>(vertices_.size());
  const std::array<glm::vec2, 4> uvs{
      glm::vec2{uv.x, 1.0f - uv.y}, glm::vec2{uv.xMax(), 1.0f - uv.y},
      glm::vec2{uv.xMax(), 1.0f - uv.yMax()}, glm::vec2{uv.x, 1.0f - uv.yMax()}};
  std::array<glm::vec2, 4> p;
  for (std::size_t i = 0; i < 4; ++i) p[i] = ToDevice(corners[i]);
  // SDL's software renderer draws an axis-aligned quad as a rectangle copy. That copy is
  // right only when the quad is split along its top-left to bottom-right diagonal, and never
  // for a quarter turn (texture u along screen y): that one is moved off the axes by a
  // hundredth of a pixel so it is drawn as triangles.
  const glm::vec2 uEdge = p[1] - p[0];
  if (std::abs(uEdge.x) < std::abs(uEdge.y) && std::abs(uEdge.x) < 1e-3f) p[0].x += 0.01f;
  const glm::vec2 diagonal = p[2] - p[0];
  const bool splitAt02 = diagonal.x * diagonal.y > 0.0f;
  for (std::size_t i = 0; i < 4; ++i) vertices_.push_back({p[i], c, uvs[i]});
  static constexpr int kSplit02[] = {0, 1, 2, 0, 2, 3};
  static constexpr int kSplit13[] = {1, 3, 0, 1, 2, 3};
  for (int i : splitAt02 ? kSplit02 : kSplit13) indices_.push_back(base + i);
}

void DrawContext::DrawTexture(const Rect& rect, const Texture& texture, Color tint) {
  DrawQuad(&texture,
           {rect.min(), glm::vec2{rect.xMax(), rect.y}, rect.max(), glm::vec2{rect.x, rect.yMax()}},
           Rect{0, 0, 1, 1}, tint);
}

void DrawContext::DrawRect(const Rect& rect, Color color) {
  DrawQuad(nullptr,
           {rect.min(), glm::vec2{rect.xMax(), rect.y}, rect.max(), glm::vec2{rect.x, rect.yMax()}},
           Rect{0, 0, 1, 1}, color);
}

void DrawContext::DrawTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                                std::span<const int> indices) {
  if (!device_.drawsPixels() || vertices.empty()) return;
  Begin(texture);
  const int base = static_cast<int>(vertices_.size());
  for (const DrawVertex& v : vertices)
    vertices_.push_back({ToDevice(v.position), v.color.ToColor32(), {v.uv.x, 1.0f - v.uv.y}});
  const int count = static_cast<int>(vertices.size());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] < 0 || indices[i + 1] < 0 || indices[i + 2] < 0 || indices[i] >= count ||
        indices[i + 1] >= count || indices[i + 2] >= count)
      continue;  // a bad triangle is dropped, not drawn from stray memory
    for (std::size_t k = 0; k < 3; ++k) indices_.push_back(base + indices[i + k]);
  }
}

void DrawContext::PushClip(const Rect& rect) {
  Flush();
  clips_.push_back(Rect::Intersect(currentClip(), rect));
  ApplyClip();
}

void DrawContext::PopClip() {
  if (clips_.empty()) return;
  Flush();
  clips_.pop_back();
  ApplyClip();
}

void DrawContext::ResetClip() {
  if (clips_.empty()) return;
  Flush();
  clips_.clear();
  ApplyClip();
}

Rect DrawContext::currentClip() const {
  if (!clips_.empty()) return clips_.back();
  return {0, 0, static_cast<float>(size_.x), static_cast<float>(size_.y)};
}

void DrawContext::ApplyClip() {
  if (clips_.empty()) {
    device_.SetClip(nullptr);
    return;
  }
  const Rect& r = clips_.back();
  const int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.xMax()));
  const int y0 = static_cast<int>(std::lround(r.y)), y1 = static_cast<int>(std::lround(r.yMax()));
  // SDL treats an empty clip as "no clip": keep a zero-area clip off-target instead.
  const SDL_Rect clip =
      x1 > x0 && y1 > y0 ? SDL_Rect{x0, size_.y - y1, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  device_.SetClip(&clip);
}

void DrawContext::Flush() {
  if (!indices_.empty()) device_.DrawTriangles(texture_, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
