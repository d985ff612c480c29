#pragma once

#include <string>

// Which board the game uses, set from the command line before the first scene loads.
struct LeaderboardSettings {
  // Empty: the board in the data folder; else the address of a tumbra-leaderboard service
  // ("http://127.0.0.1:8080").
  std::string serverUrl;

  static LeaderboardSettings& current();
};
