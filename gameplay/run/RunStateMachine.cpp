/*
 * Keeps the run's state and the game's time scale in step across a pause.
 */
#include "gameplay/run/RunStateMachine.h"

#include "engine/core/Time.h"
#include "gameplay/run/GameTimeManager.h"

void RunStateMachine::Set(GAMESTATE state) {
  if (state == current_) return;
  // Stored before the event, so a listener that reads State() sees the new value.
  current_ = state;
  OnStateChange.Invoke(state);
}

void RunStateMachine::Pause() {
  if (current_ == GAMESTATE::PAUSE) return;
  // Saved before Set overwrites it; a second pause storing PAUSE here would leave Resume nowhere
  // to go.
  prevPause = current_;
  engine::Time::SetTimeScale(0.0f);
  Set(GAMESTATE::PAUSE);
}

void RunStateMachine::Resume() {
  if (current_ != GAMESTATE::PAUSE) return;
  Set(prevPause);
  if (GameTimeManager* time = GameTimeManager::instance())
    time->normalTime();
  else
    engine::Time::SetTimeScale(1.0f);
}
