#pragma once

#include <string>

#include "tests/support/EngineTest.h"

class Doll;
class GameController;

// A test with the scene "gameplay" built over a fresh profile: the chosen level, doll and no
// vehicle or kit, every item playable, set up and waiting in PREGAME_READY.
class RunFixture : public testing_support::EngineTest {
 protected:
  // Loads the scene for `level` and `doll` and runs frames until the run is set up.
  void SetUpRun(int level = 0, int doll = 0);
  // Frames of 1/60 s until the run leaves SIMULATING or `seconds` of game time have passed.
  void FlyFor(float seconds);

  GameController& run() const;
  Doll& doll() const;
};
