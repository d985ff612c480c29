#pragma once

#include <vector>

#include "gameplay/tutorial/Tutorial.h"

// The steps of the tutorial's sequence 1 to 5 over the run's HUD (IngameRefs): the first run
// (close the daily screen, play, launch, the kit prize, home), the second run (a kit, the
// launch, the vehicle-ticket prize, the vehicle button), the ticket part again for players
// who left before its prize or after it, and the custom-face button after five runs. Empty
// for any other number.
std::vector<ForcedAction> TutorialSequence(Tutorial& tutorial, int sequence);

namespace tutorial_keys {
// Preferences integer: 1 once the first run's kit prize was given.
inline constexpr const char* kIsTut1Play = "IsTut1Play";
}  // namespace tutorial_keys
