#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The end-of-run screen the HUD opens at the end of a run and fills with the score sheet:
// the live one, or the first-generation one of the earlier run screens.
class RunResultScreen : public engine::Component {
 public:
  engine::Ref<engine::GameObject> replayButton;  // the rematch
  engine::Ref<engine::GameObject> tomenuButton;  // back to the menu

  // Once per run, right after the screen opens, with the run's score sheet.
  virtual void show(std::int64_t totalscore, std::int64_t damagescore, std::int64_t airscore,
                    std::int64_t flipscore, std::int64_t bonescore, std::int64_t vehiclescore,
                    std::int64_t dismemberscore) = 0;
  // Whether this run's coins have been paid (the count-up arrived).
  virtual bool paid() const = 0;
};
