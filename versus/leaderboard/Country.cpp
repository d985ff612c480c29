/*
 * Reads the two-letter country code out of a POSIX locale name, taken from the text given or from
 * the environment.
 */
#include "versus/leaderboard/Country.h"

#include <cstdlib>

#include "versus/leaderboard/rules/BoardRules.h"

std::optional<Country> Country::FromLocale(std::string_view locale) {
  const auto underscore = locale.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  std::string code(locale.substr(underscore + 1, 2));
  // In "pt_BR.UTF-8" the underscore is at 2, so end is 5 and holds '.', which passes. "en_USA" has
  // 'A' there and is refused.
  const auto end = underscore + 3;
  if (end < locale.size() && locale[end] != '.' && locale[end] != '@') return std::nullopt;
  for (char& c : code)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (!board_rules::ValidCountry(code)) return std::nullopt;
  Country found;
  found.status = "success";
  found.countryCode = std::move(code);
  return found;
}

std::optional<Country> Country::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set decides: LC_ALL=C gives no country even when LANG is pt_BR.
    if (value && *value) return FromLocale(value);
  }
  return std::nullopt;
}
