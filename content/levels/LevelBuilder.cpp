#include "content/levels/LevelBuilder.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "content/templates/ArtLibrary.h"
#include "content/templates/ExplosiveTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/props/Ground.h"
#include "gameplay/props/Level.h"
#include "gameplay/props/PropPlacer.h"
#include "gameplay/traps/MeteorShower.h"

namespace {

constexpr int kGroundSortingOrder = -10;

void Place(engine::GameObject& object, glm::vec2 center, glm::vec2 size, float angle) {
  engine::Transform& t = object.transform();
  t.SetLocalPosition({center, 0.0f});
  t.SetLocalEulerAngles({0.0f, 0.0f, angle});
  t.SetLocalScale({size, 1.0f});
}

void SetLayer(engine::GameObject& object, std::string_view name) {
  if (const int layer = engine::Layers::NameToLayer(name); layer >= 0) object.SetLayer(layer);
}

engine::GameObject& Create(engine::GameObject& root, const std::string& name) {
  return *engine::GameObject::Create(name, &root.transform());
}

}  // namespace

LevelBuilder::LevelBuilder(engine::GameObject& root)
    : root_(root), level_(root.AddComponent<Level>()) {}

LevelBuilder& LevelBuilder::Surface(float friction, float bounciness) {
  friction_ = friction;
  bounciness_ = bounciness;
  return *this;
}

engine::GameObject& LevelBuilder::Piece(const std::string& name, glm::vec2 center, glm::vec2 size,
                                        float angle) {
  engine::GameObject& piece = Create(root_, name);
  Place(piece, center, size, angle);
  SetLayer(piece, "Ground");
  auto& collider = piece.AddComponent<engine::BoxCollider>();
  engine::PhysicsMaterial material;
  material.friction = friction_;
  material.bounciness = bounciness_;
  collider.SetMaterial(material);
  auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = ArtLibrary::WhiteSquare();
  sprite.sortingOrder = kGroundSortingOrder;
  return piece;
}

LevelBuilder& LevelBuilder::Box(glm::vec2 center, glm::vec2 size, float angle) {
  Piece("groundCreate" + std::to_string(pieces_++), center, size, angle).AddComponent<Ground>();
  return *this;
}

LevelBuilder& LevelBuilder::Ramp(glm::vec2 from, glm::vec2 to, float thickness) {
  const glm::vec2 along = to - from;
  const float length = glm::length(along);
  if (length <= 0.0f) return *this;
  const glm::vec2 down = glm::vec2(along.y, -along.x) / length;  // right of the direction
  const float angle = glm::degrees(std::atan2(along.y, along.x));
  return Box((from + to) * 0.5f + down * (thickness * 0.5f), {length, thickness}, angle);
}

LevelBuilder& LevelBuilder::Arc(glm::vec2 center, float radius, float fromDegrees, float toDegrees,
                                int segments, float thickness) {
  auto point = [&](int i) {
    const float a = glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) /
                                                   static_cast<float>(segments));
    return center + radius * glm::vec2(std::cos(a), std::sin(a));
  };
  // Walked so that the surface faces the centre.
  for (int i = 0; i < segments; ++i) Ramp(point(i + 1), point(i), thickness);
  return *this;
}

LevelBuilder& LevelBuilder::Stairs(glm::vec2 top, int count, float stepWidth, float stepHeight) {
  for (int i = 0; i < count; ++i) {
    const float x = top.x + stepWidth * (static_cast<float>(i) + 0.5f);
    const float upper = top.y - stepHeight * static_cast<float>(i);
    Box({x, upper - stepHeight * 2.0f}, {stepWidth, stepHeight * 4.0f});
  }
  return *this;
}

LevelBuilder& LevelBuilder::Arena(glm::vec2 x, float floorY, float height) {
  constexpr float kThick = 10.0f;
  const float width = x.y - x.x;
  Box({(x.x + x.y) * 0.5f, floorY - kThick * 0.5f}, {width + 2.0f * kThick, kThick});
  Box({x.x - kThick * 0.5f, floorY + height * 0.5f}, {kThick, height});
  Box({x.y + kThick * 0.5f, floorY + height * 0.5f}, {kThick, height});
  return *this;
}

LevelBuilder& LevelBuilder::Bumper(glm::vec2 center, glm::vec2 size, float bounciness) {
  engine::GameObject& piece = Create(root_, "Bumper" + std::to_string(pieces_++));
  Place(piece, center, size, 0.0f);
  SetLayer(piece, "Ground");
  auto& collider = piece.AddComponent<engine::BoxCollider>();
  engine::PhysicsMaterial material;
  material.bounciness = bounciness;
  material.bounceCombine = engine::PhysicsMaterialCombine::Maximum;
  collider.SetMaterial(material);
  auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = ArtLibrary::Sprite("level/bumper", glm::vec2(1.0f));
  sprite.sortingOrder = kGroundSortingOrder + 1;
  return *this;
}

LevelBuilder& LevelBuilder::Bricks(glm::vec2 bottomLeft, int columns, int rows) {
  const glm::vec2 brick(2.0f, 1.0f);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      engine::GameObject& piece = Create(root_, "Brick" + std::to_string(pieces_++));
      const float shift = row % 2 ? brick.x * 0.5f : 0.0f;
      Place(piece,
            bottomLeft + glm::vec2(brick.x * (static_cast<float>(column) + 0.5f) + shift,
                                   brick.y * (static_cast<float>(row) + 0.5f)),
            brick, 0.0f);
      piece.SetTag("BrickChild");
      engine::RigidbodyDef def;
      def.mass = 1.5f;
      def.isKinematic = true;
      piece.AddComponent<engine::Rigidbody>(def);
      piece.AddComponent<engine::BoxCollider>();
      auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
      sprite.sprite = ArtLibrary::Sprite("level/brick", glm::vec2(1.0f));
      sprite.sortingOrder = kGroundSortingOrder + 1;
    }
  return *this;
}

LevelBuilder& LevelBuilder::Slot(glm::vec2 at) {
  engine::GameObject& slot = Create(root_, "PropPlacer" + std::to_string(pieces_++));
  slot.transform().SetLocalPosition({at, 0.0f});
  SetLayer(slot, "PropPlacer");
  auto& collider = slot.AddComponent<engine::BoxCollider>(glm::vec3(3.0f, 3.0f, 1.0f));
  collider.SetTrigger(true);
  auto& sprite = slot.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = ArtLibrary::Sprite("level/slot", glm::vec2(3.0f));
  sprite.sortingOrder = 50;
  slot.AddComponent<PropPlacer>();
  return *this;
}

LevelBuilder& LevelBuilder::MeteorShower(glm::vec2 at, glm::vec2 x, int timers) {
  engine::GameObject& sky = Create(root_, "MeteorShower");
  sky.transform().SetLocalPosition({at, 0.0f});
  auto& shower = sky.AddComponent<::MeteorShower>();
  shower.meteorPrefab = explosive_templates::Meteor();
  shower.boundLeft = x.x;
  shower.boundRight = x.y;
  shower.numSpawn = timers;
  return *this;
}

LevelBuilder& LevelBuilder::Spawns(glm::vec2 noVehicle, glm::vec2 vehicle) {
  engine::GameObject& a = Create(root_, "noVehicleSpawn");
  a.transform().SetLocalPosition({noVehicle, 0.0f});
  engine::GameObject& b = Create(root_, "vehicleSpawn");
  b.transform().SetLocalPosition({vehicle, 0.0f});
  level_.noVehicleSpawn = a.transform();
  level_.vehicleSpawn = b.transform();
  return *this;
}

LevelBuilder& LevelBuilder::Bounds(glm::vec2 x, glm::vec2 y) {
  level_.xBound = x;
  level_.yBound = y;
  return *this;
}
