/*
 * Picks the ground and sky colours the player has chosen from the catalogue and paints ground
 * sprites. Chosen leaves hasGround or hasSky unset when the matching list is empty, so callers
 * should test them before using a colour.
 */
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

// With count 3, a stored 2 stays 2, while 3 or -1 becomes 0. The result is a valid index only if
// count is above 0.
int ChosenEntry(int stored, int count) {
  return stored >= 0 && stored < count ? stored : 0;
}

LevelColours LevelColours::Chosen(const GameData& data, const PlayerPersistentData& player) {
  LevelColours colours;
  const auto count = [](const std::vector<glm::vec4>& list) {
    return static_cast<int>(list.size());
  };
  if (!data.PlatformColors.empty()) {
    const int platform = ChosenEntry(player.LastPlatformId(), count(data.PlatformColors));
    colours.ground = ColorOf(data.PlatformColors[static_cast<std::size_t>(platform)]);
    colours.ground.a = 1.0f;
    colours.hasGround = true;
  }
  if (!data.BackgroundColors.empty()) {
    const int background = ChosenEntry(player.LastBGId(), count(data.BackgroundColors));
    colours.sky = ColorOf(data.BackgroundColors[static_cast<std::size_t>(background)]);
    colours.hasSky = true;
  }
  return colours;
}

// An inactive object ends the walk for its whole subtree; a name without "groundCreate" skips only
// that object, not its children.
void ColorGroundPieces(engine::GameObject& object, const engine::Color& color) {
  if (!object.activeInHierarchy()) return;
  if (object.name().find("groundCreate") != std::string::npos)
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
      sprite->color = color;
      sprite->color.a = 1.0f;
    }
  for (const auto& child : object.children()) ColorGroundPieces(*child, color);
}
