#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlHandles.h"

namespace engine {

// Draws through an SDL_Renderer: SDL's software renderer on a memory surface (headless
// pixels: tests, thumbnails, screenshots), or the renderer of a window. Keeps one SDL texture
// per engine texture and render texture it has drawn, freed once the engine object is gone
// (or, for textures that decode on demand, once they let go of their pixels). Vector art is
// uploaded at the size it is drawn, in halving steps, and again larger when drawn larger.
class SdlRenderDevice final : public RenderDevice {
 public:
  // A software renderer drawing into a surface of `size` pixels; null (logged) on failure.
  static std::unique_ptr<SdlRenderDevice> CreateSoftware(glm::ivec2 size);
  // The window's renderer (hardware when available, else software); null on failure, with
  // the reason in `error`.
  static std::unique_ptr<SdlRenderDevice> CreateForWindow(SDL_Window& window, std::string& error);
  ~SdlRenderDevice() override;

  bool drawsPixels() const override { return true; }
  glm::ivec2 outputSize() const override;
  bool SetTarget(const RenderTexture* target) override;
  void Fill(const SDL_Rect& area, Color32 color) override;
  void SetClip(const SDL_Rect* clip) override;
  void SetBlending(bool enabled) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                     std::span<const int> indices) override;
  std::vector<Color32> ReadPixels(const SDL_Rect& area) override;
  void Present() override;
  void Collect() override;
  void ForgetTextures() override;

  // The software device's surface takes a new size (its drawing is lost). False for a window.
  bool ResizeSurface(glm::ivec2 size);
  // "software", "opengl", ... (for logs and benchmarks).
  std::string rendererName() const;
  bool Holds(const RenderTexture& target) const override { return targets_.contains(target.uid()); }

 private:
  struct TextureEntry {
    std::weak_ptr<const Texture> owner;
    SdlTexturePtr texture;
    glm::ivec2 size{0};
    std::uint64_t version = 0;
    std::uint64_t residency = 0;
  };
  struct TargetEntry {
    std::weak_ptr<const RenderTexture> owner;
    SdlTexturePtr texture;
  };
  SdlRenderDevice(SurfacePtr surface, SdlRendererPtr renderer, bool window);
  SdlTexturePtr MakeTexture(int access, int width, int height);
  // The copy of `texture` to draw at `scale` of its size, made or refreshed first.
  SDL_Texture* Upload(const Texture& texture, float scale);
  void Drop(TextureEntry& entry);
  SDL_Texture* TargetOf(const RenderTexture& target);

  SurfacePtr surface_;  // software only; declared first so the renderer goes before it
  SdlRendererPtr renderer_;
  bool window_;
  bool blending_ = true;
  std::unordered_map<std::uint64_t, TextureEntry> textures_;
  std::unordered_map<std::uint64_t, TargetEntry> targets_;
  std::vector<std::uint32_t> scratch_;
};

}  // namespace engine
