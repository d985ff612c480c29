/*
 * Maps a state to its name; the switch has no default, so a value outside the enumeration drops to
 * the last return.
 */
#include "gameplay/run/GameState.h"

std::string_view GameStateName(GAMESTATE state) {
  switch (state) {
    case GAMESTATE::JUST_LOADED:
      return "JUST_LOADED";
    case GAMESTATE::PREGAME_READY:
      return "PREGAME_READY";
    case GAMESTATE::PREGAME_PROPS:
      return "PREGAME_PROPS";
    case GAMESTATE::SIMULATING:
      return "SIMULATING";
    case GAMESTATE::POSTGAME:
      return "POSTGAME";
    case GAMESTATE::PAUSE:
      return "PAUSE";
  }
  return "UNKNOWN";
}
