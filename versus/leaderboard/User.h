#pragma once

#include <optional>
#include <string>
#include <utility>

// One leaderboard row as the game reads and writes it.
struct User {
  std::optional<std::string> country;  // none until known; "" for a read row without one
  std::optional<std::string> name;
  int amountCup = 0;

  User() = default;
  User(std::optional<std::string> countryCode, std::optional<std::string> displayName, int cups)
      : country(std::move(countryCode)), name(std::move(displayName)), amountCup(cups) {}

  friend bool operator==(const User&, const User&) = default;
};
