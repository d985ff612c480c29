/*
 * Matches language names to their pack positions by exact, case-sensitive comparison, and falls
 * back to the first entry for unknown device languages.
 */
#include "foundation/catalogue/Languages.h"

int LanguageIndex(std::string_view language) {
  for (std::size_t i = 0; i < kLanguageNames.size(); ++i)
    if (kLanguageNames[i] == language) return static_cast<int>(i);
  return -1;
}

std::string_view LanguageForDevice(std::string_view deviceLanguage) {
  const int index = LanguageIndex(deviceLanguage);
  return index < 0 ? kLanguageNames[0] : kLanguageNames[static_cast<std::size_t>(index)];
}
