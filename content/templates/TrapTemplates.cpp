/*
 * Describes the level's traps as prefabs whose builders run when a copy is made. A typical builder
 * adds a solid box for the housing, pictures on the root or on children, a trigger zone for the
 * area where the trap acts, and last the trap component, which is wired to those pieces. The local
 * helpers cover the repeated parts: Zone, Voice, Springy and Blade. Positions are local to the
 * root, so a trap keeps its shape wherever it is placed.
 */
#include "content/templates/TrapTemplates.h"

#include "content/templates/TrapParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/catalogue/items/Prop.h"
#include "gameplay/traps/BearTrap.h"
#include "gameplay/traps/BearTrapTeeth.h"
#include "gameplay/traps/BounceWhenHit.h"
#include "gameplay/traps/Bouncy.h"
#include "gameplay/traps/Boxing.h"
#include "gameplay/traps/Piston.h"
#include "gameplay/traps/Saw.h"
#include "gameplay/traps/SawPendulum.h"
#include "gameplay/traps/SpringTrap.h"
#include "gameplay/traps/Steam.h"

namespace trap_templates {
namespace {

// Units: game units (the doll stands about 4 tall and weighs about 19), continuous forces in
// mass * units / s^2, impulses in mass * units / s, speeds in units (or degrees) per second,
// times in game seconds.
using trap_parts::Child;
using trap_parts::KinematicBody;
using trap_parts::Picture;

// Often added to a root that already has a solid box, so one object carries both a surface to rest
// on and an area that only detects. The returned reference lets a component be tied to this
// collider and not to the solid one.
engine::BoxCollider& Zone(engine::GameObject& object, glm::vec2 size, glm::vec2 center) {
  auto& zone =
      object.AddComponent<engine::BoxCollider>(glm::vec3(size, 1.0f), glm::vec3(center, 0.0f));
  zone.SetTrigger(true);
  return zone;
}

engine::PhysicsMaterial Springy(float bounciness) {
  engine::PhysicsMaterial material;
  material.bounciness = bounciness;
  // Taking the larger value stops a dull surface from damping the bounce: 0.8 against a doll's
  // default 0.05 stays 0.8, where an average would give 0.425.
  material.bounceCombine = engine::PhysicsMaterialCombine::Maximum;
  return material;
}

engine::AudioSource& Voice(engine::GameObject& object) {
  auto& voice = object.AddComponent<engine::AudioSource>();
  // Keeps the source silent when the trap appears.
  voice.SetPlayOnAwake(false);
  return voice;
}

// A blade of `radius` on `object`, spinning at `speed` degrees per second.
::Saw& Blade(engine::GameObject& object, float radius, float speed) {
  object.AddComponent<engine::CircleCollider>(radius);
  // The picture sits on a child so that the turning is applied there, while the collider stays on
  // `object`. At 2.2 times the radius the art overhangs a little: radius 2 gives a picture 4.4
  // wide over a circle of 4, so the teeth reach 0.2 past the contact edge.
  engine::GameObject& spin = Child(object, "Rotator", {0.0f, 0.0f});
  Picture(spin, "traps/saw_blade", glm::vec2(radius * 2.2f), 1);
  auto& saw = object.AddComponent<::Saw>();
  saw.rotator = spin.transform();
  saw.rotateSpeed = speed;
  saw.rotateSide = 1;
  saw.torqueHit = 250.0f;
  saw.sawPendulumForce = 900;
  saw.hitAudio = Voice(object);
  saw.collisionClip = engine::AudioClip::Load("sawCut");
  return saw;
}

}  // namespace

engine::Prefab SpringPlate() {
  return {"Spring Plate", [](engine::GameObject& root) {
            // Centred half its height below the origin, which puts the top surface at y = 0, the
            // trap's base line.
            root.AddComponent<engine::BoxCollider>(glm::vec3(4.0f, 1.0f, 1.0f),
                                                   glm::vec3(0.0f, -0.5f, 0.0f));
            Picture(root, "traps/spring_base", {4.0f, 2.0f});
            // The plate is a picture without a collider; what the doll rests on is the fixed box
            // above.
            engine::GameObject& plate = Child(root, "Plate", {0.0f, 0.2f});
            Picture(plate, "traps/spring_plate", {4.2f, 0.8f}, 1);
            // Spans y from 0.1 to 1.7, just above the solid top, so a body lying on the box is
            // already inside it.
            Zone(root, {4.0f, 1.6f}, {0.0f, 0.9f});
            auto& spring = root.AddComponent<SpringTrap>();
            spring.punchForce = 220.0f;
            spring.plate = plate.transform();
            spring.plateRise = 1.2f;
            spring.springTime = 0.5f;
          }};
}

engine::Prefab BoxingGlove() {
  return {"Boxing Glove", [](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>(glm::vec3(3.0f, 3.0f, 1.0f));
            Picture(root, "traps/boxing_box", {3.0f, 3.0f}, 1);
            // Drawn at the base order, one behind the box. The glove covers x from -0.1 to 2.5 and
            // the box ends at 1.5, so 1 unit shows at rest and the remainder is hidden.
            engine::GameObject& glove = Child(root, "Glove", {1.2f, 0.0f});
            Picture(glove, "traps/boxing_glove", {2.6f, 2.2f});
            auto& boxing = root.AddComponent<Boxing>();
            // Centred at 6 with a width of 9, the zone runs from x = 1.5, the face of the box, to
            // 10.5.
            boxing.trigger = Zone(root, {9.0f, 5.0f}, {6.0f, 0.0f});
            boxing.glove = glove.transform();
            boxing.gloveOut = {5.5f, 0.0f, 0.0f};
            boxing.punchTime = 0.12f;
            boxing.punchForce = 320.0f;
          }};
}

engine::Prefab Saw() {
  return {"Saw", [](engine::GameObject& root) {
            Picture(root, "traps/saw_stand", {2.4f, 3.2f}, -1);
            // The blade's centre lies close to the top of the stand, which ends at 1.6, and the
            // stand is drawn behind it.
            engine::GameObject& blade = Child(root, "Blade", {0.0f, 1.4f});
            Blade(blade, 2.0f, 300.0f);
            root.AddComponent<Prop>();
          }};
}

engine::Prefab SawPendulum() {
  return {"Swinging Saw", [](engine::GameObject& root) {
            constexpr float kArm = 12.0f;
            engine::GameObject& holder = Child(root, "Saw Pendulum", {0.0f, 0.0f});
            // The arm hangs from a pivot of its own, which follows the trap wherever it is
            // put (a slot, the editor's drag), not from a fixed point of the world.
            engine::GameObject& pivot = Child(holder, "Pivot", {0.0f, 0.0f});
            // A kinematic mount holds its place under the pull of the swinging arm. It shares the
            // holder's origin with the arm, so the hinge joins two bodies that start at the same
            // point.
            engine::Rigidbody& mount = KinematicBody(pivot, 1.0f);
            Picture(Child(pivot, "Mount", {0.0f, 0.3f}), "traps/pendulum_mount", {2.0f, 1.5f}, 1);
            engine::GameObject& arm = Child(holder, "Arm", {0.0f, 0.0f});
            // Raised to one side; gravity swings it from there.
            arm.transform().SetLocalEulerAngles({0.0f, 0.0f, 70.0f});
            engine::RigidbodyDef def;
            def.mass = 8.0f;
            // No angular damping, so drag does not eat up the swing.
            def.angularDrag = 0.0f;
            arm.AddComponent<engine::Rigidbody>(def);
            engine::HingeJointDef hinge;
            hinge.joint.connectedBody = mount;
            arm.AddComponent<engine::HingeJoint>(hinge);
            // The picture is centred on its object, so half the arm's length down makes it reach
            // from the pivot to the blade's centre.
            engine::GameObject& rod = Child(arm, "Rod", {0.0f, -kArm * 0.5f});
            Picture(rod, "traps/pendulum_arm", {1.6f, kArm}, -1);
            auto& pendulum = arm.AddComponent<::SawPendulum>();
            pendulum.sawPendulumForce = 140;
            pendulum.rotateSide = 1;
            // The blade is a child of the arm and gets no body of its own; it is carried along by
            // the arm's swing.
            engine::GameObject& blade = Child(arm, "Blade", {0.0f, -kArm});
            Blade(blade, 2.2f, 400.0f);
          }};
}

engine::Prefab Piston() {
  return {"Piston", [](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>(glm::vec3(4.0f, 3.0f, 1.0f),
                                                   glm::vec3(0.0f, 1.5f, 0.0f));
            Picture(Child(root, "Base", {0.0f, 1.5f}), "traps/piston_base", {4.0f, 3.0f}, 1);
            // The head is a separate kinematic body because it moves while the base stays. Its
            // collider covers just the striking end, y from -4.75 to -3.25, and the picture runs
            // from there up into the base, which is drawn in front and hides the upper end.
            engine::GameObject& head = Child(root, "Head", {0.0f, 0.0f});
            engine::Rigidbody& body = KinematicBody(head, 6.0f);
            head.AddComponent<engine::BoxCollider>(glm::vec3(4.0f, 1.5f, 1.0f),
                                                   glm::vec3(0.0f, -4.0f, 0.0f));
            Picture(Child(head, "Ram", {0.0f, -2.4f}), "traps/piston_head", {4.0f, 4.8f});
            auto& piston = root.AddComponent<::Piston>();
            piston.mover = body;
            // Placed on the root and not on the head, so the watched area stays still during a
            // stroke. It covers y from -12.5 to -3.5.
            piston.trigger = Zone(root, {8.0f, 9.0f}, {0.0f, -8.0f});
            piston.amount = 6.0f;
            piston.time = 0.35f;
            piston.delay = 0.1f;
            root.AddComponent<Prop>();
          }};
}

engine::Prefab BearTrap() {
  return {"Bear Trap", [](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>(glm::vec3(6.0f, 0.6f, 1.0f),
                                                   glm::vec3(0.0f, -0.3f, 0.0f));
            Picture(root, "traps/bear_trap_base", {6.0f, 1.5f}, 1);
            Zone(root, {3.0f, 1.6f}, {0.0f, 0.8f});
            auto& trap = root.AddComponent<::BearTrap>();
            // Builds one jaw, with `side` as 1 or -1 to mirror the offsets. The pivot object sits
            // at the inner end and the collider is shifted outwards by half its length, so turning
            // the pivot swings the whole jaw. The right jaw covers x from 0.3 to 2.9, the left one
            // -2.9 to -0.3.
            const auto jaw = [&](const char* name, float side) -> BearTrapTeeth& {
              engine::GameObject& pivot = Child(root, name, {0.3f * side, 0.0f});
              KinematicBody(pivot, 1.0f);
              pivot.AddComponent<engine::BoxCollider>(glm::vec3(2.6f, 0.4f, 1.0f),
                                                      glm::vec3(1.3f * side, 0.0f, 0.0f));
              Picture(Child(pivot, "Teeth", {1.3f * side, 0.1f}), "traps/bear_jaw", {2.6f, 0.7f});
              return pivot.AddComponent<BearTrapTeeth>();
            };
            // The trap component already exists here, so both jaws can be stored in it as they are
            // made.
            trap.Right = jaw("Right", 1.0f);
            trap.Left = jaw("Left", -1.0f);
          }};
}

engine::Prefab SteamVent() {
  return {"Steam Vent", [](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>(glm::vec3(4.0f, 1.6f, 1.0f));
            Picture(root, "traps/steam_vent", {4.0f, 2.0f}, 1);
            Picture(Child(root, "Plume", {0.0f, 9.0f}), "traps/steam_plume", {4.0f, 16.0f});
            // Matches the plume's height, y from 1 to 17, but is 0.4 narrower than the picture, so
            // the faint edge of the steam does not push.
            Zone(root, {3.6f, 16.0f}, {0.0f, 9.0f});
            auto& steam = root.AddComponent<Steam>();
            steam.windForce = 160.0f;
          }};
}

engine::Prefab Bumper() {
  return {"Bumper", [](engine::GameObject& root) {
            // The bumper throws things back in two ways: the springy material acts in the contact
            // itself, and the component below brings a force of its own.
            root.AddComponent<engine::CircleCollider>(1.5f).SetMaterial(Springy(0.8f));
            Picture(root, "traps/bumper_round", {3.0f, 3.0f});
            root.AddComponent<Prop>();
            root.AddComponent<BounceWhenHit>().force = 120.0f;
          }};
}

engine::Prefab BouncyBall() {
  return {"Bouncy Ball", [](engine::GameObject& root) {
            engine::RigidbodyDef def;
            def.mass = 2.0f;
            // The ball moves freely but does not roll, so its picture keeps its upright position.
            def.freezeRotation = true;
            root.AddComponent<engine::Rigidbody>(def);
            root.AddComponent<engine::CircleCollider>(1.0f);
            Picture(root, "level/ball", {2.0f, 2.0f});
            root.AddComponent<Bouncy>().force = 70.0f;
          }};
}

}  // namespace trap_templates
