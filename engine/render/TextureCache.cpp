#include "engine/render/TextureCache.h"

#include <list>

#include "engine/render/Texture.h"

namespace engine {
namespace {

struct State {
  std::list<const Texture*> order;  // holding pixels, most recently used first
  std::size_t budget = TextureCache::kDefaultBudget;
  std::uint64_t frame = 1;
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

void TextureCache::Trim() {
  State& s = TheState();
  std::size_t held = heldBytes();
  for (auto it = s.order.end(); held > s.budget && it != s.order.begin();) {
    --it;
    const Texture* t = *it;
    if (t->usedInFrame_ == s.frame) break;  // the rest were used since the last trim too
    held -= t->heldBytes();
    t->Release();
    t->listed_ = false;
    it = s.order.erase(it);
  }
  ++s.frame;
}

void TextureCache::ReleaseAll() {
  State& s = TheState();
  for (const Texture* t : s.order) {
    t->Release();
    t->listed_ = false;
  }
  s.order.clear();
}

}  // namespace engine
