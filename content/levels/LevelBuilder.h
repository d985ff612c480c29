#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/LevelScenery.h"

namespace engine {
class GameObject;
}
class Level;

// Lays out a level template: ground pieces, walls, ramps and stairs (static, on the "Ground"
// layer, carrying Ground), bumpers, loose bricks, prop slots, the two spawn points and the
// bounds, then its scenery: a surface strip along the top of the ground, a body under every
// raised piece down to the floor and under the floor down past the view, the theme's
// backdrop and decorations, and "CardView", where the level's card picture looks (its
// position the middle, its scale the half-height). Units: game units and degrees; the doll stands
// on a spawn point, facing +x.
class LevelBuilder {
 public:
  explicit LevelBuilder(engine::GameObject& root);

  // Ground material: friction and bounciness of the pieces that follow.
  LevelBuilder& Surface(float friction, float bounciness);
  // A ground box of `size` centred at `center`, turned `angle` degrees; one 6 units thick or
  // more stands on a body down to the floor.
  LevelBuilder& Box(glm::vec2 center, glm::vec2 size, float angle = 0.0f);
  // A ground box overhead: no surface strip, nothing under it.
  LevelBuilder& Ceiling(glm::vec2 center, glm::vec2 size);
  // A ground slab whose top face runs from `from` to `to`, `thickness` deep.
  LevelBuilder& Ramp(glm::vec2 from, glm::vec2 to, float thickness = 4.0f);
  // A curve of `segments` ramps along a circular arc (degrees, counter-clockwise).
  LevelBuilder& Arc(glm::vec2 center, float radius, float fromDegrees, float toDegrees,
                    int segments, float thickness = 4.0f);
  // `count` steps going down to the right from `top` (the first step's upper left corner).
  LevelBuilder& Stairs(glm::vec2 top, int count, float stepWidth, float stepHeight);
  // A closed arena: a floor from x.min to x.max at floorY and walls `height` tall at both ends.
  LevelBuilder& Arena(glm::vec2 x, float floorY, float height);
  // A bouncy block (not ground).
  LevelBuilder& Bumper(glm::vec2 center, glm::vec2 size, float bounciness = 0.9f);
  // A stack of loose bricks (kinematic until the launch), `columns` by `rows`.
  LevelBuilder& Bricks(glm::vec2 bottomLeft, int columns, int rows);
  // A prop slot.
  LevelBuilder& Slot(glm::vec2 at);
  // A meteor shower at `at`, dropping meteors from x.min to x.max units to its sides with
  // `timers` spawn timers.
  LevelBuilder& MeteorShower(glm::vec2 at, glm::vec2 x, int timers);
  // A trap or turret of a registered kind (ObjectKinds: "Saw", "NormalTurret", ...) standing
  // at `at`, turned `angle` degrees.
  LevelBuilder& Trap(std::string_view kind, glm::vec2 at, float angle = 0.0f);
  LevelBuilder& Spawns(glm::vec2 noVehicle, glm::vec2 vehicle);
  LevelBuilder& Bounds(glm::vec2 x, glm::vec2 y);
  // The look of the level; set before the pieces (their surface strips take its colour).
  LevelBuilder& Theme(const SceneryTheme& theme);
  // A decoration standing on `foot`, `height` units tall, `aspect` times as wide.
  LevelBuilder& Prop(const char* art, glm::vec2 foot, float height, float aspect = 0.66f);
  // Adds the bodies under the pieces and the backdrop; the last call of a layout.
  void Finish();

 private:
  engine::GameObject& Piece(const std::string& name, glm::vec2 center, glm::vec2 size, float angle);
  // The strip along the top face of a piece and, when it stands above the floor, the body
  // under it.
  void Dress(engine::GameObject& piece, glm::vec2 center, glm::vec2 size, float angle, bool body);
  LevelBuilder& Solid(glm::vec2 center, glm::vec2 size, float angle, bool body);
  struct Raised {
    engine::GameObject* piece;
    glm::vec2 left, right;  // the ends of its top face: its body fills the ground below
  };

  engine::GameObject& root_;
  Level& level_;
  float friction_ = 0.7f;
  float bounciness_ = 0.0f;
  int pieces_ = 0;
  SceneryTheme theme_;
  std::vector<Raised> raised_;
  engine::GameObject* floor_ = nullptr;
  float floorY_ = 0.0f;
  glm::vec2 spawn_{0.0f};
};
