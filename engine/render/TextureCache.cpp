#include "engine/render/TextureCache.h"

#include <list>

#include "engine/render/Texture.h"

namespace engine {
namespace {

struct State {
  std::list<const Texture*> order;  // holding pixels, most recently used first
  std::size_t budget = TextureCache::kDefaultBudget;
  std::uint64_t idleFrames = TextureCache::kDefaultIdleFrames;
  std::uint64_t frame = 1;
  std::uint64_t sceneChange = 0;  // the first frame of the scene now active
};

// Set while the state exists: textures held by other statics may outlive it at exit.
bool alive = false;

State& TheState() {
  static struct Holder {
    State state;
    Holder() { alive = true; }
    ~Holder() { alive = false; }
  } holder;
  return holder.state;
}

}  // namespace

void TextureCache::SetBudget(std::size_t bytes) {
  TheState().budget = bytes;
}

std::size_t TextureCache::budget() {
  return TheState().budget;
}

void TextureCache::SetIdleFrames(std::uint64_t frames) {
  TheState().idleFrames = frames;
}

std::uint64_t TextureCache::idleFrames() {
  return TheState().idleFrames;
}

std::size_t TextureCache::heldBytes() {
  std::size_t held = 0;
  for (const Texture* t : TheState().order) held += t->heldBytes();
  return held;
}

std::size_t TextureCache::heldCount() {
  return TheState().order.size();
}

void TextureCache::Touch(const Texture& texture) {
  State& s = TheState();
  if (texture.listed_) {
    s.order.splice(s.order.begin(), s.order, texture.slot_);
  } else {
    s.order.push_front(&texture);
    texture.slot_ = s.order.begin();
    texture.listed_ = true;
  }
  texture.usedInFrame_ = s.frame;
}

void TextureCache::Forget(const Texture& texture) {
  if (!alive || !texture.listed_) return;
  State& s = TheState();
  s.order.erase(texture.slot_);
  texture.listed_ = false;
}

std::size_t TextureCache::Trim() {
  State& s = TheState();
  std::size_t released = 0;
  // Least recently used last: the idle ones are at the back.
  auto release = [&s, &released] {
    const Texture* t = s.order.back();
    released += t->heldBytes();
    t->Release();
    t->listed_ = false;
    s.order.pop_back();
  };
  const bool settled = s.sceneChange > 0 && s.frame + 1 >= s.sceneChange + kSceneSettleFrames;
  auto idle = [&s, settled](const Texture& t) {
    return s.frame - t.usedInFrame_ > s.idleFrames || (settled && t.usedInFrame_ < s.sceneChange);
  };
  while (!s.order.empty() && idle(*s.order.back())) release();
  if (settled) s.sceneChange = 0;
  std::size_t held = heldBytes();
  while (held > s.budget && !s.order.empty()) {
    const Texture* t = s.order.back();
    if (t->usedInFrame_ == s.frame) break;  // the rest were used since the last trim too
    held -= t->heldBytes();
    release();
  }
  ++s.frame;
  return released;
}

void TextureCache::SceneChanged() {
  // The frame that saw the change may still have drawn the last scene.
  TheState().sceneChange = TheState().frame + 1;
}

void TextureCache::ReleaseAll() {
  State& s = TheState();
  for (const Texture* t : s.order) {
    t->Release();
    t->listed_ = false;
  }
  s.order.clear();
  s.sceneChange = 0;
}

}  // namespace engine
