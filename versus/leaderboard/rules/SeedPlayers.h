#pragma once

#include <span>
#include <string>
#include <string_view>

// The made-up players every board starts with, in their fixed order. Shared by the embedded
// board and the service; standard library only.
struct SeedPlayer {
  std::string_view name;
  std::string_view country;  // two capital letters
};

// Whole cups a seeded player starts with: from `low` (included) to `high` (excluded).
struct CupBand {
  int low;
  int high;
};

// The 94 seed entries.
std::span<const SeedPlayer> SeedPlayers();
// The starting band of the entry at `position` (0 to 93).
CupBand SeedCupBand(int position);
// A seeded player's document id: the name with every blank replaced by '_'.
std::string GenerateUserId(std::string_view name);
