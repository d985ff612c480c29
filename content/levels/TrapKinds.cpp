/*
 * Registers the traps and turrets under the names by which level layouts place them. Each entry
 * pairs a prefab from the template functions with an editor box and an icon, filled in by one
 * helper, and is then moved into ObjectKinds. The names are lookup keys, so renaming one here
 * means changing each layout that passes it to LevelBuilder::Trap.
 */
#include "content/levels/TrapKinds.h"

#include "content/templates/TrapTemplates.h"
#include "content/templates/TurretTemplates.h"
#include "engine/core/GameObject.h"
#include "foundation/catalogue/ObjectKinds.h"
#include "gameplay/traps/Saw.h"

namespace {

// A trap keeps its own size: the editor may turn it but not stretch it.
ObjectKind Kind(std::string name, engine::Prefab prefab, glm::vec2 box, std::string icon) {
  ObjectKind kind;
  kind.name = std::move(name);
  kind.prefab = std::move(prefab);
  kind.editorBox = box;
  kind.resizable = false;
  kind.icon = std::move(icon);
  return kind;
}

// Sets every Saw found under the object, so a prefab with several blades stays in step; an object
// without one is left unchanged.
void SetSawSpeed(engine::GameObject& object, float speed) {
  for (Saw* saw : object.GetComponentsInChildren<Saw>(true)) saw->rotateSpeed = speed;
}

}  // namespace

void RegisterTrapKinds() {
  // The saw gets its two extra settings before being moved into the registry, as the local must
  // not be relied on afterwards. It alone may be resized, and only as a square.
  ObjectKind saw = Kind("Saw", trap_templates::Saw(), {4.4f, 5.0f}, "traps/saw_blade");
  saw.squareResizable = true;
  saw.setSpinSpeed = SetSawSpeed;
  ObjectKinds::Register(std::move(saw));
  ObjectKinds::Register(
      Kind("SawPendulum", trap_templates::SawPendulum(), {4.0f, 4.0f}, "traps/pendulum_arm"));
  // The key differs from the template's name; CanyonJump places this trap as "Pistol", so the
  // spelling has to stay.
  ObjectKinds::Register(
      Kind("Pistol", trap_templates::Piston(), {4.0f, 8.0f}, "traps/piston_head"));
  ObjectKinds::Register(
      Kind("Boxing", trap_templates::BoxingGlove(), {4.0f, 3.0f}, "traps/boxing_glove"));
  ObjectKinds::Register(
      Kind("SpringTrap", trap_templates::SpringPlate(), {4.0f, 2.0f}, "traps/spring_plate"));
  ObjectKinds::Register(
      Kind("Steam", trap_templates::SteamVent(), {4.0f, 2.0f}, "traps/steam_vent"));
  ObjectKinds::Register(
      Kind("BearTrap", trap_templates::BearTrap(), {6.0f, 1.5f}, "traps/bear_trap_base"));
  ObjectKinds::Register(
      Kind("ArrowTurret", turret_templates::ArrowTurret(), {3.2f, 3.0f}, "traps/turret_gun"));
  ObjectKinds::Register(
      Kind("LazerTurret", turret_templates::LazerTurret(), {3.2f, 3.0f}, "traps/turret_gun"));
  ObjectKinds::Register(
      Kind("BladeTurret", turret_templates::BladeTurret(), {3.2f, 3.0f}, "traps/turret_gun"));
  // Placed by the built-in levels only.
  ObjectKinds::Register(
      Kind("NormalTurret", turret_templates::NormalTurret(), {3.2f, 3.0f}, "traps/turret_gun"));
  ObjectKinds::Register(
      Kind("BombTurret", turret_templates::BombTurret(), {3.2f, 3.0f}, "traps/turret_gun"));
  ObjectKinds::Register(
      Kind("ArrowShower", turret_templates::ArrowShower(), {16.0f, 1.2f}, "traps/arrow_shower"));
  // A separate kind from the blocks LevelBuilder::Bumper makes.
  ObjectKinds::Register(
      Kind("RoundBumper", trap_templates::Bumper(), {3.0f, 3.0f}, "traps/bumper_round"));
  ObjectKinds::Register(
      Kind("BouncyBall", trap_templates::BouncyBall(), {2.0f, 2.0f}, "level/ball"));
}
