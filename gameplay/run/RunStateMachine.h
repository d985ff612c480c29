#pragma once

#include "engine/core/Event.h"
#include "gameplay/run/GameState.h"

// The run's GAMESTATE with its pause: raises OnStateChange once per actual change with the new
// state. A controller owns one and decides which transitions its operations make.
class RunStateMachine {
 public:
  GAMESTATE State() const { return current_; }
  // Changes the state; setting the state it already has raises nothing.
  void Set(GAMESTATE state);

  // PAUSE with time stopped, holding the state before; a second pause is ignored.
  void Pause();
  // Back to the state before the pause with time normal again (only while paused).
  void Resume();
  // The state Resume returns to.
  GAMESTATE prevPause = GAMESTATE::JUST_LOADED;

  engine::Event<GAMESTATE> OnStateChange;

 private:
  GAMESTATE current_ = GAMESTATE::JUST_LOADED;
};
