#pragma once

#include <SDL.h>

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Texture;
class RenderTexture;

// One corner of a triangle as a drawing backend takes it: position in pixels of the current
// target with the origin at the top left, texture coordinates with v down, and a tint.
struct Vertex2D {
  glm::vec2 position;
  Color32 color;
  glm::vec2 uv;
};

// Where drawing goes: nowhere (the null device of headless runs), an SDL software renderer on a
// memory surface, or the window's renderer. Pixel areas use SDL's top-left origin.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // False for the null device: drawing costs nothing and reads back nothing.
  virtual bool drawsPixels() const = 0;
  // Size of the screen in pixels.
  virtual glm::ivec2 outputSize() const = 0;
  // Draws into `target` from now on, or into the screen when null; false when it cannot.
  virtual bool SetTarget(const RenderTexture* target) = 0;
  // Replaces the pixels of `area` of the current target by `color` (alpha included).
  virtual void Fill(const SDL_Rect& area, Color32 color) = 0;
  // Limits drawing to `clip` (null: the whole target).
  virtual void SetClip(const SDL_Rect* clip) = 0;
  // Blending on (the default): drawing mixes by alpha; off: it replaces pixels (blits).
  virtual void SetBlending(bool /*enabled*/) {}
  // Triangles (three indices each); a null texture draws plain colour.
  virtual void DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                             std::span<const int> indices) = 0;
  // RGBA pixels of `area` of the current target, rows from the top; empty when unreadable.
  virtual std::vector<Color32> ReadPixels(const SDL_Rect& area) = 0;
  // Shows the finished frame (window only).
  virtual void Present() {}
  // Once a frame: lets go of backend copies of textures that no longer exist.
  virtual void Collect() {}
  // The backend lost its textures (a graphics device reset): copies are made again on use.
  virtual void ForgetTextures() {}
  // True when this device holds the pixels drawn into `target`.
  virtual bool Holds(const RenderTexture& /*target*/) const { return false; }
};

// The headless default: nothing is drawn, so simulation runs at full speed.
class NullRenderDevice final : public RenderDevice {
 public:
  explicit NullRenderDevice(glm::ivec2 size) : size_(size) {}
  bool drawsPixels() const override { return false; }
  glm::ivec2 outputSize() const override { return size_; }
  void SetOutputSize(glm::ivec2 size) { size_ = size; }
  bool SetTarget(const RenderTexture*) override { return false; }
  void Fill(const SDL_Rect&, Color32) override {}
  void SetClip(const SDL_Rect*) override {}
  void DrawTriangles(const Texture*, std::span<const Vertex2D>, std::span<const int>) override {}
  std::vector<Color32> ReadPixels(const SDL_Rect&) override { return {}; }

 private:
  glm::ivec2 size_;
};

}  // namespace engine
