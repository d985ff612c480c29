#include "menus/LevelArt.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/render/Art.h"

namespace {

constexpr float kPixelsPerUnit = 100.0f;

}  // namespace

std::shared_ptr<engine::Sprite> LevelArt::Icon(int levelID) {
  std::string name = fmt::format("ui/menu/level{}", levelID);
  const std::filesystem::path file =
      std::filesystem::path(engine::Application::contentPath()) / "art" / (name + ".svg");
  std::error_code error;
  if (levelID < 0 || !std::filesystem::exists(file, error)) name = "ui/menu/level_any";
  return engine::Art::LoadSprite(name, kIconWidth, kIconHeight, kPixelsPerUnit);
}
