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

namespace {

// An axis-aligned quad reaching past the target is cut to it, its texture coordinates with
// it: SDL's software renderer copies such a quad through a temporary surface of the quad's
// whole size, which for a wide backdrop under a zoomed camera is gigabytes. False when
// nothing of the quad is on the target. Turned quads are drawn as triangles and kept.
bool ClipAxisAlignedQuad(std::array<glm::vec2, 4>& p, std::array<glm::vec2, 4>& uvs,
                         glm::vec2 target) {
  const glm::vec2 e1 = p[1] - p[0];
  const glm::vec2 e2 = p[3] - p[0];
  const bool aligned = (std::abs(e1.y) < 1e-4f && std::abs(e2.x) < 1e-4f) ||
                       (std::abs(e1.x) < 1e-4f && std::abs(e2.y) < 1e-4f);
  const float l1 = glm::dot(e1, e1), l2 = glm::dot(e2, e2);
  if (!aligned || l1 <= 0.0f || l2 <= 0.0f) return true;
  glm::vec2 lo = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3]));
  glm::vec2 hi = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]));
  if (lo.x >= 0.0f && lo.y >= 0.0f && hi.x <= target.x && hi.y <= target.y) return true;
  if (hi.x <= 0.0f || hi.y <= 0.0f || lo.x >= target.x || lo.y >= target.y) return false;
  const glm::vec2 a = p[0];
  const glm::vec2 uv0 = uvs[0], du = uvs[1] - uvs[0], dv = uvs[3] - uvs[0];
  for (std::size_t i = 0; i < 4; ++i) {
    p[i] = glm::clamp(p[i], glm::vec2(-1.0f), target + 1.0f);  // a pixel over: the edges fill
    const float s = glm::dot(p[i] - a, e1) / l1;
    const float t = glm::dot(p[i] - a, e2) / l2;
    uvs[i] = uv0 + s * du + t * dv;
  }
  return true;
}

}  // namespace

void DrawContext::DrawQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners,
                           const Rect& uv, Color tint) {
  if (!device_.drawsPixels()) return;
  Begin(texture);
  const Color32 c = tint.ToColor32();
  const int base = static_cast<int>(vertices_.size());
  const std::array<glm::vec2, 4> quadUvs{
      glm::vec2{uv.x, 1.0f - uv.y}, glm::vec2{uv.xMax(), 1.0f - uv.y},
      glm::vec2{uv.xMax(), 1.0f - uv.yMax()}, glm::vec2{uv.x, 1.0f - uv.yMax()}};
  std::array<glm::vec2, 4> p;
  for (std::size_t i = 0; i < 4; ++i) p[i] = ToDevice(corners[i]);
  std::array<glm::vec2, 4> uvs = quadUvs;
  if (!ClipAxisAlignedQuad(p, uvs, glm::vec2(size_))) return;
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
