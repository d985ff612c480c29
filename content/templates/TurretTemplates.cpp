/*
 * Makes prefabs for five turrets, the arrow they may fire and an overhead arrow shower; each pairs
 * a name with a function that fills a root object when it runs. The turrets share Build, which
 * lays out the same base, aimer, barrel and trigger circle and differs by component type, gun
 * colour, shot count, delay and shot prefab. The shower has its own layout, and its trigger box
 * and its component sit on a turned child.
 */
#include "content/templates/TurretTemplates.h"

#include "content/templates/ExplosiveTemplates.h"
#include "content/templates/TrapParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "foundation/catalogue/items/Prop.h"
#include "gameplay/traps/Arrow.h"
#include "gameplay/traps/ArrowShower.h"
#include "gameplay/traps/Turrets.h"

namespace turret_templates {
namespace {

// Units: game units, speeds in units per second, times in game seconds.
using trap_parts::Child;
using trap_parts::Picture;

constexpr float kWatchRadius = 40.0f;

struct Gun {
  const char* colour;  // the gun's body, over the art's red
  int shots;
  float delay;
};

// A turret of kind T on `root`: a base, an aimer with its barrel, and the circle it watches.
template <class T>
void Build(engine::GameObject& root, const Gun& gun, const engine::Prefab& shot) {
  // The base hangs on the root and the barrel on the aimer, so turning the aimer swings gun and
  // barrel together while the base stays still.
  Picture(Child(root, "Base", {0.0f, -0.6f}), "traps/turret_base", {3.2f, 2.4f});
  engine::GameObject& aimer = Child(root, "Aimer", {0.0f, 0.2f});
  Picture(aimer, "traps/turret_gun", {3.6f, 1.5f}, 1, {{"#D63A2F", gun.colour}});
  // The gun picture is 3.6 wide and centred on the aimer, so it ends at x 1.8; the barrel point at
  // 2.0 lies just beyond its tip.
  engine::GameObject& barrel = Child(aimer, "Barrel", {2.0f, 0.0f});
  root.AddComponent<engine::CircleCollider>(kWatchRadius).SetTrigger(true);
  auto& turret = root.AddComponent<T>();
  turret.arrowPrefab = shot;
  turret.aimer = aimer.transform();
  turret.barrel = barrel.transform();
  turret.arrowCount = gun.shots;
  turret.delayShoot = gun.delay;
}

}  // namespace

engine::Prefab Arrow() {
  return {"Arrow", [](engine::GameObject& root) {
            trap_parts::KinematicBody(root, 0.2f);
            root.AddComponent<engine::BoxCollider>(glm::vec3(2.6f, 0.3f, 1.0f)).SetTrigger(true);
            Picture(root, "traps/arrow", {3.0f, 0.5f});
            // The leading :: is needed: inside this namespace plain Arrow names the prefab
            // function, not the component.
            auto& arrow = root.AddComponent<::Arrow>();
            arrow.speed = 80.0f;
            arrow.shootClip = engine::AudioClip::Load("arrowShoot");
            arrow.hitClip = engine::AudioClip::Load("arrowHit");
          }};
}

engine::Prefab NormalTurret() {
  return {"Turret", [](engine::GameObject& root) {
            Build<::NormalTurret>(root, {"#D63A2F", 3, 0.3f}, Arrow());
          }};
}

engine::Prefab ArrowTurret() {
  return {"Arrow Turret", [](engine::GameObject& root) {
            Build<::ArrowTurret>(root, {"#3FA34D", 5, 0.15f}, Arrow());
          }};
}

engine::Prefab LazerTurret() {
  return {"Laser Turret", [](engine::GameObject& root) {
            Build<::LazerTurret>(root, {"#1FB5D6", 3, 0.12f}, explosive_templates::LaserBullet());
          }};
}

// Shares its shot prefab with BombTurret, so a change to ExplodingBlade reaches both.
engine::Prefab BladeTurret() {
  return {"Blade Turret", [](engine::GameObject& root) {
            Build<::BladeTurret>(root, {"#8A4FD1", 2, 0.4f}, explosive_templates::ExplodingBlade());
          }};
}

engine::Prefab BombTurret() {
  return {"Bomb Turret", [](engine::GameObject& root) {
            Build<::BombTurret>(root, {"#33363D", 3, 0.3f}, explosive_templates::ExplodingBlade());
          }};
}

engine::Prefab ArrowShower() {
  return {"Arrow Shower", [](engine::GameObject& root) {
            constexpr float kRange = 7.0f;
            constexpr float kReach = 14.0f;  // how far below it the doll is seen
            Picture(root, "traps/arrow_shower", {2.0f * kRange + 2.0f, 1.2f}, 1);
            root.AddComponent<Prop>();
            // Turned upside down: its up axis, along which the arrows fly, points down.
            engine::GameObject& line = Child(root, "Shower", {0.0f, -0.6f});
            line.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
            // The offset is in the turned child's frame, so +7 along its up axis lies 7 below it.
            // The box therefore spans from 0.6 to 14.6 under the root, and is 16 wide: the range
            // of 7 to each side plus 1 spare.
            line.AddComponent<engine::BoxCollider>(glm::vec3(2.0f * kRange + 2.0f, kReach, 1.0f),
                                                   glm::vec3(0.0f, kReach * 0.5f, 0.0f))
                .SetTrigger(true);
            auto& shower = line.AddComponent<::ArrowShower>();
            shower.arrowPrefab = Arrow();
            shower.arrowCount = 4;
            shower.delayShoot = 0.25f;
            shower.shootRange = kRange;
          }};
}

}  // namespace turret_templates
