#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectId.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Camera;
class DrawContext;
class RenderTexture;
class SdlRenderDevice;
class Texture;

struct OverlayHandle {
  std::uint64_t id = 0;
  bool empty() const { return id == 0; }
};

// Draws the frame: every enabled camera in order of depth (those with a target texture into
// it), then the overlays (the canvas UI) on the screen in order. The screen is the null
// device in headless runs (nothing drawn), a software surface when pixels are wanted, or a
// window. Cameras that draw into textures and screen captures always get pixels: without a
// screen that draws, they use an off-screen software renderer made on first need.
class RenderSystem final : public EngineSystem {
 public:
  static constexpr glm::ivec2 kDefaultScreenSize{540, 960};

  RenderSystem();
  ~RenderSystem() override;

  // The current engine's render system, added (headless, null screen) when it has none.
  static RenderSystem& Ensure();
  // The current engine's render system, or null.
  static RenderSystem* Find();

  // The screen's size in pixels.
  glm::ivec2 screenSize() const;
  // Headless: the screen takes this size (a window's size follows the window instead).
  void SetScreenSize(glm::ivec2 size);
  // Draws the headless screen with SDL's software renderer from now on (tests,
  // screenshots); false if that cannot be made.
  bool UseSoftwareScreen();
  // A window's device takes over the screen (null: back to the null device).
  void SetScreenDevice(std::unique_ptr<RenderDevice> device);
  RenderDevice& screen() { return *screen_; }

  // Registration (done by the Camera and Renderer constructors).
  void AddCamera(ObjectId camera) { cameras_.push_back(camera); }
  void AddRenderer(ObjectId renderer) { renderers_.push_back(renderer); }
  // Active, enabled cameras in the order they were made.
  std::vector<Camera*> camerasInOrderOfCreation() const;

  // Adds a drawing pass after the cameras, on the screen; lower `order` first, equal orders
  // in order of adding. With an owner, the pass goes when the owner is destroyed.
  OverlayHandle AddOverlay(int order, std::function<void(DrawContext&)> draw, ObjectId owner = {});
  void RemoveOverlay(OverlayHandle handle);

  // How far the frame lies between the last two fixed steps (0 to 1).
  static float interpolation();

  // Draws one camera into its target now.
  void RenderCamera(Camera& camera);
  // The screen as it is drawn now (cameras and overlays), as a texture; none on failure.
  std::shared_ptr<Texture> CaptureScreen();
  // The pixels last drawn into `target` (transparent if never drawn).
  std::shared_ptr<Texture> ReadPixels(const RenderTexture& target);
  // Draws `source` stretched over the whole of `target`, replacing its pixels.
  void Blit(const Texture& source, const RenderTexture& target);
  // Shows the drawn frame (the window loop calls this after each frame).
  void Present() { screen_->Present(); }

  void FixedStep() override;
  void Render() override;
  void EndOfFrame() override;

 private:
  struct Overlay {
    std::uint64_t id;
    int order;
    ObjectId owner;
    bool hasOwner;
    std::function<void(DrawContext&)> draw;
  };
  // The camera with that id while it is alive, active and enabled, else null.
  static Camera* LiveCamera(ObjectId id);
  RenderDevice* PixelDevice();
  // Draws the screen's cameras and the overlays into the current target of `device`.
  void DrawScreen(RenderDevice& device);
  void DrawCamera(RenderDevice& device, Camera& camera, float interpolation);
  void DrawOverlays(RenderDevice& device);
  void Compact();

  std::unique_ptr<RenderDevice> screen_;
  glm::ivec2 headlessSize_ = kDefaultScreenSize;
  std::unique_ptr<SdlRenderDevice> offscreen_;
  std::vector<ObjectId> cameras_;
  std::vector<ObjectId> renderers_;
  std::vector<Overlay> overlays_;
  std::uint64_t nextOverlay_ = 0;
  std::uint64_t frames_ = 0;
  static constexpr std::uint64_t kCompactBatch = 64;
  std::uint64_t compactedAt_ = 0;  // ObjectRegistry::goneCount at the last sweep
  std::string shownScene_;         // the active scene at the last frame's end
  int framesSinceReturn_ = 0;      // since free memory last went back to the system
};

}  // namespace engine
