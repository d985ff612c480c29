#pragma once

#include <vector>

#include "versus/leaderboard/User.h"

// What one read of the board shows: the listed rows with their places (from 1) and the
// player's own row, listed or estimated.
struct RankingPage {
  struct Row {
    int place = 0;
    User user;
  };
  std::vector<Row> rows;
  Row own;
  bool ownListed = false;
};
