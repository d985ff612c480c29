#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// An animation player: named states, each playing one clip on this object's children.
// One state plays at a time, advanced every frame by game time × speed (so a time scale of
// 0 holds it). A looping state wraps; a state played once stops on its last pose. A
// disabled player (or one on an inactive object) holds its pose and its place, and goes on
// from there when enabled again.
class Animation final : public Component {
 public:
  // Adds `clip` as the state `name` (the clip's own name when empty), replacing a state of
  // that name.
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  void AddClips(const std::vector<std::shared_ptr<const AnimationClip>>& clips);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  bool HasState(std::string_view name) const { return Find(name) >= 0; }

  // Plays the state from its start (from its end at a negative speed) and poses the
  // children at once. False, with a log line, when there is no such state.
  bool Play(std::string_view stateName);
  // Stops the playing state; the pose stays.
  void Stop();

  bool isPlaying() const { return playing_; }
  bool IsPlaying(std::string_view stateName) const;

  // Playback rate of every state: 1 as authored, 2 twice as fast, negative backwards.
  float speed() const { return speed_; }
  void SetSpeed(float speed);

  void OnEnable() override;

 private:
  friend class AnimationSystem;
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
  };

  int Find(std::string_view name) const;
  void ResolveTargets();
  void Sample() const;
  // Advances the playing state by `gameSeconds` × speed and poses the children. Run by the
  // AnimationSystem once per frame, after Update.
  void Advance(float gameSeconds);

  std::vector<State> states_;
  int current_ = -1;
  std::vector<Ref<Transform>> targets_;  // of the current state's clip
  float time_ = 0.0f;
  float speed_ = 1.0f;
  bool playing_ = false;
};

}  // namespace engine
