/*
 * Builds the three gadgets a doll can carry and picks one by id. A builder first calls Body for
 * the half scale and the kinematic body, then adds collider, picture and any child objects, and
 * last the kit component, which receives its use count and attach point through Carried. Children
 * that belong to the launch start inactive, and the kit component is given a handle to them or to
 * their renderer.
 */
#include "content/templates/KitTemplates.h"

#include <glm/glm.hpp>
#include <string>

#include "content/templates/ArtLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/widgets/RotateEffect_2.h"
#include "gameplay/kits/Bomb.h"
#include "gameplay/kits/Missile.h"
#include "gameplay/kits/PinWheel.h"

namespace {

// Units: game units at the size the kit has on the doll, masses in the doll's mass units,
// forces as the kits' headers say. The doll weighs about 19 under a gravity of 40.
constexpr float kHalf = 0.5f;
constexpr float kKitMass = 0.4f;
constexpr int kKitSortingOrder = 18;  // behind the doll's torso

void Body(engine::GameObject& root) {
  // Sizes below are written as they appear on the doll. The 1.5 unit pinwheel stick is 0.75 units
  // tall when built and reaches 1.5 once hanging doubles the scale. Children inherit the factor,
  // so their offsets follow the same rule.
  root.transform().SetLocalScale(glm::vec3(kHalf));
  engine::RigidbodyDef def;
  def.mass = kKitMass;
  def.isKinematic = true;  // riding on the doll until the launch
  root.AddComponent<engine::Rigidbody>(def);
}

engine::SpriteRenderer& Picture(engine::GameObject& object, const char* art, glm::vec2 size,
                                int order = kKitSortingOrder) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = ArtLibrary::Sprite(art, size);
  sprite.sortingOrder = order;
  return sprite;
}

// The part is found by name, so the string has to match a part of the doll's skeleton; `at` is an
// offset local to that part.
void Carried(Kit& kit, int useCount, const char* part, glm::vec3 at) {
  kit.canUse = true;
  kit.useCount = useCount;
  kit.partToAttach = part;
  kit.localAttachPosition = at;
}

void BuildPinWheel(engine::GameObject& root) {
  Body(root);
  root.AddComponent<engine::BoxCollider>(glm::vec3(0.2f, 1.5f, 1.0f));
  Picture(root, "kits/pinwheel_stick", {0.25f, 1.5f});
  engine::GameObject& fan = *engine::GameObject::Create("Fan", &root.transform());
  // Half of the stick's 1.5 height, which puts the fan's centre on the stick's top end.
  fan.transform().SetLocalPosition({0.0f, 0.75f, 0.0f});
  Picture(fan, "kits/pinwheel_fan", {1.2f, 1.2f}, kKitSortingOrder + 1);
  fan.AddComponent<RotateEffect_2>().rotatespeed = -720.0f;
  // Switched off only after its picture and spin are set up; the kit below gets the object itself
  // so that it can be turned on later.
  fan.SetActive(false);
  auto& kit = root.AddComponent<PinWheel>();
  Carried(kit, 3, "Head", {0.0f, 1.4f, 0.0f});
  kit.fan = fan;
  kit.launchDuration = 1.0f;
  kit.launchForce = 1100.0f;
}

void BuildMissile(engine::GameObject& root) {
  Body(root);
  root.AddComponent<engine::BoxCollider>(glm::vec3(0.45f, 1.6f, 1.0f));
  Picture(root, "kits/missile", {0.5f, 1.6f});
  engine::GameObject& exhaust = *engine::GameObject::Create("Trail", &root.transform());
  // Half of the missile's 1.6 height downwards, so the trail leaves from the tail.
  exhaust.transform().SetLocalPosition({0.0f, -0.8f, 0.0f});
  auto& trail = exhaust.AddComponent<engine::TrailRenderer>();
  trail.time = 0.6f;
  trail.startWidth = 0.5f;
  trail.endWidth = 0.05f;
  // The trail runs from orange to grey by colour and from opaque to clear by alpha, so its old end
  // fades out instead of stopping at an edge.
  trail.colorGradient = engine::Gradient({{engine::Color{1.0f, 0.75f, 0.2f, 1.0f}, 0.0f},
                                          {engine::Color{0.6f, 0.6f, 0.6f, 1.0f}, 1.0f}},
                                         {{1.0f, 0.0f}, {0.0f, 1.0f}});
  trail.sortingOrder = kKitSortingOrder - 1;
  exhaust.SetActive(false);
  auto& kit = root.AddComponent<Missile>();
  Carried(kit, 1, "Spine", {-0.6f, 0.3f, 0.0f});
  kit.trailRenderer = trail;
  kit.launchDuration = 1.5f;
  kit.launchForce = 1500.0f;
  kit.blowForce = 40.0f;
  kit.blowRadius = 6.0f;
  kit.shakeDuration = 0.5f;
  kit.explosionClip = engine::AudioClip::Load("explosion");
}

void BuildBomb(engine::GameObject& root) {
  Body(root);
  // The circle is 0.8 across against a picture of 0.9, so the drawn rim reaches slightly past the
  // contact surface.
  root.AddComponent<engine::CircleCollider>(0.4f);
  Picture(root, "kits/bomb", {0.9f, 0.9f});
  auto& kit = root.AddComponent<Bomb>();
  Carried(kit, 1, "Chest", {-0.65f, 0.35f, 0.0f});
  kit.triggerForce = 150.0f;
  kit.blowForce = 30.0f;
  kit.blowRadius = 6.0f;
  kit.shakeDuration = 0.5f;
  kit.explosionClip = engine::AudioClip::Load("explosion");
}

}  // namespace

engine::Prefab KitTemplate(int kitID) {
  switch (kitID) {
    case 1:
      return {"Pinwheel", BuildPinWheel};
    case 2:
      return {"Missile", BuildMissile};
    case 3:
      return {"Bomb", BuildBomb};
    default:
      // The empty prefab tests as false, so a catalogue record with an unknown id stays without a
      // template.
      return {};
  }
}
