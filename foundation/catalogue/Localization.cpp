/*
 * Reads and writes the language name straight through the preferences store, giving "English"
 * while none is stored.
 */
#include "foundation/catalogue/Localization.h"

#include "engine/prefs/PlayerPrefs.h"

std::string Localization::CurrentLanguage() const {
  return engine::PlayerPrefs::GetString(kPrefsKey, "English");
}

void Localization::SetCurrentLanguage(std::string_view language) {
  engine::PlayerPrefs::SetString(kPrefsKey, language);
}
