/*
 * Describes the level's explosives as prefabs: a name and a builder that fills an empty root when
 * a copy is made. The barrel and the meteor set up their own bodies, while the blade and the laser
 * bullet start from the shared Shot, a kinematic trigger. Each builder then passes its explosive
 * component through Arm, which writes the blast values and the sound in one place.
 */
#include "content/templates/ExplosiveTemplates.h"

#include <glm/glm.hpp>

#include "content/templates/TrapParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/catalogue/items/Prop.h"
#include "gameplay/traps/ExplodingBlade.h"
#include "gameplay/traps/Explosive.h"
#include "gameplay/traps/LaserBullet.h"
#include "gameplay/traps/Meteor.h"

namespace explosive_templates {

void Arm(Explosive& explosive, const Blast& blast) {
  explosive.triggerForce = blast.triggerForce;
  explosive.blowForce = blast.blowForce;
  explosive.blowRadius = blast.blowRadius;
  explosive.shakeDuration = blast.shakeDuration;
  explosive.explosionClip = engine::AudioClip::Load("explosion");
}

namespace {

using trap_parts::Picture;
using trap_parts::Shot;

}  // namespace

engine::Prefab TntBarrel() {
  return {"TNT Barrel", [](engine::GameObject& root) {
            // Kinematic on its slot until the launch arms the level's loose pieces.
            root.SetTag("BrickChild");
            engine::RigidbodyDef def;
            def.mass = 3.0f;
            def.isKinematic = true;
            root.AddComponent<engine::Rigidbody>(def);
            root.AddComponent<engine::BoxCollider>(glm::vec3(2.4f, 3.0f, 1.0f));
            Picture(root, "traps/tnt_barrel", {2.4f, 3.0f});
            root.AddComponent<Prop>();
            // The braces fill Blast by position: trigger speed, blow force, radius, shake time.
            // Reordering that struct's fields would silently change the four templates.
            Arm(root.AddComponent<Explosive>(), {40.0f, 120.0f, 9.0f, 0.4f});
          }};
}

engine::Prefab Meteor() {
  return {"Meteor", [](engine::GameObject& root) {
            // Unlike the barrel and the shots, the meteor keeps a body that is not kinematic, so
            // physics moves it from the start.
            engine::RigidbodyDef def;
            def.mass = 4.0f;
            root.AddComponent<engine::Rigidbody>(def);
            root.AddComponent<engine::CircleCollider>(1.5f);
            Picture(root, "traps/meteor", {3.2f, 3.2f});
            Arm(root.AddComponent<::Meteor>(), {0.0f, 90.0f, 8.0f, 0.3f});
          }};
}

engine::Prefab ExplodingBlade() {
  return {"ExplodingBlade", [](engine::GameObject& root) {
            Shot(root, {2.0f, 0.6f}, "traps/blade");
            // The leading :: is needed: inside this namespace the plain name is the prefab
            // function, which hides the component type. The concrete type is kept because speed is
            // set on it after Arm has taken it as an Explosive.
            auto& blade = root.AddComponent<::ExplodingBlade>();
            // Set off by its fuse, not by bumps.
            Arm(blade, {1000.0f, 100.0f, 7.0f, 0.4f});
            blade.speed = 60.0f;
          }};
}

engine::Prefab LaserBullet() {
  return {"LaserBullet", [](engine::GameObject& root) {
            Shot(root, {2.0f, 0.4f}, "traps/laser_bullet");
            auto& bullet = root.AddComponent<::LaserBullet>();
            Arm(bullet, {1000.0f, 80.0f, 5.0f, 0.3f});
            bullet.speed = 90.0f;
          }};
}

}  // namespace explosive_templates
