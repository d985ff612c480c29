/*
 * Takes its own service slot only if, after the base Awake, it is the scene's time manager, so
 * both lookups lead to the same object.
 */
#include "versus/match/GameTimeManagerOnlineFake.h"

#include "foundation/wiring/ServiceSlot.h"

GameTimeManagerOnlineFake* GameTimeManagerOnlineFake::instance() {
  return ServiceSlot<GameTimeManagerOnlineFake>::registered();
}

void GameTimeManagerOnlineFake::Awake() {
  GameTimeManager::Awake();
  if (GameTimeManager::instance() == this) ServiceSlot<GameTimeManagerOnlineFake>::Register(*this);
}

void GameTimeManagerOnlineFake::slowTime(float time) {
  durationTime = time;
  GameTimeManager::slowTime();
}
