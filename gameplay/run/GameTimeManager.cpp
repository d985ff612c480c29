/*
 * Changes the engine's time scale and physics step; slowTime lowers both through a coroutine that
 * ends in normalTime. Listeners are told only while the current run is SIMULATING.
 */
#include "gameplay/run/GameTimeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "foundation/wiring/ServiceSlot.h"
#include "gameplay/run/LiveRun.h"

GameTimeManager* GameTimeManager::instance() {
  return ServiceSlot<GameTimeManager>::registered();
}

void GameTimeManager::Awake() {
  ServiceSlot<GameTimeManager>::Claim(*this, false);
}

void GameTimeManager::Start() {
  engine::Time::SetFixedDeltaTime(fixedDeltaTime);
}

void GameTimeManager::slowTime() {
  // Ends the earlier slow motion, whose pending normalTime would otherwise cut the new one short.
  StopCoroutine(cSlow);
  cSlow = StartCoroutine(SlowMotion());
  NotifyInFlight(1.5f);
}

engine::Routine GameTimeManager::SlowMotion() {
  engine::Time::SetTimeScale(slowAmount);
  // The step shrinks with the scale, 1/60 * 0.5 = 1/120 s, so physics still steps 60 times per
  // real second.
  engine::Time::SetFixedDeltaTime(fixedDeltaTime * slowAmount);
  co_await engine::WaitForSeconds{durationTime};
  normalTime();
}

void GameTimeManager::normalTime() {
  engine::Time::SetTimeScale(globalTime);
  engine::Time::SetFixedDeltaTime(fixedDeltaTime);
  NotifyInFlight(globalTime);
}

void GameTimeManager::StopTime() {
  engine::Time::SetTimeScale(0.0f);
}

void GameTimeManager::NotifyInFlight(float value) {
  if (const LiveRun* run = LiveRun::current(); run && run->State() == GAMESTATE::SIMULATING)
    OnGameTimeChange.Invoke(value);
}
