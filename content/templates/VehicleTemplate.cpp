/*
 * Turns a row of the vehicle table into a prefab. When the prefab's function runs, BuildVehicle
 * walks the parts in order and gives each an object, a picture and, if it has mass, a body with a
 * collider and a joint to its parent. It then adds the component that fits the vehicle's kind to
 * the root and copies the row's shared values into it. Objects and bodies are kept in two lists
 * with the same indexes as the row's parts, which is how a part finds its parent.
 */
#include "content/templates/VehicleTemplate.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "content/templates/ArtLibrary.h"
#include "content/templates/ExplosiveTemplates.h"
#include "content/templates/VehicleTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/traps/Explosive.h"
#include "gameplay/vehicles/BouncyBall.h"
#include "gameplay/vehicles/Canon.h"
#include "gameplay/vehicles/FireworkMissile.h"
#include "gameplay/vehicles/Sleigh.h"
#include "gameplay/vehicles/UFO.h"
#include "gameplay/vehicles/Vehicle.h"

namespace {

constexpr float kFriction = 0.7f;
constexpr float kBounciness = 0.1f;
// Used for every part of a BouncyBall vehicle, since the choice is made by the vehicle's kind, not
// by the part.
constexpr float kBallBounciness = 0.6f;
constexpr float kDrag = 0.05f;
constexpr float kAngularDrag = 0.2f;
// The missile thrusts along this offset of its first part, forwards and a little up; its
// warhead's blast throws the doll on.
constexpr glm::vec2 kThrustFront = {1.0f, 0.15f};
constexpr explosive_templates::Blast kWarhead = {0.0f, 45.0f, 4.0f, 0.5f};

// The key colour of each picture that a row's paint replaces.
const char* PaintKey(std::string_view art) {
  if (art == "panel") return "#D64541";
  if (art == "tube" || art == "basket") return "#9AA5B1";
  if (art == "wheel") return "#C0C6CC";
  if (art == "seat") return "#2E2E33";
  if (art == "barrel") return "#3B3F46";
  if (art == "rocket") return "#E8453C";
  if (art == "runner") return "#D4AF37";
  // Any other art name ends here too, so a new picture that is to be painted needs its own case
  // above.
  return "#22262B";  // skirt
}

// The picture sits on a child of the part and takes the row's size, the same one the collider is
// built from, so what is seen matches what collides.
void AddPicture(engine::GameObject& part, const VehiclePartRow& row) {
  engine::GameObject* art = engine::GameObject::Create("Art", &part.transform());
  ArtLibrary::Recolour paint;
  if (!row.paint.empty()) paint.emplace_back(PaintKey(row.art), std::string(row.paint));
  auto& renderer = art->AddComponent<engine::SpriteRenderer>();
  renderer.sprite = ArtLibrary::Sprite(fmt::format("vehicle/{}", row.art), row.size, paint);
  renderer.sortingOrder = row.sortingOrder;
}

void AddBody(engine::GameObject& part, const VehiclePartRow& row, bool bouncy,
             engine::Rigidbody* parentBody) {
  engine::RigidbodyDef def;
  def.mass = row.mass;
  def.drag = kDrag;
  def.angularDrag = kAngularDrag;
  // Bodies start kinematic, so gravity and contacts do not move them; nothing in this builder
  // releases them.
  def.isKinematic = true;
  part.AddComponent<engine::Rigidbody>(def);
  // The cast gives both branches one common pointer type, which the conditional needs. A circle
  // uses only size.x, as its diameter: 1.2 gives a radius of 0.6.
  engine::Collider* collider =
      row.shape == PartShape::Circle
          ? static_cast<engine::Collider*>(
                &part.AddComponent<engine::CircleCollider>(row.size.x * 0.5f))
          : &part.AddComponent<engine::BoxCollider>(glm::vec3(row.size, 1.0f));
  engine::PhysicsMaterial material;
  material.friction = kFriction;
  material.bounciness = bouncy ? kBallBounciness : kBounciness;
  collider->SetMaterial(material);
  // The first part has no parent body and stops here, with its body and collider in place but no
  // joint.
  if (!parentBody || row.joint == PartJoint::None) return;
  engine::JointDef joint;
  joint.connectedBody = parentBody;
  if (row.joint == PartJoint::Hinge) {
    engine::HingeJointDef hinge;
    hinge.joint = joint;
    part.AddComponent<engine::HingeJoint>(hinge);
  } else {
    part.AddComponent<engine::FixedJoint>(joint);
  }
}

// Each clip name also names the child object that plays it, so the two sounds have separate
// sources.
engine::Prefab PartSounds() {
  return {"VehicleAudio", [](engine::GameObject& root) {
            for (const char* clip : {"vehicleHit", "vehicleCrash"}) {
              engine::GameObject* child = engine::GameObject::Create(clip, &root.transform());
              child->AddComponent<engine::AudioSource>().SetClip(engine::AudioClip::Load(clip));
            }
          }};
}

// The missile's thrust points and warhead ride on its first part, so they turn with it.
FireworkMissile& AddMissile(engine::GameObject& root, engine::GameObject& rocket,
                            const VehicleRow& row) {
  auto& missile = root.AddComponent<FireworkMissile>();
  missile.launchForce = row.push;
  missile.launchDuration = row.pushSeconds;
  const auto point = [&rocket](const char* name, glm::vec2 at) -> engine::Transform& {
    engine::GameObject* object = engine::GameObject::Create(name, &rocket.transform());
    object->transform().SetLocalPosition(glm::vec3(at, 0.0f));
    return object->transform();
  };
  // With EndPush at the rocket's centre, the line to StartPush rises 0.15 over 1, about 8.5
  // degrees.
  missile.startpush = point("StartPush", kThrustFront);
  missile.endpush = point("EndPush", {0.0f, 0.0f});
  engine::GameObject* warhead = engine::GameObject::Create("Warhead", &rocket.transform());
  auto& explosive = warhead->AddComponent<Explosive>();
  explosive_templates::Arm(explosive, kWarhead);
  missile.explo = explosive;
  return missile;
}

// Returns the component as a plain Vehicle, so the caller can set the shared fields without
// knowing the kind. Only the missile uses firstPart.
Vehicle& AddVehicle(engine::GameObject& root, engine::GameObject& firstPart,
                    const VehicleRow& row) {
  switch (row.kind) {
    case VehicleKind::BouncyBall: {
      auto& ball = root.AddComponent<BouncyBall>();
      ball.bounceForce = row.push;
      return ball;
    }
    case VehicleKind::Canon: {
      auto& canon = root.AddComponent<Canon>();
      canon.shootForce = row.push;
      // The shot gets a source on its own child, apart from the looping one on the first part.
      engine::GameObject* gun = engine::GameObject::Create("Shoot", &root.transform());
      auto& shot = gun->AddComponent<engine::AudioSource>();
      shot.SetClip(engine::AudioClip::Load("canonShoot"));
      canon.shootAudio = shot;
      return canon;
    }
    case VehicleKind::UFO: {
      auto& ufo = root.AddComponent<UFO>();
      ufo.flyForce = row.push;
      ufo.flyTime = row.pushSeconds;
      return ufo;
    }
    case VehicleKind::Sleigh: {
      auto& sleigh = root.AddComponent<Sleigh>();
      sleigh.moveForce = row.push;
      sleigh.moveTime = row.pushSeconds;
      return sleigh;
    }
    case VehicleKind::FireworkMissile:
      return AddMissile(root, firstPart, row);
    case VehicleKind::Driven:
      // Driven needs no values of its own and takes the plain Vehicle below.
      break;
  }
  return root.AddComponent<Vehicle>();
}

void BuildVehicle(engine::GameObject& root, const VehicleRow& row) {
  std::vector<engine::GameObject*> objects;
  std::vector<engine::Rigidbody*> bodies;
  const bool bouncy = row.kind == VehicleKind::BouncyBall;
  for (const VehiclePartRow& part : row.parts) {
    engine::GameObject* object = &root;
    engine::Rigidbody* parentBody = nullptr;
    if (part.parent >= 0) {
      // The parent must come earlier in the list, because its object and body are read from
      // entries already pushed.
      const VehiclePartRow& parent = row.parts[static_cast<std::size_t>(part.parent)];
      engine::GameObject* parentObject = objects[static_cast<std::size_t>(part.parent)];
      parentBody = bodies[static_cast<std::size_t>(part.parent)];
      object = engine::GameObject::Create(std::string(part.name), &parentObject->transform());
      // Both positions are in the vehicle's frame, so their difference is the local offset as long
      // as the parent is not turned. The wheelchair's WheelBig at (-0.25, 0.6) under Chassis at
      // (0, 1.2) gets (-0.25, -0.6).
      object->transform().SetLocalPosition(glm::vec3(part.at - parent.at, 0.0f));
    } else {
      root.transform().SetLocalPosition(glm::vec3(0.0f));
      // The root's body sits at the part's centre: a child carries it.
      object = engine::GameObject::Create(std::string(part.name), &root.transform());
      object->transform().SetLocalPosition(glm::vec3(part.at, 0.0f));
    }
    object->transform().SetLocalEulerAngles({0.0f, 0.0f, part.angle});
    objects.push_back(object);
    if (part.mass > 0.0f) AddBody(*object, part, bouncy, parentBody);
    // Pushed for picture-only parts as well, so that the indexes of both lists stay in step.
    bodies.push_back(object->GetComponent<engine::Rigidbody>());
    AddPicture(*object, part);
  }
  // A row without parts falls back to the root, so front() below is valid.
  if (objects.empty()) objects.push_back(&root);
  // The source gets no clip here; the engine sound is handed to the vehicle below.
  objects.front()->AddComponent<engine::AudioSource>().SetLoop(true);
  Vehicle& vehicle = AddVehicle(root, *objects.front(), row);
  vehicle.prefix = std::string(row.prefix);
  vehicle.breakForce = row.breakForce;
  vehicle.breakTorque = row.breakTorque;
  vehicle.targetVelocity = row.targetVelocity;
  vehicle.force = row.force;
  vehicle.holdMultiple = row.holdMultiple;
  vehicle.vehicleEngine = engine::AudioClip::Load("vehicleEngine");
  vehicle.vehicleAudioPrefab = PartSounds();
}

}  // namespace

// The function keeps a reference to the row, not a copy, and reads it only when the prefab is
// built. The row must therefore outlive the prefab: rows of the static table do, a local or
// temporary one would not. Id 5 gives the name "Vehicle5".
engine::Prefab VehicleTemplate(const VehicleRow& row) {
  return {fmt::format("Vehicle{}", row.id),
          [&row](engine::GameObject& root) { BuildVehicle(root, row); }};
}
