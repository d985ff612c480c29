#pragma once

#include <cstdint>

// The one door to the device vibrator. A request is dropped while vibration is switched off
// ("Vibration" 0) or the menu shows; requests within 0.1 s of game time of the one that
// opened the window merge, so a burst of hits gives one vibration of the strongest length.
class Vibration {
 public:
  // Asks for a vibration of `milliseconds`. Never fails towards the caller.
  static void Vibrate(std::int64_t milliseconds);

  // The merge window: its end in game seconds (0 before the first vibration) and the length
  // of the last vibration started (milliseconds).
  static float timeVibrate();
  static std::int64_t currentStrengthVibrate();
};
