/*
 * Renders a level into a card picture and remembers the result. Icon builds a key from the level
 * and the chosen colours and returns the stored sprite when there is one; otherwise Shoot places
 * the level, tints it, aims a temporary camera, reads the texture back and removes both objects. A
 * level without a prefab, or one that fails to build, gets the plain sprite instead.
 */
#include "menus/LevelArt.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/LevelColours.h"
#include "foundation/save/PlayerPersistentData.h"

namespace {

constexpr float kPixelsPerUnit = 100.0f;
const glm::vec3 kFarAway{-200000.0f, -200000.0f, 0.0f};  // out of every other camera's view
constexpr float kViewSize = 36.0f;                       // half-height of the shot, world units
const glm::vec2 kLookAhead{40.0f, 6.0f};                 // from the spawn to the shot's middle

std::shared_ptr<engine::Sprite> Plain() {
  return engine::Art::LoadSprite("ui/menu/level_any", LevelArt::kIconWidth, LevelArt::kIconHeight,
                                 kPixelsPerUnit);
}

LevelColours Colours() {
  // Both objects are needed to look up the choice; if one is missing, the default LevelColours are
  // used.
  const GameData* data = GameData::instance();
  const PlayerPersistentData* player = PlayerPersistentData::instance();
  return data && player ? LevelColours::Chosen(*data, *player) : LevelColours{};
}

std::shared_ptr<engine::Texture> Shoot(const LevelTemplate& level, const LevelColours& colours) {
  engine::GameObject* root =
      engine::Instantiate(level.prefab, kFarAway, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!root) return nullptr;
  ColorGroundPieces(*root, colours.ground);
  // Where the level says to look, else ahead of its spawn.
  glm::vec2 middle{kFarAway};
  float size = kViewSize;
  if (const engine::Transform* view = root->transform().FindDeep("CardView")) {
    middle = glm::vec2(view->position());
    // The marker's local y scale is the half-height of the shot: a scale of 20 shows 40 world
    // units from bottom to top.
    size = view->localScale().y;
  } else if (const engine::Transform* spawn = root->transform().FindDeep("noVehicleSpawn")) {
    middle = glm::vec2(spawn->position()) + kLookAhead;
  }
  engine::GameObject& eye = *engine::GameObject::Create("LevelArtCamera");
  eye.transform().SetPosition({middle, -10.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.orthographicSize = size;
  camera.backgroundColor = colours.sky;
  const auto target = engine::RenderTexture::Create(LevelArt::kIconWidth, LevelArt::kIconHeight);
  camera.SetTargetTexture(target);
  camera.Render();
  // Gone from this frame's drawing at once; destroyed at its end.
  root->SetActive(false);
  eye.SetActive(false);
  engine::Object::Destroy(root);
  engine::Object::Destroy(&eye);
  return target->ReadPixels();
}

}  // namespace

std::shared_ptr<engine::Sprite> LevelArt::Icon(const LevelTemplate& level) {
  if (!level.prefab) return Plain();
  const LevelColours colours = Colours();
  // Colours are part of the key, so choosing another sky or ground takes a new shot; earlier ones
  // stay in the map for when the player switches back.
  const auto key = fmt::format("{}/{}/{},{},{}/{},{},{}", level.levelID, level.prefab.name,
                               colours.sky.r, colours.sky.g, colours.sky.b, colours.ground.r,
                               colours.ground.g, colours.ground.b);
  static std::map<std::string, std::shared_ptr<engine::Sprite>> shots;
  if (const auto it = shots.find(key); it != shots.end()) return it->second;
  const auto picture = Shoot(level, colours);
  // The plain sprite is not stored, so a later call tries the shot again.
  if (!picture) return Plain();
  auto sprite = engine::Sprite::Create(picture, glm::vec2(0.5f), kPixelsPerUnit);
  shots[key] = sprite;
  return sprite;
}
