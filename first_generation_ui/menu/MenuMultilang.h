#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The first-generation menu's six titles in the player's language.
class MenuMultilang : public engine::Component {
 public:
  engine::Ref<engine::Text> lbtap, lbshopcoin, lbtitledaily, lbtitleachie, lbearnedachie,
      lbtitleselectmap;

  // Sets the six labels from `pack` (a key it lacks shows as itself).
  void ChangeLanguage(const nlohmann::json* pack);
};
