#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/widgets/TextLabel.h"

// The captions of the earlier run screens, set from a language pack.
class IngameMultilang : public engine::Component {
 public:
  engine::Ref<TextLabel> lbScore, lbBest, lbDismount, lbReady, lbReset, lbClearProp, lbPause,
      lbToMenu, lbResume, lbComplete, lbcoins, lbdamage, lbair, lbflip, lbbone, lbvehicle, lbdis,
      lbagain, lbtolevel, lbeject, lbusekit, lbDoll, lbVehicle, lbProps, lbKit, lbPose;

  // Takes the catalogue's selected pack.
  void Start() override;

  // Sets every caption from `pack` (a caption the pack lacks shows its key).
  void ChangeLanguage(const nlohmann::json& pack);
};
