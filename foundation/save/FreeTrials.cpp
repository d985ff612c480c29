/*
 * Keeps the lent items as one stored list that each operation reads whole, and each change writes
 * back whole. Nothing is cached between calls, so a grant is visible to the next query.
 */
#include "foundation/save/FreeTrials.h"

#include <algorithm>

#include "foundation/save/PlayerKeys.h"

std::vector<TrialEntry> FreeTrials::Entries() {
  return ReadKey(player_keys::ShopItemTempOwned);
}

void FreeTrials::Store(const std::vector<TrialEntry>& entries) {
  WriteKey(player_keys::ShopItemTempOwned, entries);
}

std::vector<std::string> FreeTrials::Texts() {
  std::vector<std::string> texts{std::string(kTrialPlaceholder)};
  for (const auto& entry : Entries()) texts.push_back(entry.text());
  return texts;
}

void FreeTrials::Grant(std::string_view key, int plays) {
  if (key == kTrialPlaceholder || key.empty() || plays < 1) return;
  auto entries = Entries();
  // A second grant does not add to the first. With 3 plays left and 5 granted, PlaysLeft still
  // says 3; each launch lowers both entries, so after three launches it says 2.
  entries.push_back({std::string(key), std::min(plays, 9)});
  Store(entries);
}

void FreeTrials::UseOnePlay() {
  std::vector<TrialEntry> kept;
  // The loop takes copies, so lowering `plays` touches only what goes into `kept`.
  for (auto entry : Entries())
    if (entry.plays >= 2) {
      --entry.plays;
      kept.push_back(std::move(entry));
    }
  Store(kept);
}

int FreeTrials::PlaysLeft(std::string_view key) {
  for (const auto& entry : Entries())
    if (entry.key == key) return entry.plays;
  return 0;
}

bool FreeTrials::Has(std::string_view key) {
  const auto entries = Entries();
  return std::any_of(entries.begin(), entries.end(),
                     [&](const TrialEntry& e) { return e.key == key; });
}
