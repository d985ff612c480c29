#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/TextScript.h"

namespace engine {

// The hook through which canvas texts follow the player's language: the game sets a
// translator for keys and a picker of the script (and so the font) of the current language.
// Unset, a key shows as itself and the script is detected from the text.
class TextLanguage {
 public:
  using Translator = std::function<std::string(std::string_view key)>;
  using ScriptPicker = std::function<std::optional<TextScript>()>;

  static void Set(Translator translate, ScriptPicker script);
  static void Clear() { Set({}, {}); }

  static std::string Translate(std::string_view key);
  // The current language's script, or none when no picker is set (or it has none).
  static std::optional<TextScript> CurrentScript();
};

}  // namespace engine
