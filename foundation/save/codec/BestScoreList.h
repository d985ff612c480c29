#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One best-score entry: "levelID:score" in decimal; the score is 64-bit. Blanks around the
// entry are allowed (the stored default is " 0:0").
struct BestScoreEntry {
  int levelID = 0;
  std::int64_t score = 0;

  std::string text() const;
  friend bool operator==(const BestScoreEntry&, const BestScoreEntry&) = default;
};

std::optional<BestScoreEntry> ParseBestScoreEntry(std::string_view text);

// The best-score text: entries joined by '-' (written with JoinText). Split keeps every
// piece as written, so that a rewrite keeps entries it cannot read.
std::vector<std::string> SplitBestScores(std::string_view text);
