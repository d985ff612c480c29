#pragma once

#include <string_view>

// How a versus match ended.
enum class MatchEnd : int {
  None = 0,   // not ended yet
  Rest = 1,   // both dolls came to rest and the count ran out
  Cap = 2,    // a doll flew for 90 seconds
  Clock = 3,  // the match clock ran out
};

inline std::string_view MatchEndName(MatchEnd end) {
  switch (end) {
    case MatchEnd::Rest:
      return "rest";
    case MatchEnd::Cap:
      return "cap";
    case MatchEnd::Clock:
      return "clock";
    case MatchEnd::None:
      break;
  }
  return "none";
}
