/*
 * Draws a sprite, or a plain rectangle, as geometry in local units. Draw works out the tint and
 * the aspect-fitted rectangle once, then takes a path by type: one quad, up to nine quads, a cut
 * quad or a triangle fan. The filled paths map positions to texture coordinates against the uncut
 * rectangle, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A sprite with 50 pixels per unit is thus twice its pixel size in canvas units.
constexpr float kReferencePixelsPerUnit = 100.0f;

// A point of the rectangle `r` mapped to the same place in `uv`.
glm::vec2 UvAt(const Rect& r, const Rect& uv, glm::vec2 p) {
  // The floor on the size keeps a rectangle without width or height from dividing by zero.
  const glm::vec2 f = (p - r.min()) / glm::max(r.size(), glm::vec2(1e-6f));
  return uv.min() + f * uv.size();
}

// The point where a ray from the centre of the square [-1, 1]^2 at `degrees` leaves it.
glm::vec2 SquareEdge(float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  const glm::vec2 d{std::cos(a), std::sin(a)};
  // Dividing by the larger component puts the point on the border: at 45 degrees (0.707, 0.707)
  // becomes (1, 1). Sine and cosine are never both zero, so neither is the divisor.
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

glm::vec2 Image::nativeSize() const {
  if (!sprite) return glm::vec2(0.0f);
  return sprite->rect().size() * (kReferencePixelsPerUnit / sprite->pixelsPerUnit());
}

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& r = rectTransform();
  r.SetAnchorMax(r.anchorMin());
  r.SetSizeDelta(nativeSize());
}

Rect Image::DrawRect(const Rect& rect) const {
  const glm::vec2 native = nativeSize();
  if (!preserveAspect || type == Type::Sliced || native.x <= 0.0f || native.y <= 0.0f) return rect;
  const float spriteAspect = native.x / native.y;
  glm::vec2 size = rect.size();
  if (size.y <= 0.0f) return rect;
  // A 200 by 100 rectangle is too wide for a square sprite, so the width drops to 100 and the
  // height stays.
  if (size.x / size.y > spriteAspect)
    size.x = size.y * spriteAspect;
  else
    size.y = size.x / spriteAspect;
  const glm::vec2 pivot = rectTransform().pivot();
  // The pivot splits the spare room: 100 spare units with a pivot x of 0.5 leave 50 on the left.
  const glm::vec2 min = rect.min() + (rect.size() - size) * pivot;
  return Rect{min.x, min.y, size.x, size.y};
}

void Image::Draw(DrawContext& context, const UiDrawArgs& args) {
  const Color tint = Tint(args);
  if (tint.a <= 0.0f || !context.drawsPixels()) return;
  const Rect r = DrawRect(rectTransform().rect());
  if (r.empty()) return;
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  switch (type) {
    case Type::Simple:
      DrawLocalQuad(context, toWorld, sprite ? sprite->texture().get() : nullptr, r,
                    sprite ? sprite->uvRect() : Rect{0, 0, 1, 1}, tint);
      break;
    case Type::Sliced:
      DrawSliced(context, toWorld, r, tint);
      break;
    case Type::Filled:
      DrawFilled(context, toWorld, r, tint);
      break;
  }
}

void Image::DrawSliced(DrawContext& context, const glm::mat4& toWorld, const Rect& r,
                       Color tint) const {
  if (!sprite) {
    DrawLocalQuad(context, toWorld, nullptr, r, Rect{0, 0, 1, 1}, tint);
    return;
  }
  const Rect uv = sprite->uvRect();
  const glm::vec2 px = sprite->rect().size();
  const float toUnits = kReferencePixelsPerUnit / sprite->pixelsPerUnit();
  // Strips in local units, shrunk together when the rectangle is smaller than they are.
  glm::vec4 b = glm::max(border, glm::vec4(0.0f)) * toUnits;
  // Strips of 30 and 30 in a width of 40 get the factor 40/60, so they shrink to 20 each and the
  // middle column vanishes.
  const float fitX = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.0f;
  const float fitY = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.0f;
  b *= glm::vec4(fitX, fitY, fitX, fitY);
  const std::array<float, 4> xs{r.x, r.x + b.x, r.xMax() - b.z, r.xMax()};
  const std::array<float, 4> ys{r.y, r.y + b.y, r.yMax() - b.w, r.yMax()};
  // The texture side keeps the unshrunk border, as a fraction of the sprite's pixels, so a shrunk
  // corner still shows its whole picture.
  const glm::vec4 bu = glm::max(border, glm::vec4(0.0f)) / glm::vec4(px.x, px.y, px.x, px.y);
  const std::array<float, 4> us{uv.x, uv.x + bu.x * uv.width, uv.xMax() - bu.z * uv.width,
                                uv.xMax()};
  const std::array<float, 4> vs{uv.y, uv.y + bu.y * uv.height, uv.yMax() - bu.w * uv.height,
                                uv.yMax()};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) {
      const Rect cell = Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
      if (cell.empty()) continue;
      DrawLocalQuad(context, toWorld, sprite->texture().get(), cell,
                    Rect::MinMax({us[i], vs[j]}, {us[i + 1], vs[j + 1]}), tint);
    }
}

void Image::DrawFilled(DrawContext& context, const glm::mat4& toWorld, const Rect& r,
                       Color tint) const {
  if (fillAmount_ <= 0.0f) return;
  if (fillMethod == FillMethod::Radial360) {
    DrawRadial(context, toWorld, r, tint);
    return;
  }
  const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  glm::vec2 lo = r.min(), hi = r.max();
  // Any origin other than 1 fills from the left or bottom.
  if (fillOrigin == 1)
    lo[axis] = hi[axis] - r.size()[axis] * fillAmount_;
  else
    hi[axis] = lo[axis] + r.size()[axis] * fillAmount_;
  DrawLocalQuad(context, toWorld, sprite ? sprite->texture().get() : nullptr, Rect::MinMax(lo, hi),
                Rect::MinMax(UvAt(r, uv, lo), UvAt(r, uv, hi)), tint);
}

void Image::DrawRadial(DrawContext& context, const glm::mat4& toWorld, const Rect& r,
                       Color tint) const {
  // Angles on the unit square, counter-clockwise from +x; the sweep starts at the origin's
  // edge and runs clockwise (decreasing angle) unless fillClockwise is off.
  static constexpr std::array<float, 4> kStart{-90.0f, 0.0f, 90.0f, 180.0f};
  // fillOrigin is a public int, so it is clamped before it indexes the table.
  const float start = kStart[static_cast<std::size_t>(std::clamp(fillOrigin, 0, 3))];
  const float sweep = 360.0f * fillAmount_;
  const float sign = fillClockwise ? -1.0f : 1.0f;
  std::vector<float> steps{0.0f};
  // The square's corners lie at 45 degrees plus quarter turns.
  for (float corner = 45.0f; corner < 360.0f; corner += 90.0f) {
    // The distance from the start to this corner along the sweep; 720 keeps the fmod argument
    // positive. Clockwise from the bottom (-90), the corner at 225 gives -315 + 720 = 405, so 45.
    float along = std::fmod(sign * (corner - start) + 720.0f, 360.0f);
    // A corner inside the sweep needs its own vertex, or the fan's edge would cut straight across
    // it.
    if (along > 0.0f && along < sweep) steps.push_back(along);
  }
  steps.push_back(sweep);
  // Clockwise sweeps meet the corners in the reverse of the loop's order, and the fan needs its
  // rim points in sequence.
  std::sort(steps.begin(), steps.end());

  const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
  auto vertex = [&](glm::vec2 unit) {
    const glm::vec2 local = r.center() + unit * r.size() * 0.5f;
    return DrawVertex{glm::vec2(toWorld * glm::vec4(local, 0.0f, 1.0f)), UvAt(r, uv, local), tint};
  };
  std::vector<DrawVertex> vertices{vertex(glm::vec2(0.0f))};
  for (float s : steps) vertices.push_back(vertex(SquareEdge(start + sign * s)));
  std::vector<int> indices;
  // Vertex 0 is the centre, shared by each triangle. Half a fill from the bottom has steps 0, 45,
  // 135 and 180, which make three triangles.
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  context.DrawTriangles(sprite ? sprite->texture().get() : nullptr, vertices, indices);
}

}  // namespace engine
