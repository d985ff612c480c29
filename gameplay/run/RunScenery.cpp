#include "gameplay/run/RunScenery.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/props/RandomHexagon.h"

namespace {

engine::Color ColorOf(const glm::vec4& c) {
  return {c.r, c.g, c.b, c.a};
}

void ColorGroundPieces(engine::GameObject& object, const engine::Color& color) {
  if (!object.activeInHierarchy()) return;
  if (object.name().find("groundCreate") != std::string::npos)
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->color = color;
  for (const auto& child : object.children()) ColorGroundPieces(*child, color);
}

}  // namespace

void RunScenery::Paint(const GameData& data) const {
  const PlayerPersistentData* player = PlayerPersistentData::instance();
  if (!player) return;
  const auto platform = static_cast<std::size_t>(player->LastPlatformId());
  if (platform < data.PlatformColors.size()) {
    engine::Color color = ColorOf(data.PlatformColors[platform]);
    color.a = 1.0f;
    for (const auto& root : engine::SceneManager::GetActiveScene().roots())
      ColorGroundPieces(*root, color);
  }
  const auto background = static_cast<std::size_t>(player->LastBGId());
  if (engine::Camera* backdrop = Background.get();
      backdrop && background < data.BackgroundColors.size())
    backdrop->backgroundColor = ColorOf(data.BackgroundColors[background]);
}

void RunScenery::Reposition() const {
  for (const auto* hexagon : {&hexaLevel1, &hexaLevel2, &hexaLevel3})
    if (RandomHexagon* h = hexagon->get()) h->Reposition();
}
