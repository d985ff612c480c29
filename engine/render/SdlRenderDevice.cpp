/*
 * Draws through one SDL renderer, either a window's or a software one over a surface held here,
 * and caches SDL copies of textures and render targets by uid. Drawing uploads a texture when its
 * copy is missing, outdated or too small, and choosing a target creates it on first use. Both
 * caches refer to their owners weakly, so Collect can free the entries of those that are gone. SDL
 * textures belong to the renderer that made them, so ForgetTextures must run before that renderer
 * is replaced or destroyed.
 */
#include "engine/render/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The format of every SDL texture and surface we make: native for both SDL backends.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// How much of the texture's own size the triangles show at most on the target: the square root
// of the largest ratio of a triangle's area in pixels to its area in texture pixels.
float DrawnScale(const Texture& texture, std::span<const Vertex2D> vertices,
                 std::span<const int> indices) {
  const glm::vec2 texels(static_cast<float>(texture.width()), static_cast<float>(texture.height()));
  // Twice a triangle's area; the factor cancels in the ratio. A 100x100 texture shown whole at
  // 50x50 gives 2500 / 10000 = 0.25, whose root is a scale of 0.5.
  auto cross = [](glm::vec2 a, glm::vec2 b) { return std::abs(a.x * b.y - a.y * b.x); };
  float most = 0.0f;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vertex2D& a = vertices[static_cast<std::size_t>(indices[i])];
    const Vertex2D& b = vertices[static_cast<std::size_t>(indices[i + 1])];
    const Vertex2D& c = vertices[static_cast<std::size_t>(indices[i + 2])];
    const float onTexture = cross((b.uv - a.uv) * texels, (c.uv - a.uv) * texels);
    // Triangles that cover no texture area, such as those with one uv for all corners, would
    // divide by zero; if all are like that, the result is 0.
    if (onTexture > 1e-6f)
      most = std::max(most, cross(b.position - a.position, c.position - a.position) / onTexture);
  }
  return std::sqrt(most);
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SurfacePtr surface, SdlRendererPtr renderer, bool window)
    : surface_(std::move(surface)), renderer_(std::move(renderer)), window_(window) {
  // SDL renderers start without blending, and untextured triangles take their blend mode from the
  // renderer.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
  ForgetTextures();
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateSoftware(glm::ivec2 size) {
  // Sides below 1 are raised to 1, so an empty size still gives a usable surface.
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(size.x, 1), std::max(size.y, 1), 32, kFormat));
  if (!surface) {
    Log::Error("render: cannot make a {}x{} surface: {}", size.x, size.y, SDL_GetError());
    return nullptr;
  }
  // The renderer draws into the surface without owning it, so both are handed on together and the
  // surface must live longer.
  SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    Log::Error("render: cannot make a software renderer: {}", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(
      new SdlRenderDevice(std::move(surface), std::move(renderer), false));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(SDL_Window& window,
                                                                  std::string& error) {
  // A software renderer draws into the window's own pixels (shared memory on X11), rather
  // than into a texture of a second, GL renderer that SDL would load (with its whole driver)
  // only to copy the frame. The environment's SDL_FRAMEBUFFER_ACCELERATION still wins.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SdlRendererPtr renderer(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  // Second try when no accelerated renderer with target textures is available; `error` is written
  // only if this fails as well.
  if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(nullptr, std::move(renderer), true));
}

bool SdlRenderDevice::ResizeSurface(glm::ivec2 size) {
  if (window_) return false;
  size = glm::max(size, glm::ivec2(1));
  // An unchanged size keeps the renderer and all uploaded copies.
  if (surface_ && surface_->w == size.x && surface_->h == size.y) return true;
  // The replacement is made first, so a failure leaves the old renderer and surface in use.
  auto fresh = CreateSoftware(size);
  if (!fresh) return false;
  // Render targets go too, so their pixels are lost and the next use starts them transparent. The
  // old renderer is then replaced before the surface it draws into.
  ForgetTextures();
  renderer_ = std::move(fresh->renderer_);
  surface_ = std::move(fresh->surface_);
  return true;
}

glm::ivec2 SdlRenderDevice::outputSize() const {
  // Without a surface this is a window's device, so the size is asked from the renderer each time.
  if (surface_) return {surface_->w, surface_->h};
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return {w, h};
}

std::string SdlRenderDevice::rendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || !info.name) return "unknown";
  return info.name;
}

bool SdlRenderDevice::SetTarget(const RenderTexture* target) {
  // Null selects the screen. If a target cannot be made, the current one stays selected.
  SDL_Texture* texture = target ? TargetOf(*target) : nullptr;
  if (target && !texture) return false;
  if (SDL_SetRenderTarget(renderer_.get(), texture) != 0) {
    Log::Error("render: cannot draw into a render texture: {}", SDL_GetError());
    return false;
  }
  return true;
}

void SdlRenderDevice::Fill(const SDL_Rect& area, Color32 c) {
  // Filling replaces pixels, alpha included: a colour with alpha 0 clears to transparent instead
  // of changing nothing. The mode chosen through SetBlending is put back afterwards.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_.get(), &area);
  SDL_SetRenderDrawBlendMode(renderer_.get(), blending_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void SdlRenderDevice::SetClip(const SDL_Rect* clip) {
  SDL_RenderSetClipRect(renderer_.get(), clip);
}

void SdlRenderDevice::SetBlending(bool enabled) {
  blending_ = enabled;
  SDL_SetRenderDrawBlendMode(renderer_.get(), enabled ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void SdlRenderDevice::DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                                    std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* sdlTexture = nullptr;
  if (texture)
    sdlTexture = Upload(
        *texture, texture->decodesOnDemand() ? DrawnScale(*texture, vertices, indices) : 1.0f);
  // A texture that could not be uploaded skips the draw; going on would show the triangles in
  // plain vertex colours.
  if (texture && !sdlTexture) return;
  // Textured triangles use the texture's own blend mode, which SetBlending does not touch, so it
  // is set before each draw.
  if (sdlTexture)
    SDL_SetTextureBlendMode(sdlTexture, blending_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  const Vertex2D& first = vertices.front();
  constexpr int stride = sizeof(Vertex2D);
  // SDL reads position, colour and uv in place from the vertex array, stepping one whole Vertex2D
  // each time. The cast relies on the colour being four bytes in SDL_Color's order.
  SDL_RenderGeometryRaw(renderer_.get(), sdlTexture, &first.position.x, stride,
                        reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x,
                        stride, static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), sizeof(int));
}

std::vector<Color32> SdlRenderDevice::ReadPixels(const SDL_Rect& area) {
  if (area.w <= 0 || area.h <= 0) return {};
  std::vector<Color32> out(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
  // Reads from the current target. RGBA32 means the bytes r, g, b, a on any byte order, and a row
  // takes 4 bytes per pixel.
  if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, out.data(),
                           area.w * 4) != 0) {
    Log::Error("render: cannot read pixels: {}", SDL_GetError());
    return {};
  }
  return out;
}

void SdlRenderDevice::Present() {
  // A software surface already holds the finished pixels, so only a window has something to show.
  if (window_) SDL_RenderPresent(renderer_.get());
}

void SdlRenderDevice::Collect() {
  std::erase_if(textures_, [](const auto& kv) {
    const auto owner = kv.second.owner.lock();
    // A differing residency means the copy belongs to an earlier stay of the texture on the
    // device, so it goes even though the owner lives.
    return !owner || owner->residency() != kv.second.residency;
  });
  std::erase_if(targets_, [](const auto& kv) { return kv.second.owner.expired(); });
}

void SdlRenderDevice::ForgetTextures() {
  for (auto& [uid, entry] : textures_) Drop(entry);
  textures_.clear();
  targets_.clear();
}

SdlTexturePtr SdlRenderDevice::MakeTexture(int access, int width, int height) {
  SdlTexturePtr texture(SDL_CreateTexture(renderer_.get(), kFormat, access, width, height));
  if (!texture)
    Log::Error("render: cannot make a {}x{} texture: {}", width, height, SDL_GetError());
  return texture;
}

void SdlRenderDevice::Drop(TextureEntry& entry) {
  // Tells a living owner that its copy is gone, with the size and residency it had; Collect and a
  // residency change in Upload free copies without this notice.
  if (const auto owner = entry.owner.lock(); owner && entry.texture)
    owner->DeviceCopyGone(entry.size, entry.residency);
  entry.texture.reset();
}

SDL_Texture* SdlRenderDevice::Upload(const Texture& texture, float scale) {
  const glm::ivec2 size = texture.DeviceSize(scale);
  TextureEntry& entry = textures_[texture.uid()];
  const bool current =
      entry.texture && entry.residency == texture.residency() && entry.version == texture.version();
  // Textures decoded on demand may reuse a larger copy: one of 512x512 serves a need for 256x256,
  // but a need for 1024x1024 decodes again. Others must match exactly.
  const bool fits = texture.decodesOnDemand() ? entry.size.x >= size.x && entry.size.y >= size.y
                                              : entry.size == size;
  if (!current || !fits) {
    if (entry.texture && entry.residency != texture.residency()) entry.texture.reset();
    // What passes both checks is a raw texture of unchanged size with new pixels; its SDL texture
    // is kept and overwritten.
    if (entry.texture && (!fits || texture.decodesOnDemand())) Drop(entry);
    if (!entry.texture) {
      entry.texture = MakeTexture(SDL_TEXTUREACCESS_STATIC, size.x, size.y);
      if (!entry.texture) {
        // The lookup above inserted an empty entry; it is removed, and `entry` must not be used
        // after this.
        textures_.erase(texture.uid());
        return nullptr;
      }
      // Needs a texture held by a shared_ptr; otherwise this link is empty and the next Collect
      // drops the copy.
      entry.owner = texture.weak_from_this();
      entry.size = size;
    }
    std::vector<Color32> decoded;
    if (texture.decodesOnDemand()) decoded = texture.PixelsForDevice(size);
    const std::vector<Color32>* pixels =
        texture.decodesOnDemand() ? &decoded : &texture.rawPixels();
    scratch_.resize(pixels->size());
    // Reorders bytes to the device format: r=255, g=128, b=0, a=255 becomes 0xFFFF8000. Both
    // formats take 4 bytes, so the scratch buffer has one element per pixel.
    SDL_ConvertPixels(size.x, size.y, SDL_PIXELFORMAT_RGBA32, pixels->data(), size.x * 4, kFormat,
                      scratch_.data(), size.x * 4);
    SDL_UpdateTexture(entry.texture.get(), nullptr, scratch_.data(), size.x * 4);
    entry.version = texture.version();
    entry.residency = texture.residency();
  } else {
    texture.NoteDrawn();
  }
  // Set on every use, so a changed filterMode takes effect without a new upload.
  SDL_SetTextureScaleMode(entry.texture.get(), texture.filterMode == FilterMode::Point
                                                   ? SDL_ScaleModeNearest
                                                   : SDL_ScaleModeLinear);
  return entry.texture.get();
}

SDL_Texture* SdlRenderDevice::TargetOf(const RenderTexture& target) {
  TargetEntry& entry = targets_[target.uid()];
  if (!entry.texture) {
    entry.texture = MakeTexture(SDL_TEXTUREACCESS_TARGET, target.width(), target.height());
    if (!entry.texture) {
      targets_.erase(target.uid());
      return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.owner = target.weak_from_this();
    // A new target starts transparent.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
    // SDL leaves a new target's contents undefined, and clearing works only on the selected
    // target. The previous target and blend mode are restored, so creating one does not redirect
    // drawing; SetTarget makes the switch itself.
    SDL_SetRenderTarget(renderer_.get(), entry.texture.get());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    SDL_SetRenderDrawBlendMode(renderer_.get(),
                               blending_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_.get(), previous);
  }
  return entry.texture.get();
}

}  // namespace engine
