#include "engine/render/Art.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Key = std::tuple<std::string, int, int>;

std::map<Key, std::shared_ptr<Texture>>& Cache() {
  static std::map<Key, std::shared_ptr<Texture>> cache;
  return cache;
}

// A relative path of plain names: no root, no "." or ".." part, no separator at the end.
// Checked by hand: art is looked up by name many times at start.
bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::shared_ptr<Texture> Art::Load(std::string_view name, int width, int height) {
  if (!SafeName(name)) {
    Log::Error("art: bad name '{}'", name);
    return nullptr;
  }
  Key key{std::string(name), width, height};
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const std::string path = Application::contentPath() + "/art/" + std::string(name) + ".svg";
  auto texture = Texture::LoadSvgFile(path, width, height);
  if (texture) cache.emplace(std::move(key), texture);
  return texture;
}

std::shared_ptr<Sprite> Art::LoadSprite(std::string_view name, int width, int height,
                                        float pixelsPerUnit, glm::vec2 pivot) {
  return Sprite::Create(Load(name, width, height), pivot, pixelsPerUnit);
}

void Art::ClearCache() {
  Cache().clear();
}

}  // namespace engine
