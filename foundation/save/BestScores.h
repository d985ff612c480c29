#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The best score of each level, stored under "BestScore" as "levelID:score" entries.
class BestScores {
 public:
  // The entries as stored, unreadable ones included.
  static std::vector<std::string> Entries();
  static void SetEntries(const std::vector<std::string>& entries);
  // The score of the level's first entry; 0 when it has none.
  static std::int64_t Of(int levelID);
  // Stores `score` when it beats the level's best (or the level has none); true when stored.
  static bool Offer(int levelID, std::int64_t score);
};
