#pragma once

#include "gameplay/run/GameTimeManager.h"

// The time manager of the versus scene: the run's manager (so the dolls, the vehicles and the
// heavy hits find it as the scene's time manager, and its change announcements follow the
// versus match's state), with a slow motion of a given length.
class GameTimeManagerOnlineFake : public GameTimeManager {
 public:
  // The live versus manager, or null.
  static GameTimeManagerOnlineFake* instance();

  void Awake() override;

  // One slow motion of `time` seconds of game time.
  void slowTime(float time);
  using GameTimeManager::slowTime;
};
