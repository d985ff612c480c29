/*
 * Reads and updates per-level best scores kept as a list of texts, rewriting the whole list when
 * one changes.
 */
#include "foundation/save/BestScores.h"

#include "foundation/save/PlayerKeys.h"
#include "foundation/save/codec/BestScoreList.h"

std::vector<std::string> BestScores::Entries() {
  return ReadKey(player_keys::BestScore);
}

void BestScores::SetEntries(const std::vector<std::string>& entries) {
  WriteKey(player_keys::BestScore, entries);
}

std::int64_t BestScores::Of(int levelID) {
  for (const auto& text : Entries())
    if (const auto entry = ParseBestScoreEntry(text); entry && entry->levelID == levelID)
      return entry->score;
  return 0;
}

bool BestScores::Offer(int levelID, std::int64_t score) {
  auto entries = Entries();
  const BestScoreEntry best{levelID, score};
  for (auto& text : entries) {
    const auto entry = ParseBestScoreEntry(text);
    if (!entry || entry->levelID != levelID) continue;
    // An equal score is not stored again. The first readable entry of the level decides, the same
    // one that Of reads.
    if (entry->score >= score) return false;
    text = best.text();
    SetEntries(entries);
    return true;
  }
  // Empty pieces go; other unreadable ones are kept as they are. The new entry follows.
  std::erase(entries, std::string());
  // Offering 200 for level 4 to "", "3:500" leaves "3:500", "4:200".
  entries.push_back(best.text());
  SetEntries(entries);
  return true;
}
