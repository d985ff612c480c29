/*
 * Plays named clips on the transforms below this object. Play picks a state, looks up the
 * transforms its clip needs and registers with the AnimationSystem, whose calls to Advance then
 * move the time and pose the children. The looked-up transforms belong to the current state, so
 * they are renewed whenever that state or its clip changes.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->name;
  const int existing = Find(name);
  if (existing < 0) {
    states_.push_back(State{std::move(name), std::move(clip)});
    return;
  }
  states_[static_cast<std::size_t>(existing)].clip = std::move(clip);
  // The new clip may have other targets, and the old list would pair its curves with the wrong
  // transforms.
  if (existing == current_) ResolveTargets();
}

void Animation::AddClips(const std::vector<std::shared_ptr<const AnimationClip>>& clips) {
  for (const auto& clip : clips) AddClip(clip);
}

int Animation::Find(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animation::ResolveTargets() {
  targets_.clear();
  const AnimationClip& clip = *states_[static_cast<std::size_t>(current_)].clip;
  for (const AnimationClip::Target& target : clip.targets()) {
    Transform* found = target.path.empty() ? &transform() : transform().Find(target.path);
    if (!found)
      Log::Warning("Animation '{}' on '{}': no child '{}'", clip.name, gameObject().name(),
                   target.path);
    // A missing child is stored as an empty entry, because the clip matches transforms to its
    // targets by index; leaving it out would shift all later ones.
    targets_.emplace_back(found);
  }
}

// Needs a valid current_: Play sets it before calling, and Advance gets here only while playing_
// is true, which Play alone sets.
void Animation::Sample() const {
  states_[static_cast<std::size_t>(current_)].clip->Sample(time_, targets_);
}

bool Animation::Play(std::string_view stateName) {
  const int state = Find(stateName);
  if (state < 0) {
    Log::Warning("Animation on '{}': no state '{}'", gameObject().name(), stateName);
    return false;
  }
  current_ = state;
  ResolveTargets();
  time_ = speed_ < 0.0f ? states_[static_cast<std::size_t>(state)].clip->length : 0.0f;
  playing_ = true;
  // A disabled player only records the state and its start time; OnEnable registers it later.
  if (isActiveAndEnabled()) {
    Sample();
    AnimationSystem::Get().Track(*this);
  }
  return true;
}

void Animation::Stop() {
  playing_ = false;
}

bool Animation::IsPlaying(std::string_view stateName) const {
  return playing_ && states_[static_cast<std::size_t>(current_)].name == stateName;
}

void Animation::SetSpeed(float speed) {
  // An infinite or NaN speed would spoil time_ for good, so the old speed stays.
  if (std::isfinite(speed)) speed_ = speed;
}

void Animation::Advance(float gameSeconds) {
  if (!playing_) return;
  const AnimationClip& clip = *states_[static_cast<std::size_t>(current_)].clip;
  time_ += gameSeconds * speed_;
  if (clip.loop && clip.length > 0.0f) {
    time_ = std::fmod(time_, clip.length);
    // fmod keeps the sign, so backward play needs a shift: with length 2, a time of -0.25 becomes
    // 1.75.
    if (time_ < 0.0f) time_ += clip.length;
  } else if (!clip.loop && (time_ >= clip.length || time_ <= 0.0f) &&
             gameSeconds * speed_ != 0.0f) {
    // A step of zero never ends the clip. Otherwise a clip just started at time 0 would stop at
    // once while game time is held.
    time_ = time_ >= clip.length ? clip.length : 0.0f;
    playing_ = false;
  }
  // Also runs in the step that ends the clip, so the last pose is the one at the exact end.
  Sample();
}

void Animation::OnEnable() {
  if (playing_) AnimationSystem::Get().Track(*this);
}

}  // namespace engine
