#pragma once

#include <string_view>

// The states of a single-player run.
enum class GAMESTATE : int {
  JUST_LOADED = 0,    // before the first run is set up
  PREGAME_READY = 1,  // doll, vehicle and kit spawned; the power bar waits
  PREGAME_PROPS = 2,  // the player places props on the level's slots
  SIMULATING = 3,     // the doll flies; points count only now
  POSTGAME = 4,       // the run is over
  PAUSE = 5           // paused; the state before is held by the controller
};

// The member's name ("SIMULATING"); "UNKNOWN" for a value outside the enumeration.
std::string_view GameStateName(GAMESTATE state);
