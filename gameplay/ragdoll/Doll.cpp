#include "gameplay/ragdoll/Doll.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/feedback/AudioManager.h"
#include "gameplay/ragdoll/DamageRules.h"
#include "gameplay/ragdoll/DollAnima.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/ragdoll/DontGoThroughThings.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameTimeManager.h"

namespace {

bool Holds(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void AddOnce(std::vector<std::string>& names, std::string_view name) {
  if (!Holds(names, name)) names.emplace_back(name);
}

}  // namespace

void Doll::Awake() {
  const auto bodies = gameObject().GetComponentsInChildren<engine::Rigidbody>(true);
  {
    // Every part exists before any of them wakes, so each finds the part it hangs on.
    engine::BuildScope scope;
    for (engine::Rigidbody* body : bodies) {
      engine::GameObject& object = body->gameObject();
      auto& part = object.AddComponent<DollPart>();
      part.OnHit.Subscribe(*this, [this](int damage, DollPart& p) { OnPartHit(damage, p); });
      part.OnBoneBreak.Subscribe(*this,
                                 [this](int damage, DollPart& p) { OnPartBreak(damage, p); });
      part.OnTear.Subscribe(*this, [this](DollPart& p) { OnPartTear(p); });
      if (dollAudioPrefab)
        if (engine::GameObject* audio = engine::Instantiate(dollAudioPrefab, &object.transform()))
          part.setAudioComponent(*this, *audio);
      object.AddComponent<DontGoThroughThings>().layerMask = groundLayer;
      parts[object.name()] = part;
      body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    }
  }
  hip = getPart("Hip");
  checkGD.clear();
  holderJoints.clear();
  anima = gameObject().GetComponent<DollAnima>();
  if (engine::AudioSource* source = ouch.get()) source->SetClip(ouchClip);
  if (engine::AudioSource* source = scream.get()) source->SetClip(screamClip);
  // The hinges take the standing pose as their rest angle, before any seat pose plays.
  engine::Physics::SyncTransforms();
}

void Doll::Start() {
  isGrounded = true;
  onVehicle = false;
  state = DOLL_SIMULATE_STATE::RELAX;
  for (const auto& [name, ref] : parts)
    if (DollPart* part = ref.get())
      part->setPart(*this, PartDamageMultiplier(name), PartSortingOffset(name),
                    partJointBreakForce);
  if (GameTimeManager* time = GameTimeManager::instance())
    time->OnGameTimeChange.Subscribe(*this, [this](float scale) { OnChangeTime(scale); });
}

void Doll::OnDestroy() {
  if (GameTimeManager* time = GameTimeManager::instance())
    time->OnGameTimeChange.UnsubscribeAll(*this);
  for (const auto& [name, ref] : parts)
    if (DollPart* part = ref.get()) {
      part->OnHit.UnsubscribeAll(*this);
      part->OnBoneBreak.UnsubscribeAll(*this);
      part->OnTear.UnsubscribeAll(*this);
    }
}

Score* Doll::ScoreSheet() const {
  GameController* run = GameController::instance();
  return run ? &run->scoreP1 : nullptr;
}

bool Doll::SoundAllowed() const {
  return allowSound && AudioManager::SoundOn();
}

void Doll::OnPartHit(int damage, DollPart& part) {
  if (Score* sheet = ScoreSheet()) sheet->addScore(damage, SCORE_TYPE::DAMAGE, false);
  if (part.gameObject().name() == "Head" && damage >= 90 && SoundAllowed())
    if (engine::AudioSource* source = ouch.get()) {
      source->SetPitch(1.2f);
      source->SetVolume(0.7f);
      source->Play();
    }
}

void Doll::OnPartBreak(int damage, DollPart& part) {
  if (Score* sheet = ScoreSheet()) sheet->addScore(damage, SCORE_TYPE::BONEBREAK, false);
  AddOnce(listBreakPart, part.gameObject().name());
}

void Doll::OnPartTear(DollPart& part) {
  const std::string& name = part.gameObject().name();
  if (name == "Head") StopScream();
  AddOnce(listTornPart, name);
  const auto points =
      DismemberPoints(part.partDamageMulti, static_cast<int>(listTornPart.size()));
  if (Score* sheet = ScoreSheet()) sheet->addScore(points, SCORE_TYPE::DISMEMBER, false);
}

void Doll::OnChangeTime(float timeScale) const {
  if (engine::AudioSource* source = scream.get()) source->SetPitch(timeScale);
  if (engine::AudioSource* source = ouch.get()) source->SetPitch(timeScale);
  for (const auto& [name, ref] : parts)
    if (const DollPart* part = ref.get()) part->ChangePitch(timeScale);
}

void Doll::StopScream() const {
  if (engine::AudioSource* source = scream.get(); source && source->isPlaying()) source->Stop();
}

void Doll::InitPose(std::string_view prefix, int index) {
  if (prefix != savedPrefix) index = 0;
  savedPrefix = prefix;
  currentPose = index;
  if (const DollAnima* poses = anima.get()) poses->Play(savedPrefix, currentPose);
}

void Doll::LoadPoseBot(std::string_view prefix, int index) const {
  if (const DollAnima* poses = anima.get()) poses->Play(prefix, index);
}

void Doll::nextPose() {
  const DollAnima* poses = anima.get();
  const int count = poses ? poses->PoseCount(savedPrefix) : 1;
  currentPose = currentPose + 1 >= count ? 0 : currentPose + 1;
  if (poses) poses->Play(savedPrefix, currentPose);
}

void Doll::prevPose() {
  const DollAnima* poses = anima.get();
  const int count = poses ? poses->PoseCount(savedPrefix) : 1;
  const int previous = currentPose - 1;
  currentPose = previous < 0 || previous >= count ? count - 1 : previous;
  if (poses) poses->Play(savedPrefix, currentPose);
}

void Doll::SetFace(const std::shared_ptr<engine::Texture>& image, float /*aspectRatio*/) {
  if (engine::GameObject* overlay = dollCustomFace.get()) overlay->SetActive(image != nullptr);
  if (engine::SpriteRenderer* face = dollFace.get())
    face->sprite = engine::Sprite::Create(image, glm::vec2(0.0f), 100.0f);
}

void Doll::NoVelocity() const {
  for (const auto& [name, ref] : parts)
    if (const DollPart* part = ref.get())
      if (engine::Rigidbody* body = part->rigidbody.get()) body->SetVelocity(glm::vec3(0.0f));
}

DollPart* Doll::getPart(std::string_view name) const {
  const auto it = parts.find(name);
  return it == parts.end() ? nullptr : it->second.get();
}

void Doll::IgnoreCollider(engine::Collider& c) const {
  for (const auto& [name, ref] : parts)
    if (const DollPart* part = ref.get())
      for (engine::Collider* own : part->gameObject().GetComponents<engine::Collider>())
        engine::Physics::IgnoreCollision(*own, c, true);
}

bool Doll::IsTorn(std::string_view name) const {
  return Holds(listTornPart, name);
}

bool Doll::IsBroken(std::string_view name) const {
  return Holds(listBreakPart, name);
}
