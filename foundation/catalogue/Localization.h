#pragma once

#include <string>

#include "engine/core/Component.h"

// The localisation of a scene: the current language, by name ("English", "French", ...).
// The language is kept in the preferences store, so every scene's localisation and a
// restart find the one last set.
class Localization : public engine::Component {
 public:
  static constexpr const char* kPrefsKey = "CurrentLanguage";

  std::string CurrentLanguage() const;
  void SetCurrentLanguage(std::string_view language);
};
