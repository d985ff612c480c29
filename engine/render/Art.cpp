#include "engine/render/Art.h"

#include <filesystem>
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

// A relative path of plain names: no root, no "..", no empty part.
bool SafeName(std::string_view name) {
  if (name.empty()) return false;
  const std::filesystem::path path{std::string(name)};
  if (path.is_absolute() || path.has_root_name()) return false;
  for (const auto& part : path)
    if (part == ".." || part == "." || part.empty()) return false;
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
  const auto path =
      std::filesystem::path(Application::contentPath()) / "art" / (std::string(name) + ".svg");
  auto texture = Texture::LoadSvgFile(path.string(), width, height);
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
