/*
 * Turns the blade each frame and handles contacts on their first and later steps alike through
 * Cut. Cut picks the push, along the blade or away from the centre, by where the saw hangs, and
 * both ways end in Hurt, which damages doll parts only. The first step of a contact also hushes
 * the doll. Forces act per step, so a longer contact pushes longer.
 */
#include "gameplay/traps/Saw.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/feedback/AudioManager.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/WholeNumbers.h"
#include "gameplay/traps/TrapTargets.h"

namespace {

int PickSide() {
  return engine::Random::Range(-1.0f, 1.0f) > 0.0f ? 1 : -1;
}

}  // namespace

// A speed of -5 with multiplier 0.5 and least damage 4 gives 6.5, rounded to 6; a speed of -7
// gives 7.5, rounded to 8.
int Saw::SliceDamage(float relativeSpeed, float partDamageMulti, int minDamage) {
  return static_cast<int>(RoundHalfEven(static_cast<double>(std::abs(relativeSpeed)) *
                                            static_cast<double>(partDamageMulti) +
                                        minDamage));
}

void Saw::Awake() {
  engine::Log::Info("awake{}", transform().root().gameObject().name());
  // Awake settles the side before Update and slice use it, since a side of 0 would leave the blade
  // still.
  if (rotateSide == 0) rotateSide = PickSide();
}

void Saw::Update() {
  engine::Transform* blade = rotator.get();
  if (!blade) return;
  glm::vec3 angles = blade->localEulerAngles();
  angles.z += rotateSpeed * static_cast<float>(rotateSide) * engine::Time::deltaTime();
  blade->SetLocalEulerAngles(angles);
}

bool Saw::OnPendulum() const {
  const engine::GameObject* parent = gameObject().parent();
  const engine::GameObject* grandparent = parent ? parent->parent() : nullptr;
  return grandparent && grandparent->name() == "Saw Pendulum";
}

void Saw::Cut(const engine::Collision& collision) {
  if (OnPendulum())
    slicePendulum(collision);
  else
    slice(collision);
}

void Saw::OnCollisionEnter(const engine::Collision& collision) {
  Cut(collision);
  const engine::GameObject* other = collision.gameObject.get();
  DollPart* part = other ? trap_targets::PartOf(*other) : nullptr;
  // Done on entry only, so a contact that lasts does not start a new timer on every step.
  if (part && AudioManager::SoundOn()) StopDollHitSound(*part);
}

void Saw::OnCollisionStay(const engine::Collision& collision) {
  Cut(collision);
}

void Saw::StopDollHitSound(DollPart& dollpart) {
  Doll* doll = dollpart.doll.get();
  if (!doll) return;
  doll->allowSound = false;
  // The callback goes through a Ref and tests it, instead of keeping a raw pointer over the wait.
  const engine::Ref<Doll> target = *doll;
  engine::Timers::After(
      kQuietSeconds, engine::TimeClock::Game,
      [target] {
        if (Doll* d = target.get()) d->allowSound = true;
      },
      static_cast<const engine::Object&>(*doll).id());
}

void Saw::slice(const engine::Collision& collision) {
  engine::Rigidbody* body = collision.rigidbody.get();
  if (!body) return;
  engine::Log::Info("sawColl");
  // With no contact point the normal is zero, so `along` is zero too: the body is spun but not
  // dragged.
  const glm::vec3 n = collision.contacts.empty() ? glm::vec3(0.0f) : collision.contacts[0].normal;
  // Only the sign counts here, while Update multiplies the turning speed by the whole value.
  const float side = rotateSide < 0 ? -1.0f : 1.0f;
  // The normal turned a quarter clockwise: (0, 1) becomes (1, 0), so a blade with side +1 drags
  // that body towards +x.
  const glm::vec3 along = trap_targets::Direction({n.y, -n.x, 0.0f});
  body->AddForce(along * torqueHit * side, engine::ForceMode::Force);
  body->AddTorque(torqueHit * side, engine::ForceMode::Force);
  Hurt(collision, *body);
  if (AudioManager::SoundOn()) PlayCut();
}

void Saw::slicePendulum(const engine::Collision& collision) {
  engine::Rigidbody* body = collision.rigidbody.get();
  if (!body) return;
  engine::Log::Info("sawColl2");
  const glm::vec3 away = trap_targets::Direction(body->position() - transform().position());
  body->AddForce(away * static_cast<float>(sawPendulumForce), engine::ForceMode::Force);
  Hurt(collision, *body);
}

void Saw::Hurt(const engine::Collision& collision, const engine::Rigidbody& body) const {
  DollPart* part = trap_targets::PartOf(body.gameObject());
  if (!part) return;
  // Without a contact point the damage is placed at the saw's own centre.
  const glm::vec3 at =
      collision.contacts.empty() ? transform().position() : collision.contacts[0].point;
  part->ControlDamage(SliceDamage(glm::length(collision.relativeVelocity), part->partDamageMulti,
                                  part->minDamage()),
                      at);
}

void Saw::PlayCut() {
  engine::AudioSource* voice = hitAudio.get();
  // Contact steps call this again and again; leaving a playing voice alone lets the clip run to
  // its end instead of restarting.
  if (!voice || !collisionClip || voice->isPlaying()) return;
  voice->SetClip(collisionClip);
  voice->Play();
}
