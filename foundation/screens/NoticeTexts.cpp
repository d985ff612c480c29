/*
 * Builds the toast that names an item's source, falling back to the built-in English phrase when
 * the translated one cannot be formatted.
 */
#include "foundation/screens/NoticeTexts.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/Log.h"
#include "engine/ui/TextLanguage.h"

std::string NoticeTexts::CantPurchaseHere(std::string_view sourceName) {
  std::string source(sourceName);
  // The cast to unsigned char is needed because tolower is undefined for negative char values,
  // which non-ASCII bytes can have.
  for (char& c : source) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string pattern = engine::TextLanguage::Translate(kCantPurchaseHereKey);
  try {
    return fmt::format(fmt::runtime(pattern), source);
  } catch (const fmt::format_error& e) {
    engine::Log::Warning("NoticeTexts: bad phrase \"{}\": {}", pattern, e.what());
    return fmt::format(fmt::runtime(kCantPurchaseHereKey), source);
  }
}
