/*
 * Fixes an off-screen image's size and gives it the uid under which a drawing device can file its
 * pixels.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <atomic>

#include "engine/render/RenderSystem.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : width_(Texture::ClampSide(width)), height_(Texture::ClampSide(height)), uid_([] {
        // The first uid is 1; the atomic step keeps numbers distinct even across threads.
        static std::atomic<std::uint64_t> next{0};
        return ++next;
      }()) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
  return std::make_shared<RenderTexture>(width, height);
}

std::shared_ptr<Texture> RenderTexture::ReadPixels() const {
  return RenderSystem::Ensure().ReadPixels(*this);
}

}  // namespace engine
