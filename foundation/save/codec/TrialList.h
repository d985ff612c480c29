#pragma once

#include <string>
#include <string_view>
#include <vector>

// One free-trial item: its key and the plays left (1 to 9).
struct TrialEntry {
  std::string key;
  int plays = 0;

  std::string text() const;  // "VEHICLE4:2"
  friend bool operator==(const TrialEntry&, const TrialEntry&) = default;
};

// The trial text: the placeholder "DOLL0" first, then entries "key:plays" joined by '-'
// ("DOLL0-VEHICLE4:2-DOLL7:1"). Reading drops the placeholder, repeated entries (whole-entry
// comparison) and pieces that are not a key, ':' and one digit 1-9.
constexpr std::string_view kTrialPlaceholder = "DOLL0";
std::vector<TrialEntry> ParseTrialList(std::string_view text);
std::string FormatTrialList(const std::vector<TrialEntry>& entries);
