#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the player is, as a geolocation reply names it. Only countryCode is used; here it
// comes from the desktop's locale, with no outside lookup.
struct Country {
  std::string status, country, countryCode, region, regionName, city, zip, lat, lon, timezone, isp,
      org, asa, query;

  // The country of a locale text such as "pt_BR.UTF-8" or "en_US@euro"; none when it names
  // no country of two letters.
  static std::optional<Country> FromLocale(std::string_view locale);
  // The country of the desktop's locale (LC_ALL, LC_MESSAGES, then LANG).
  static std::optional<Country> FromEnvironment();
};
