#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/save/codec/TrialList.h"

// Items lent for a number of plays, stored under "ShopItemTempOwned". Every launch uses one
// play of each; an item counts as owned while it has plays left.
class FreeTrials {
 public:
  static std::vector<TrialEntry> Entries();
  // The entries as texts, the placeholder "DOLL0" first.
  static std::vector<std::string> Texts();
  // Lends `key` for `plays` plays (at most 9, the stored form's one digit), after any entry
  // it has already. Nothing for the placeholder, an empty key or fewer than one play.
  static void Grant(std::string_view key, int plays);
  // Uses one play of every trial; those on their last play end.
  static void UseOnePlay();
  // The plays left of the first entry of `key`; 0 when none.
  static int PlaysLeft(std::string_view key);
  static bool Has(std::string_view key);
  static bool AnyRunning() { return !Entries().empty(); }

 private:
  static void Store(const std::vector<TrialEntry>& entries);
};
