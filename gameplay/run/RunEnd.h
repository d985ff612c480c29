#pragma once

#include <string_view>

// How a run ended.
enum class RunEnd : int {
  None = 0,  // not ended yet
  Rest = 1,  // the doll came to rest and the countdown ran out
  Cap = 2    // 90 seconds of flight
};

inline std::string_view RunEndName(RunEnd end) {
  switch (end) {
    case RunEnd::Rest:
      return "rest";
    case RunEnd::Cap:
      return "cap";
    case RunEnd::None:
      break;
  }
  return "none";
}
