/*
 * Sets up one body of a vehicle and turns its physics callbacks into sound, score and feedback.
 * setVehiclePart stores the owner, joint and body that the callbacks read later, and
 * setAudioComponent the two sources; until an owner is set, collisions stay silent and a joint
 * break returns at once. Both sounds pass through MayPlaySound, while the score goes to the sheet
 * chosen by the owner's side. A break changes the owner too, raising totalBreaks and, for the core
 * part, stopping the vehicle.
 */
#include "gameplay/vehicles/VehiclePart.h"

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/feedback/Vibration.h"
#include "gameplay/run/GameParticlesManager.h"
#include "gameplay/run/LiveRun.h"
#include "gameplay/run/Score.h"
#include "gameplay/vehicles/Vehicle.h"
#include "gameplay/vehicles/VehiclePoints.h"

namespace {

engine::AudioSource* ChildSource(const engine::Transform& parent, int index) {
  // A missing child gives null instead of an index past the end, so one child alone still supplies
  // the hit sound.
  if (index >= parent.childCount()) return nullptr;
  return parent.GetChild(index)->gameObject().GetComponent<engine::AudioSource>();
}

}  // namespace

void VehiclePart::setAudioComponent(engine::GameObject& audioComponent) {
  hitAudio = ChildSource(audioComponent.transform(), 0);
  crashAudio = ChildSource(audioComponent.transform(), 1);
}

void VehiclePart::setVehiclePart(float breakForce, float breakTorque, Vehicle& v) {
  vehicle = v;
  // Cleared first so that a second set-up does not list the sprites twice.
  listSprite.clear();
  const engine::Transform& own = transform();
  for (int i = 0; i < own.childCount(); ++i)
    if (auto* sprite = own.GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>())
      listSprite.emplace_back(sprite);
  partJoint = gameObject().GetComponent<engine::Joint>();
  rigidbody = gameObject().GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = rigidbody.get()) body->SetMaxAngularVelocity(kMaxAngularVelocity);
  if (engine::Joint* joint = partJoint.get()) {
    joint->SetBreakForce(breakForce);
    joint->SetBreakTorque(breakTorque);
  }
  // This has to see the hierarchy as built: Vehicle::FreeParts moves parts directly under the
  // root, and a root without a joint would then make each of them a core part.
  const engine::Transform* parent = own.parent();
  if (!parent || !parent->gameObject().GetComponent<engine::Joint>()) corePart = true;
}

void VehiclePart::ChangePitch(float pitch) const {
  engine::AudioSource* hit = hitAudio.get();
  engine::AudioSource* crash = crashAudio.get();
  if (!hit || !crash) return;
  hit->SetPitch(pitch);
  crash->SetPitch(pitch);
}

void VehiclePart::setColor(const engine::Color& c) const {
  for (const auto& ref : listSprite)
    if (engine::SpriteRenderer* sprite = ref.get()) sprite->color = c;
}

bool VehiclePart::MayPlaySound() const {
  const Vehicle* owner = vehicle.get();
  return owner && owner->isPlayer1 && owner->allowSound && AudioManager::SoundOn();
}

void VehiclePart::OnCollisionEnter(const engine::Collision& collision) {
  GroundDetector::OnCollisionEnter(collision);
  // The limit itself is silent: at the default 70 a hit of exactly 70 makes no sound.
  if (glm::length(collision.relativeVelocity) <= minDamageToSound || !MayPlaySound()) return;
  if (engine::AudioSource* hit = hitAudio.get()) hit->Play();
}

void VehiclePart::OnJointBreak(float breakForce) {
  Vehicle* owner = vehicle.get();
  if (!owner) return;
  if (corePart) owner->StopMoving();
  Vibration::Vibrate(80);
  ++owner->totalBreaks;
  if (GameParticlesManager* particles = GameParticlesManager::instance())
    particles->showGearParticle(transform().position());
  const engine::Rigidbody* body = rigidbody.get();
  // A part without a body counts as mass 0, so it scores by force alone.
  const std::int64_t points = VehicleBreakPoints(breakForce, body ? body->mass() : 0.0f);
  // The sheet of the vehicle's side: the player's, or in a versus match the opponent's.
  if (LiveRun* run = LiveRun::current())
    if (Score* sheet = run->SheetOf(owner->isPlayer1))
      sheet->addScore(points, SCORE_TYPE::VEHICLE, false);
  if (MayPlaySound())
    if (engine::AudioSource* crash = crashAudio.get()) crash->Play();
}
