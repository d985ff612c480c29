/*
 * Turns the '-' separated trial text into entries and back, skipping bad pieces one by one so the
 * rest of the list survives.
 */
#include "foundation/save/codec/TrialList.h"

#include <algorithm>

#include "foundation/save/codec/TextFields.h"

std::string TrialEntry::text() const {
  return key + ':' + std::to_string(plays);
}

std::vector<TrialEntry> ParseTrialList(std::string_view text) {
  std::vector<TrialEntry> entries;
  for (const std::string_view piece : SplitText(text, '-')) {
    const std::size_t colon = piece.find(':');
    // Exactly one character may follow the first colon: "VEHICLE4:2" has its colon at 8 and size
    // 10, while "A:12" fails with 1 + 2 against 4.
    if (colon == std::string_view::npos || colon == 0 || colon + 2 != piece.size()) continue;
    const char digit = piece.back();
    if (digit < '1' || digit > '9') continue;
    TrialEntry entry{std::string(piece.substr(0, colon)), digit - '0'};
    if (entry.key == kTrialPlaceholder) continue;
    // Plays count in the comparison, so one key with two different counts is kept twice.
    if (std::find(entries.begin(), entries.end(), entry) == entries.end())
      entries.push_back(std::move(entry));
  }
  return entries;
}

std::string FormatTrialList(const std::vector<TrialEntry>& entries) {
  std::string text(kTrialPlaceholder);
  for (const auto& entry : entries) text += '-' + entry.text();
  return text;
}
