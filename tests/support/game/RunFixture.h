#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

class Doll;
class DollPart;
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
  DollPart& part(const std::string& name) const;

  // The loader reports the gameplay scene, as after a real switch (vibrations are dropped
  // in the menu).
  void MarkGameplayScene();
  // The lengths of the vibrations asked of the device so far (cancels left out).
  std::vector<std::int64_t> Vibrations() const;
  // Gravity off, and the doll moved to `height` above the level, away from everything.
  void FloatDoll(float height = 400.0f);
};
