/*
 * Fills the registry of object kinds with a build function, an editor box and an icon for each
 * level object. Each build function receives an empty root and adds its colliders, sprite and
 * behaviours; sizes are mostly one unit, so that the placed object's scale sets the real size. The
 * brick wall is made of another registered kind, looked up by name when the wall is built.
 */
#include "content/levels/BuiltInKinds.h"

#include "content/levels/TrapKinds.h"
#include "content/templates/ArtLibrary.h"
#include "content/templates/ExplosiveTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/catalogue/ObjectKinds.h"
#include "gameplay/props/Ground.h"

namespace {

constexpr int kGroundSortingOrder = -10;

// A negative index means there is no layer of that name; the object then keeps the layer it has.
void SetLayer(engine::GameObject& object, std::string_view name) {
  if (const int layer = engine::Layers::NameToLayer(name); layer >= 0) object.SetLayer(layer);
}

void Draw(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
}

// A static unit box of ground.
void BuildGround(engine::GameObject& root) {
  SetLayer(root, "Ground");
  root.AddComponent<engine::BoxCollider>();
  Draw(root, ArtLibrary::WhiteSquare(), kGroundSortingOrder);
  root.AddComponent<Ground>();
}

// A static unit wedge rising to the right.
void BuildRamp(engine::GameObject& root) {
  SetLayer(root, "Ground");
  // The corners run counterclockwise: bottom left, bottom right, top right.
  root.AddComponent<engine::PolygonCollider>(
      std::vector<glm::vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}});
  Draw(root, ArtLibrary::Sprite("level/ramp", glm::vec2(1.0f)), kGroundSortingOrder);
  root.AddComponent<Ground>();
}

// One loose brick, 2 by 1 units: kinematic until the level arms it at the launch.
void BuildBrick(engine::GameObject& root) {
  root.SetTag("BrickChild");
  engine::RigidbodyDef def;
  def.mass = 1.5f;
  def.isKinematic = true;
  root.AddComponent<engine::Rigidbody>(def);
  // The size is given to the collider because this root stays unscaled; the sprite below is asked
  // for at the same 2 by 1.
  root.AddComponent<engine::BoxCollider>(glm::vec3(2.0f, 1.0f, 1.0f));
  Draw(root, ArtLibrary::Sprite("level/brick", {2.0f, 1.0f}), kGroundSortingOrder + 1);
}

// A wall of 3 by 5 loose bricks, 6 by 5 units around its centre.
void BuildBrickWall(engine::GameObject& root) {
  constexpr int kColumns = 3;
  constexpr int kRows = 5;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      // This goes through the registry, so "Brick" must be registered by the time a wall is built;
      // a brick that can't be made leaves a gap.
      engine::GameObject* brick = ObjectKinds::Instantiate("Brick", &root.transform());
      if (!brick) continue;
      // Brick centres fall at x = -2, 0, 2 and y = -2 to 2, so the wall spans -3 to 3 by -2.5 to
      // 2.5, matching the editor box of 6 by 5.
      brick->transform().SetLocalPosition(
          {2.0f * static_cast<float>(column) - 2.0f, static_cast<float>(row) - 2.0f, 0.0f});
    }
}

engine::PhysicsMaterial Bouncy(float bounciness) {
  engine::PhysicsMaterial material;
  material.bounciness = bounciness;
  // Maximum lets the bouncier of the two touching materials decide, so a dull body still bounces
  // off.
  material.bounceCombine = engine::PhysicsMaterialCombine::Maximum;
  return material;
}

// A static bouncy unit block (not ground).
void BuildBumper(engine::GameObject& root) {
  // It shares the ground's layer but gets no Ground component, which is what sets it apart from
  // real ground.
  SetLayer(root, "Ground");
  root.AddComponent<engine::BoxCollider>().SetMaterial(Bouncy(0.9f));
  Draw(root, ArtLibrary::Sprite("level/bumper", glm::vec2(1.0f)), kGroundSortingOrder + 1);
}

// A static bouncy ball one unit across.
void BuildBounceBall(engine::GameObject& root) {
  SetLayer(root, "Ground");
  root.AddComponent<engine::CircleCollider>(0.5f).SetMaterial(Bouncy(0.95f));
  Draw(root, ArtLibrary::Sprite("level/ball", glm::vec2(1.0f)), kGroundSortingOrder + 1);
}

ObjectKind Kind(std::string name, void (*build)(engine::GameObject&), glm::vec2 box,
                std::string icon) {
  ObjectKind kind;
  // The prefab copies the name first; the next line moves it away, so the two must not change
  // places.
  kind.prefab = {name, build};
  kind.name = std::move(name);
  kind.editorBox = box;
  kind.icon = std::move(icon);
  return kind;
}

}  // namespace

void EnsureBuiltInKinds() {
  // "Ground" stands for the whole set: once it is registered, later calls return here and nothing
  // is registered twice, traps included.
  if (ObjectKinds::Find("Ground")) return;
  ObjectKinds::Register(Kind("Ground", BuildGround, {1.0f, 1.0f}, "level/slot"));
  ObjectKinds::Register(Kind("Ramp", BuildRamp, {1.0f, 1.0f}, "level/ramp"));
  ObjectKinds::Register(Kind("Brick", BuildBrick, {2.0f, 1.0f}, "level/brick"));
  ObjectKind wall = Kind("BrickWall", BuildBrickWall, {6.0f, 5.0f}, "level/brick");
  // The flags must be set before the kind is moved into the registry.
  wall.resizable = false;
  wall.squareResizable = true;
  ObjectKinds::Register(std::move(wall));
  ObjectKinds::Register(Kind("Bumper", BuildBumper, {1.0f, 1.0f}, "level/bumper"));
  ObjectKind ball = Kind("BounceBall", BuildBounceBall, {1.0f, 1.0f}, "level/ball");
  ball.resizable = false;
  ball.rotatable = false;
  ball.squareResizable = true;
  ObjectKinds::Register(std::move(ball));
  ObjectKind tnt;
  tnt.name = "TNT";
  tnt.prefab = explosive_templates::TntBarrel();
  tnt.editorBox = {2.4f, 3.0f};
  tnt.resizable = false;
  tnt.squareResizable = true;
  tnt.icon = "traps/tnt_barrel";
  ObjectKinds::Register(std::move(tnt));
  RegisterTrapKinds();
}
