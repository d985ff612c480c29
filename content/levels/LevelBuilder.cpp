/*
 * Assembles a level under one root object through chained calls, each adding pieces as children of
 * the root. Solid pieces get a collider and sprite at once and, through Dress, a coloured strip
 * along the top; those that need a body down to the floor are only noted in a list. Finish then
 * draws those bodies, the card view and the backdrop, because they depend on the floor height and
 * the spawn point. So Arena, Spawns and Theme have to come before Finish, and Finish comes last. A
 * shared counter gives pieces their numbered names.
 */
#include "content/levels/LevelBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "content/templates/ArtLibrary.h"
#include "content/templates/ExplosiveTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/catalogue/ObjectKinds.h"
#include "gameplay/props/Ground.h"
#include "gameplay/props/Level.h"
#include "gameplay/props/PropPlacer.h"
#include "gameplay/traps/MeteorShower.h"

namespace {

constexpr int kGroundSortingOrder = -10;
constexpr float kSurfaceThickness = 1.2f;
constexpr float kUnderground = 1500.0f;  // how far the floor's body goes down
constexpr float kCameraSize = 40.0f;     // the run camera's half-height at the start
constexpr float kBodyShade = 0.78f;      // a body is its piece's colour, darker
constexpr float kThickPiece = 6.0f;
constexpr float kCardViewSize =
    36.0f;  // the card picture's least half-height      // a box this thick is a mass, not a beam

// Turns counterclockwise for positive angles: (1, 0) by 90 degrees becomes (0, 1).
glm::vec2 Rotated(glm::vec2 v, float degrees) {
  const float a = glm::radians(degrees);
  const float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Both callers pass the corners as bottom left, bottom right, top right, top left.
engine::QuadRenderer& Quad(engine::GameObject& root, const std::string& name,
                           std::array<glm::vec2, 4> corners, int order) {
  engine::GameObject& object = *engine::GameObject::Create(name, &root.transform());
  auto& quad = object.AddComponent<engine::QuadRenderer>();
  quad.corners = corners;
  quad.sortingOrder = order;
  return quad;
}

// The size goes into the scale, so colliders and sprites on the object are made one unit big and
// stretched by it.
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

// Affects pieces made after the call; earlier ones keep their material. Bumpers and bricks don't
// use these values.
LevelBuilder& LevelBuilder::Surface(float friction, float bounciness) {
  friction_ = friction;
  bounciness_ = bounciness;
  return *this;
}

// Leaves out the Ground component, which both callers add themselves.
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
  // A height of 6 or more makes the box a mass with a body below it; a box 5 high stays a beam
  // with open space under it.
  return Solid(center, size, angle, size.y >= kThickPiece);
}

// Skips Dress, so a ceiling has neither a surface strip nor a body, however thick it is.
LevelBuilder& LevelBuilder::Ceiling(glm::vec2 center, glm::vec2 size) {
  Piece("groundCreate" + std::to_string(pieces_++), center, size, 0.0f).AddComponent<Ground>();
  return *this;
}

LevelBuilder& LevelBuilder::Solid(glm::vec2 center, glm::vec2 size, float angle, bool body) {
  engine::GameObject& piece =
      Piece("groundCreate" + std::to_string(pieces_++), center, size, angle);
  piece.AddComponent<Ground>();
  Dress(piece, center, size, angle, body);
  return *this;
}

void LevelBuilder::Dress(engine::GameObject& piece, glm::vec2 center, glm::vec2 size, float angle,
                         bool body) {
  // Anything over three times as tall as wide gets neither strip nor body: 10 by 40 stops here, 10
  // by 30 goes on.
  if (size.y > size.x * 3.0f) return;  // a wall
  const glm::vec2 half = size * 0.5f;
  const glm::vec2 topLeft = center + Rotated({-half.x, half.y}, angle);
  const glm::vec2 topRight = center + Rotated({half.x, half.y}, angle);
  // The strip takes at most half the piece: 1.2 units on a piece 10 high, but 1 unit on one 2
  // high.
  const glm::vec2 down = Rotated({0.0f, -std::min(kSurfaceThickness, size.y * 0.5f)}, angle);
  // Slopes steeper than 60 degrees go without a strip but can still get a body.
  if (std::abs(angle) <= 60.0f)
    Quad(root_, "Surface" + std::to_string(pieces_),
         {topLeft + down, topRight + down, topRight, topLeft}, scenery::kSurfaceOrder)
        .color = theme_.surface;
  // Only the top edge is kept; the floor height may not be known until Arena has run, so the
  // drawing waits for Finish.
  if (body) raised_.push_back({&piece, topLeft, topRight});
}

LevelBuilder& LevelBuilder::Ramp(glm::vec2 from, glm::vec2 to, float thickness) {
  const glm::vec2 along = to - from;
  const float length = glm::length(along);
  // Equal end points have no direction, and the division below would be by zero.
  if (length <= 0.0f) return *this;
  const glm::vec2 down = glm::vec2(along.y, -along.x) / length;  // right of the direction
  const float angle = glm::degrees(std::atan2(along.y, along.x));
  // from and to lie on the surface, so the centre moves half the thickness to the right of the
  // direction. From (0, 0) to (10, 0) with thickness 2, it is (5, -1) and the top stays at y = 0.
  return Solid((from + to) * 0.5f + down * (thickness * 0.5f), {length, thickness}, angle, true);
}

LevelBuilder& LevelBuilder::Arc(glm::vec2 center, float radius, float fromDegrees, float toDegrees,
                                int segments, float thickness) {
  // The end points of the straight pieces lie on the circle, and neighbours share one: 0 to 90
  // degrees in 3 segments gives 0, 30, 60 and 90.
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
    // Each step sits one width further right and one height lower, and is four heights deep so
    // that it overlaps the next. With top (0, 10), width 2 and height 1, the first box is centred
    // on (1, 8) with its top at 10, and the second has its top at 9.
    const float x = top.x + stepWidth * (static_cast<float>(i) + 0.5f);
    const float upper = top.y - stepHeight * static_cast<float>(i);
    Box({x, upper - stepHeight * 2.0f}, {stepWidth, stepHeight * 4.0f});
  }
  return *this;
}

LevelBuilder& LevelBuilder::Arena(glm::vec2 x, float floorY, float height) {
  constexpr float kThick = 10.0f;
  const float width = x.y - x.x;
  // The floor runs on under both walls, whose inner faces stand exactly at x.x and x.y.
  Box({(x.x + x.y) * 0.5f, floorY - kThick * 0.5f}, {width + 2.0f * kThick, kThick});
  // Being 10 thick, the floor has just been added to the list by Dress. It must be picked up
  // before the walls, since a wall 6 to 30 high adds an entry of its own.
  floor_ = raised_.back().piece;
  floorY_ = floorY;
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
      // Odd rows move right by half a brick, so the joints alternate and those rows stick out one
      // unit on the right.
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
      // A unit collider is enough here, because Place has scaled the brick to 2 by 1.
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
  // The slot isn't scaled, so the collider and the sprite both carry the size of 3 units.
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
  // The leading colons are needed: inside this method the plain name means the method itself.
  auto& shower = sky.AddComponent<::MeteorShower>();
  shower.meteorPrefab = explosive_templates::Meteor();
  shower.boundLeft = x.x;
  shower.boundRight = x.y;
  shower.numSpawn = timers;
  return *this;
}

LevelBuilder& LevelBuilder::Trap(std::string_view kind, glm::vec2 at, float angle) {
  engine::GameObject* trap = ObjectKinds::Instantiate(kind, &root_.transform());
  // An unregistered kind is logged and left out, and the rest of the level still gets built. This
  // builder registers no kinds, so that must have happened before.
  if (!trap) {
    engine::Log::Error("level {}: no trap kind '{}'", root_.name(), kind);
    return *this;
  }
  trap->transform().SetLocalPosition({at, 0.0f});
  trap->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
  return *this;
}

LevelBuilder& LevelBuilder::Spawns(glm::vec2 noVehicle, glm::vec2 vehicle) {
  engine::GameObject& a = Create(root_, "noVehicleSpawn");
  a.transform().SetLocalPosition({noVehicle, 0.0f});
  engine::GameObject& b = Create(root_, "vehicleSpawn");
  b.transform().SetLocalPosition({vehicle, 0.0f});
  // Finish aims the card view and the backdrop from this point; the vehicle's spawn plays no part
  // in them.
  spawn_ = noVehicle;
  level_.noVehicleSpawn = a.transform();
  level_.vehicleSpawn = b.transform();
  return *this;
}

LevelBuilder& LevelBuilder::Bounds(glm::vec2 x, glm::vec2 y) {
  level_.xBound = x;
  level_.yBound = y;
  return *this;
}

// Strips take their colour when a piece is made, so set the theme before the pieces; the backdrop
// uses whichever theme is current at Finish.
LevelBuilder& LevelBuilder::Theme(const SceneryTheme& theme) {
  theme_ = theme;
  return *this;
}

LevelBuilder& LevelBuilder::Prop(const char* art, glm::vec2 foot, float height, float aspect) {
  scenery::AddProp(root_, art, foot, height, aspect);
  return *this;
}

// Meant to run once: the list is emptied, but a second call would add another card view and
// backdrop.
void LevelBuilder::Finish() {
  for (const Raised& r : raised_) {
    auto* sprite = r.piece->GetComponent<engine::SpriteRenderer>();
    const bool floor = r.piece == floor_;
    // The floor's body goes far down, while the others end one unit below the floor line so that
    // no gap shows at their foot.
    const float bottom = floor ? floorY_ - kUnderground : floorY_ - 1.0f;
    // A piece whose higher end is at most half a unit above the floor has no visible side to fill.
    if (!floor && std::max(r.left.y, r.right.y) <= floorY_ + 0.5f) continue;
    engine::QuadRenderer& body =
        Quad(root_, r.piece->name() + " body",
             {glm::vec2(r.left.x, bottom), glm::vec2(r.right.x, bottom), r.right, r.left},
             scenery::kFillOrder);
    body.tintSource = sprite;
    body.shade = floor ? 0.62f : kBodyShade;
  }
  raised_.clear();
  // Where the level's card picture looks: ahead of the spawn, from its height to the floor.
  engine::GameObject& card = *engine::GameObject::Create("CardView", &root_.transform());
  // With the floor at 0, a spawn at y = 60 gives 30 + 14 = 44, while one at y = 20 gives 24 and is
  // raised to 36.
  const float size = std::max(kCardViewSize, (spawn_.y - floorY_) * 0.5f + 14.0f);
  // Shifting the centre right by the size puts the spawn on the left edge of a square view. For
  // the spawn at 60, the centre's y is 36 and the view covers -8 to 80.
  card.transform().SetLocalPosition({spawn_.x + size, (spawn_.y + floorY_) * 0.5f + 6.0f, 0.0f});
  card.transform().SetLocalScale({size, size, 1.0f});
  const glm::vec2 reference{spawn_.x, (spawn_.y + floorY_) * 0.5f + kCameraSize * 0.25f};
  scenery::AddBackdrop(root_, theme_, reference, kCameraSize, floorY_);
}
