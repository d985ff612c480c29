#include "engine/render/RenderSystem.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// The C library keeps freed memory in the heap for later use, resident: it goes back to the
// system when this much of pictures is let go in a frame, and every kReturnFrames frames while
// the screen draws.
constexpr std::size_t kReturnedBytes = std::size_t{1} << 20;
constexpr int kReturnFrames = 60;

void ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// A rectangle in pixels from the lower left as SDL's top-left rectangle on a target.
SDL_Rect ToSdl(const Rect& r, int targetHeight) {
  const int x0 = static_cast<int>(r.x), x1 = static_cast<int>(r.xMax());
  const int y0 = static_cast<int>(r.y), y1 = static_cast<int>(r.yMax());
  return {x0, targetHeight - y1, x1 - x0, y1 - y0};
}

std::shared_ptr<Texture> ReadWhole(RenderDevice& device, glm::ivec2 size) {
  auto pixels = device.ReadPixels(SDL_Rect{0, 0, size.x, size.y});
  if (pixels.empty()) return nullptr;
  return std::make_shared<Texture>(size.x, size.y, std::move(pixels));
}

struct DrawItem {
  int layer;
  int order;
  float depth;
  std::size_t sequence;
  Renderer* renderer;
};

}  // namespace

RenderSystem::RenderSystem() : screen_(std::make_unique<NullRenderDevice>(kDefaultScreenSize)) {}
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Ensure() {
  return Engine::EnsureSystem<RenderSystem>();
}

RenderSystem* RenderSystem::Find() {
  return Engine::FindSystem<RenderSystem>();
}

glm::ivec2 RenderSystem::screenSize() const {
  return screen_->outputSize();
}

void RenderSystem::SetScreenSize(glm::ivec2 size) {
  headlessSize_ = glm::max(size, glm::ivec2(1));
  if (auto* null = dynamic_cast<NullRenderDevice*>(screen_.get()))
    null->SetOutputSize(headlessSize_);
  if (auto* software = dynamic_cast<SdlRenderDevice*>(screen_.get()))
    software->ResizeSurface(headlessSize_);
}

bool RenderSystem::UseSoftwareScreen() {
  auto device = SdlRenderDevice::CreateSoftware(headlessSize_);
  if (!device) return false;
  screen_ = std::move(device);
  return true;
}

void RenderSystem::SetScreenDevice(std::unique_ptr<RenderDevice> device) {
  screen_ = device ? std::move(device) : std::make_unique<NullRenderDevice>(headlessSize_);
}

Camera* RenderSystem::LiveCamera(ObjectId id) {
  Camera* camera = ObjectRegistry::ResolveListed<Camera>(id);  // the list holds cameras only
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

std::vector<Camera*> RenderSystem::camerasInOrderOfCreation() const {
  std::vector<Camera*> out;
  for (ObjectId id : cameras_)
    if (Camera* c = LiveCamera(id)) out.push_back(c);
  return out;
}

OverlayHandle RenderSystem::AddOverlay(int order, std::function<void(DrawContext&)> draw,
                                       ObjectId owner) {
  const std::uint64_t id = ++nextOverlay_;
  overlays_.push_back(Overlay{id, order, owner, !owner.empty(), std::move(draw)});
  std::stable_sort(overlays_.begin(), overlays_.end(),
                   [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
  return OverlayHandle{id};
}

void RenderSystem::RemoveOverlay(OverlayHandle handle) {
  std::erase_if(overlays_, [&](const Overlay& o) { return o.id == handle.id; });
}

float RenderSystem::interpolation() {
  if (!Engine::exists()) return 1.0f;
  const TimeState& t = Engine::Current().time();
  if (t.fixedDeltaTime <= 0.0f) return 1.0f;
  return std::clamp(static_cast<float>(t.accumulator / t.fixedDeltaTime), 0.0f, 1.0f);
}

RenderDevice* RenderSystem::PixelDevice() {
  if (screen_->drawsPixels()) return screen_.get();
  if (!offscreen_) offscreen_ = SdlRenderDevice::CreateSoftware(headlessSize_);
  return offscreen_.get();
}

void RenderSystem::DrawCamera(RenderDevice& device, Camera& camera, float interpolation) {
  const auto& target = camera.targetTexture();
  if (!device.SetTarget(target.get())) return;
  const glm::ivec2 size =
      target ? glm::ivec2{target->width(), target->height()} : device.outputSize();
  const CameraView view = camera.View(interpolation);
  if (view.pixelRect.empty()) return;
  DrawContext context(device, size);
  context.PushClip(view.pixelRect);
  if (camera.clearFlags == CameraClearFlags::SolidColor)
    device.Fill(ToSdl(view.pixelRect, size.y), camera.backgroundColor.ToColor32());

  std::vector<DrawItem> items;
  items.reserve(renderers_.size());
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    Renderer* r = ObjectRegistry::ResolveLive<Renderer>(renderers_[i]);
    if (!r || !r->isActiveAndEnabled()) continue;
    const int layer = r->gameObject().layer();
    if (layer < 0 || layer > 31 || !((camera.cullingMask >> layer) & 1u)) continue;
    items.push_back(
        {SortingLayers::ValueOf(r->sortingLayerID()), r->sortingOrder, r->sortingDepth(), i, r});
  }
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;  // farther first
    return a.sequence < b.sequence;
  });
  for (const DrawItem& item : items) item.renderer->Draw(context, view);
  context.Flush();
  device.SetTarget(nullptr);
}

void RenderSystem::DrawOverlays(RenderDevice& device) {
  if (overlays_.empty()) return;
  DrawContext context(device, device.outputSize());
  const auto passes = overlays_;  // a pass may add or remove passes
  for (const Overlay& o : passes) {
    if (o.hasOwner && !ObjectRegistry::Resolve(o.owner)) continue;
    try {
      o.draw(context);
    } catch (const std::exception& e) {
      Log::Error("render: overlay pass failed: {}", e.what());
    } catch (...) {
      Log::Error("render: overlay pass failed");
    }
    context.ResetClip();  // a pass that forgot a PopClip does not clip the next one
  }
}

void RenderSystem::DrawScreen(RenderDevice& device) {
  device.SetTarget(nullptr);
  device.SetClip(nullptr);
  const glm::ivec2 size = device.outputSize();
  device.Fill(SDL_Rect{0, 0, size.x, size.y}, Color32{0, 0, 0, 255});
  const float alpha = interpolation();
  for (Camera* camera : Camera::allCameras())
    if (!camera->targetTexture()) DrawCamera(device, *camera, alpha);
  DrawOverlays(device);
}

void RenderSystem::FixedStep() {
  for (std::size_t i = 0; i < cameras_.size(); ++i)
    if (Camera* camera = LiveCamera(cameras_[i])) camera->RecordStep();
}

void RenderSystem::Render() {
  // Cameras with a target texture draw in order of depth; a frame without one sorts none.
  const bool anyTarget = std::any_of(cameras_.begin(), cameras_.end(), [](ObjectId id) {
    const Camera* camera = LiveCamera(id);
    return camera && camera->targetTexture();
  });
  const float alpha = interpolation();
  if (anyTarget)
    for (Camera* camera : Camera::allCameras())
      if (camera->targetTexture())
        if (RenderDevice* device = PixelDevice()) DrawCamera(*device, *camera, alpha);
  if (screen_->drawsPixels()) DrawScreen(*screen_);
}

void RenderSystem::RenderCamera(Camera& camera) {
  RenderDevice* device = camera.targetTexture() ? PixelDevice() : screen_.get();
  if (device && device->drawsPixels()) DrawCamera(*device, camera, interpolation());
}

std::shared_ptr<Texture> RenderSystem::CaptureScreen() {
  // The frame is drawn again for the capture: a presented back buffer cannot be read back.
  RenderDevice* device = PixelDevice();
  if (!device) return nullptr;
  if (device == offscreen_.get() && !offscreen_->ResizeSurface(headlessSize_)) return nullptr;
  DrawScreen(*device);
  return ReadWhole(*device, device->outputSize());
}

std::shared_ptr<Texture> RenderSystem::ReadPixels(const RenderTexture& target) {
  for (RenderDevice* device : {screen_.get(), static_cast<RenderDevice*>(offscreen_.get())}) {
    if (!device || !device->Holds(target) || !device->SetTarget(&target)) continue;
    auto texture = ReadWhole(*device, {target.width(), target.height()});
    device->SetTarget(nullptr);
    if (texture) return texture;
  }
  return Texture::Create(target.width(), target.height());
}

void RenderSystem::Blit(const Texture& source, const RenderTexture& target) {
  RenderDevice* device = PixelDevice();
  if (!device || !device->SetTarget(&target)) return;
  const glm::ivec2 size{target.width(), target.height()};
  device->SetBlending(false);
  {
    DrawContext context(*device, size);
    context.DrawTexture(Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, source);
  }
  device->SetBlending(true);
  device->SetTarget(nullptr);
}

void RenderSystem::Compact() {
  // Every reader skips the ids of objects gone, so the lists are swept only once a batch of
  // objects has gone since the last sweep (at most that many entries are dead).
  if (ObjectRegistry::goneCount() - compactedAt_ < kCompactBatch) return;
  compactedAt_ = ObjectRegistry::goneCount();
  std::erase_if(cameras_, [](ObjectId id) { return !ObjectRegistry::Resolve(id); });
  std::erase_if(renderers_, [](ObjectId id) { return !ObjectRegistry::Resolve(id); });
  std::erase_if(overlays_,
                [](const Overlay& o) { return o.hasOwner && !ObjectRegistry::Resolve(o.owner); });
}

void RenderSystem::EndOfFrame() {
  Compact();
  if (const std::string& scene = SceneManager::GetActiveScene().name(); scene != shownScene_) {
    shownScene_ = scene;
    TextureCache::SceneChanged();
  }
  // Pixels idle or over the budget go first, then the devices drop their copies of them.
  const std::size_t released = TextureCache::Trim();
  screen_->Collect();
  if (offscreen_) offscreen_->Collect();
  // A screen that draws churns large blocks through the heap every frame (the software
  // renderer's scratch surfaces), leaving free memory resident: it goes back once a second.
  if (released >= kReturnedBytes ||
      (screen_->drawsPixels() && ++framesSinceReturn_ >= kReturnFrames)) {
    ReturnFreeMemory();
    framesSinceReturn_ = 0;
  }
}

}  // namespace engine
