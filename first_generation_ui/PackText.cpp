/*
 * Looks up display texts, falling back to the key so that a missing translation still shows
 * something.
 */
#include "first_generation_ui/PackText.h"

#include <nlohmann/json.hpp>

#include "foundation/catalogue/GameData.h"

std::string PackText(const nlohmann::json* pack, std::string_view key) {
  if (!pack || !pack->is_object()) return std::string(key);
  const auto found = pack->find(key);
  return found != pack->end() && found->is_string() ? found->get<std::string>() : std::string(key);
}

std::string PackText(std::string_view key) {
  const GameData* catalogue = GameData::instance();
  // Without a catalogue the null pack makes the other overload return the key.
  return PackText(catalogue ? catalogue->selectedLangpack() : nullptr, key);
}
