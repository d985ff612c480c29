#include "gameplay/ragdoll/DollPart.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/feedback/Vibration.h"
#include "gameplay/ragdoll/DamageRules.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameParticlesManager.h"
#include "gameplay/run/GameTimeManager.h"

namespace {
// Sprites of this name keep their own look through flashes and sorting.
bool Untouched(const engine::SpriteRenderer& sprite) {
  return sprite.gameObject().name() == "rrr";
}
}  // namespace

int DollPart::minDamage() const {
  const Doll* owner = doll.get();
  return owner ? owner->minDamage : 0;
}

void DollPart::Awake() {
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::GameObject& child = transform().GetChild(i)->gameObject();
    auto* sprite = child.GetComponent<engine::SpriteRenderer>();
    if (!sprite) continue;
    if (child.name().find("bone") != std::string::npos)
      boneSpite = child;
    else
      listSprite.emplace_back(sprite);
  }
  partHingeJoint = gameObject().GetComponent<engine::HingeJoint>();
  rigidbody = gameObject().GetComponent<engine::Rigidbody>();
  if (const engine::HingeJoint* hinge = partHingeJoint.get()) {
    teared = false;
    if (const engine::Rigidbody* other = hinge->connectedBody())
      connected = other->gameObject().GetComponent<DollPart>();
  }
}

void DollPart::Start() {
  GroundDetector::Start();
  colorParts.clear();
  for (const auto& ref : listSprite) {
    const engine::SpriteRenderer* sprite = ref.get();
    colorParts.push_back(sprite && !Untouched(*sprite) ? sprite->color : engine::Color::clear());
  }
}

void DollPart::Update() {
  if (lerping > 0.0f) {
    lerping -= engine::Time::deltaTime();
    const float t = std::clamp(lerping / hitTime, 0.0f, 1.0f);
    for (std::size_t i = 0; i < listSprite.size() && i < colorParts.size(); ++i) {
      engine::SpriteRenderer* sprite = listSprite[i].get();
      if (sprite && !Untouched(*sprite))
        sprite->color = engine::Color::Lerp(colorParts[i], hitColor, t);
    }
  }
  const engine::HingeJoint* hinge = partHingeJoint.get();
  if (!teared && (!hinge || hinge->pendingDestroy())) {
    teared = true;
    OnTear.Invoke(*this);
    const Doll* owner = doll.get();
    GameParticlesManager* particles = GameParticlesManager::instance();
    if (owner && particles && connected)
      particles->showTearParticle(owner->bloodTearPrefab, connected->transform());
  }
}

void DollPart::OnCollisionEnter(const engine::Collision& collision) {
  GroundDetector::OnCollisionEnter(collision);
  if (!doll) return;
  const int damage = HitDamage(glm::length(collision.relativeVelocity), partDamageMulti);
  const glm::vec3 at =
      collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
  ControlDamage(damage, at);
}

void DollPart::ControlDamage(int damage, const glm::vec3& position) {
  Doll* owner = doll.get();
  if (!owner || owner->IsTorn(gameObject().name())) return;
  const HitOutcome outcome = ClassifyHit(damage, owner->minDamage, owner->ForceShowBone);
  if (outcome.flash) showHit();
  if (outcome.vibrate) Vibration::Vibrate(40);
  if (outcome.boneBreak) {
    showBone(damage);
    OnBoneBreak.Invoke(damage, *this);
  }
  OnHit.Invoke(damage, *this);
  if (GameParticlesManager* particles = GameParticlesManager::instance())
    particles->showParticle(owner->bloodPrefab, position, glm::vec3(0.0f), nullptr, 3.0f);
}

void DollPart::setPart(Doll& owner, float multiplier, int orderInLayer, int jointBreakForce) {
  doll = owner;
  partDamageMulti = multiplier;
  if (engine::HingeJoint* hinge = partHingeJoint.get()) {
    hinge->SetBreakForce(static_cast<float>(jointBreakForce));
    hinge->SetBreakTorque(static_cast<float>(jointBreakForce));
  }
  for (const auto& ref : listSprite)
    if (engine::SpriteRenderer* sprite = ref.get(); sprite && !Untouched(*sprite))
      sprite->sortingOrder += orderInLayer;
  if (engine::GameObject* bone = boneSpite.get())
    if (auto* sprite = bone->GetComponent<engine::SpriteRenderer>())
      sprite->sortingOrder += orderInLayer;
}

void DollPart::setAudioComponent(Doll& owner, engine::GameObject& audio) {
  auto sourceOfChild = [&](int index) -> engine::AudioSource* {
    if (audio.transform().childCount() <= index) return nullptr;
    return audio.transform().GetChild(index)->gameObject().GetComponent<engine::AudioSource>();
  };
  hitAudio = sourceOfChild(0);
  boneBreakAudio = sourceOfChild(1);
  ouchClip = owner.voice.ouch;
  screamClip = owner.voice.scream;
}

void DollPart::ChangePitch(float pitch) const {
  for (const auto* source : {&boneBreakAudio, &hitAudio, &ouchClip, &screamClip})
    if (engine::AudioSource* s = source->get()) s->SetPitch(pitch);
}

void DollPart::IgnoreCollider(engine::Collider& c) const {
  if (Doll* owner = doll.get()) owner->IgnoreCollider(c);
}

void DollPart::SetSpring(float spring, float damper, float targetDegrees) const {
  engine::HingeJoint* hinge = partHingeJoint.get();
  if (!hinge || hinge->pendingDestroy()) return;
  hinge->SetSpring({spring, damper, targetDegrees});
  hinge->SetUseSpring(true);
}

float DollPart::HingeAngle() const {
  const engine::HingeJoint* hinge = partHingeJoint.get();
  return hinge ? hinge->angle() : 0.0f;
}

void DollPart::showHit() {
  lerping = hitTime;
  for (const auto& ref : listSprite)
    if (engine::SpriteRenderer* sprite = ref.get(); sprite && !Untouched(*sprite))
      sprite->color = hitColor;
  const Doll* owner = doll.get();
  if (AudioManager::SoundOn() && owner && owner->allowSound)
    if (engine::AudioSource* source = hitAudio.get()) {
      source->SetPitch(engine::Time::timeScale());
      source->Play();
    }
}

void DollPart::showBone(int damage) {
  const std::string& name = gameObject().name();
  if (!ShowsBone(name, damage)) return;
  const Doll* owner = doll.get();
  if (name == "Head" && owner && owner->isPlayer1)
    if (GameController* run = GameController::instance()) run->breakHead = true;
  if (GameTimeManager* time = GameTimeManager::instance()) {
    time->slowTime();
    ChangePitch(0.6f);
  }
  StopCoroutine(boneRoutine_);
  boneRoutine_ = StartCoroutine(ShowBoneFor(boneShowTime));
  const bool allowed = owner && owner->isPlayer1 && (name != "Head" || owner->allowSound);
  if (AudioManager::SoundOn() && allowed)
    if (engine::AudioSource* source = boneBreakAudio.get()) {
      source->SetPitch(engine::Time::timeScale());
      source->SetVolume(2.0f);
      source->Play();
    }
}

engine::Routine DollPart::ShowBoneFor(float seconds) {
  if (engine::GameObject* bone = boneSpite.get()) bone->SetActive(true);
  Vibration::Vibrate(80);
  co_await engine::WaitForSeconds{seconds};
  if (engine::GameObject* bone = boneSpite.get()) bone->SetActive(false);
}
