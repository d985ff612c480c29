#pragma once

#include <optional>
#include <string>
#include <vector>

// One player's document as a board holds it: each field may be missing, and a present
// country may be none.
struct BoardDocument {
  std::optional<std::string> name;  // missing when none
  bool hasCountry = false;
  std::optional<std::string> country;  // meaningful when hasCountry; none allowed
  std::optional<int> amountCup;        // missing when none
};

// A row of the top list: the document and whether it is the caller's own.
struct BoardRow {
  BoardDocument document;
  bool own = false;
};

// Why a board call failed; `unreachable` when the board could not be reached at all.
struct BoardError {
  std::string message;
  bool unreachable = false;
};
