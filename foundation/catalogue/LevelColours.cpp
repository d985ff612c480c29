#include "foundation/catalogue/LevelColours.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"

namespace {

engine::Color ColorOf(const glm::vec4& c) {
  return {c.r, c.g, c.b, c.a};
}

}  // namespace

LevelColours LevelColours::Chosen(const GameData& data, const PlayerPersistentData& player) {
  LevelColours colours;
  const auto platform = static_cast<std::size_t>(player.LastPlatformId());
  if (player.LastPlatformId() >= 0 && platform < data.PlatformColors.size()) {
    colours.ground = ColorOf(data.PlatformColors[platform]);
    colours.ground.a = 1.0f;
    colours.hasGround = true;
  }
  const auto background = static_cast<std::size_t>(player.LastBGId());
  if (player.LastBGId() >= 0 && background < data.BackgroundColors.size()) {
    colours.sky = ColorOf(data.BackgroundColors[background]);
    colours.hasSky = true;
  }
  return colours;
}

void ColorGroundPieces(engine::GameObject& object, const engine::Color& color) {
  if (!object.activeInHierarchy()) return;
  if (object.name().find("groundCreate") != std::string::npos)
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
      sprite->color = color;
      sprite->color.a = 1.0f;
    }
  for (const auto& child : object.children()) ColorGroundPieces(*child, color);
}
