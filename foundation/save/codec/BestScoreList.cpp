/*
 * Splits the best-score text into entries and reads or writes a single entry. Splitting does not
 * check the pieces; ParseBestScoreEntry does that for one piece at a time.
 */
#include "foundation/save/codec/BestScoreList.h"

#include <limits>

#include "foundation/save/codec/TextFields.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string BestScoreEntry::text() const {
  return std::to_string(levelID) + ':' + std::to_string(score);
}

std::optional<BestScoreEntry> ParseBestScoreEntry(std::string_view text) {
  const auto n = ParseNumberFields(TrimBlanks(text), ":");
  if (!n || n->size() != 2) return std::nullopt;
  const std::int64_t level = (*n)[0];
  // Only the level is narrowed to int, so only it needs a range check; the score stays 64-bit.
  if (level < std::numeric_limits<int>::min() || level > std::numeric_limits<int>::max())
    return std::nullopt;
  return BestScoreEntry{static_cast<int>(level), (*n)[1]};
}

std::vector<std::string> SplitBestScores(std::string_view text) {
  std::vector<std::string> entries;
  // A score may be negative, so '-' followed by a digit right after ':' belongs to it.
  std::size_t start = 0;
  // Runs one step past the end so that the last entry is stored too; an empty text yields one
  // empty entry. "3:-50-4:70" splits at the second '-' into "3:-50" and "4:70".
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && (text[i] != '-' || (i > 0 && text[i - 1] == ':'))) continue;
    entries.emplace_back(text.substr(start, i - start));
    start = i + 1;
  }
  return entries;
}
