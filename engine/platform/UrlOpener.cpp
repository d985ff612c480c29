/*
 * Decides whether a text is a web address by checking its scheme, characters and host, without
 * parsing it in full.
 */
#include "engine/platform/UrlOpener.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           // Only the text is lowered, so the prefix must be passed in lower case.
           return std::tolower(static_cast<unsigned char>(t)) == p;
         });
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else
    return false;
  const bool clean = std::ranges::none_of(url, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
  // The host ends at the path, query or fragment: "a.org/x" gives "a.org". With none of these,
  // npos makes substr take everything.
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, hostEnd);
  return clean && !host.empty() && host.front() != '@' && host.front() != ':';
}

}  // namespace engine
